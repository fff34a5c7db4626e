#ifndef KEL_HOST_CUNITENABLEOPT_H
#define KEL_HOST_CUNITENABLEOPT_H

#include <QObject>

class CUnitEnableOpt : public QObject
{
    Q_OBJECT
public:
    explicit CUnitEnableOpt(QObject* parent = nullptr);
};

#endif
