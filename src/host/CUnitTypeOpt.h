#ifndef KEL_HOST_CUNITTYPEOPT_H
#define KEL_HOST_CUNITTYPEOPT_H

#include <QObject>

class CUnitTypeOpt : public QObject
{
    Q_OBJECT
public:
    explicit CUnitTypeOpt(QObject* parent = nullptr);

    unsigned char unitType(int id) const;
};

#endif
