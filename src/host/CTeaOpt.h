#ifndef KEL_HOST_CTEAOPT_H
#define KEL_HOST_CTEAOPT_H

#include "host/HostTypes.h"

#include <QObject>

// Tea request state of every unit.
class CTeaOpt : public QObject
{
    Q_OBJECT
public:
    explicit CTeaOpt(QObject* parent = nullptr);

    int teaState(int id) const;

Q_SIGNALS:
    // A unit's tea request changed: the request list and the seat show it.
    void si_teaChanged(int nID, ETeaRequestMode nState);

public Q_SLOTS:
    void sl_addOneTea(int nID, ETeaRequestMode nState);

private:
    int m_states[4000];
};

#endif
