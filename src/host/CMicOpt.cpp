/*
 * Keeps one microphone state per unit id and announces the changes. The list setters feed
 * sl_addOneMic() one id at a time, so each id gives its own signal, and units absent from a list
 * keep their state. Ids outside the unit range are ignored, or read as closed.
 */
#include "host/CMicOpt.h"

#include "host/CUnitTypeOpt.h"
#include "host/HostGlobals.h"

CMicOpt::CMicOpt(QObject* parent)
    : QObject(parent)
{
    for (int& s : m_states)
        s = MIC_CLOSED;
}

int CMicOpt::micState(int id) const
{
    return isUnitId(id) ? m_states[id] : int(MIC_CLOSED);
}

void CMicOpt::sl_addOneMic(int nID, EMicState nState)
{
    if (!isUnitId(nID))
        return;
    if (nState == MIC_OPEN_EXCLUSIVE) {
        // Must run before the store below, since it can close nID too; the signal still carries
        // the exclusive state, though the table holds MIC_OPEN.
        closeOthers();
        m_states[nID] = MIC_OPEN;
    } else {
        m_states[nID] = nState;
    }
    emit si_micChanged(nID, nState);
}

void CMicOpt::sl_closeAll()
{
    for (int& s : m_states)
        s = MIC_CLOSED;
    emit si_allMicsChanged();
}

void CMicOpt::setOpenList(const QList<int>& ids)
{
    for (int id : ids)
        sl_addOneMic(id, MIC_OPEN);
}

void CMicOpt::setWaitList(const QList<int>& ids)
{
    for (int id : ids)
        sl_addOneMic(id, MIC_WAITING);
}

void CMicOpt::closeOthers()
{
    for (int id = kFirstUnitId; id <= kLastUnitId; ++id) {
        const bool keeps = g_pUnitTypeOpt && g_pUnitTypeOpt->typeBit0(id);
        if (!keeps && m_states[id] != MIC_WAITING)
            m_states[id] = MIC_CLOSED;
    }
    emit si_allMicsChanged();
}
