/*
 * Keeps the latest tea request per unit id and signals every accepted report, even one that
 * repeats the stored state.
 */
#include "host/CTeaOpt.h"

CTeaOpt::CTeaOpt(QObject* parent)
    : QObject(parent)
{
    for (int& s : m_states)
        s = TEA_NONE;
}

int CTeaOpt::teaState(int id) const
{
    return isUnitId(id) ? m_states[id] : int(TEA_NONE);
}

void CTeaOpt::sl_addOneTea(int nID, ETeaRequestMode nState)
{
    if (!isUnitId(nID))
        return;
    m_states[nID] = nState;
    emit si_teaChanged(nID, nState);
}
