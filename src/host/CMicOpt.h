#ifndef KEL_HOST_CMICOPT_H
#define KEL_HOST_CMICOPT_H

#include <QObject>

class CMicOpt : public QObject
{
    Q_OBJECT
public:
    explicit CMicOpt(QObject* parent = nullptr);

    int micState(int id) const;
};

#endif
