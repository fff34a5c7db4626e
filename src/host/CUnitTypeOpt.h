#ifndef KEL_HOST_CUNITTYPEOPT_H
#define KEL_HOST_CUNITTYPEOPT_H

#include "host/HostTypes.h"

#include <QObject>

// The type byte each unit reported; 0 until the unit has answered.
class CUnitTypeOpt : public QObject
{
    Q_OBJECT
public:
    explicit CUnitTypeOpt(QObject* parent = nullptr);

    unsigned char unitType(int id) const;
    // Units with bit 0 set keep their microphone through an exclusive open.
    bool typeBit0(int id) const;
    void clearAll();

Q_SIGNALS:
    // A unit reported its type: its seat is shown anew.
    void si_unitTypeChanged(int nID);

public Q_SLOTS:
    void sl_addOneUnitType(int nID, U_CHAR nFlag);

private:
    unsigned char m_types[4000];
};

#endif
