#include "host/CMicOpt.h"

#include "app/Globals.h"
#include "host/CHost.h"
#include "host/CUnitTypeOpt.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"

CMicOpt::CMicOpt(QObject* parent)
    : QObject(parent)
{
    for (int& s : m_states)
        s = MIC_CLOSED;
    if (g_pHost) {
        connect(g_pHost, &CHost::si_AddOneMic, this, &CMicOpt::sl_addOneMic);
        connect(g_pHost, &CHost::si_HostConf, this, &CMicOpt::sl_closeAll);
    }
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
        closeOthers();
        m_states[nID] = MIC_OPEN;
    } else {
        m_states[nID] = nState;
    }
    for (QGraphicsScene* s : currentSceneViews()) {
        auto* scene = qobject_cast<CArrangeScene*>(s);
        CArrangeSeat* seat = scene ? scene->seatById(nID) : nullptr;
        if (!seat)
            break;
        if (nState == MIC_OPEN)
            seat->m_bMicOverlay = true;
        else if (nState == MIC_CLOSED || nState == MIC_OPEN_EXCLUSIVE)
            seat->m_bMicOverlay = false;
        scene->updateSeat(nID);
    }
}

void CMicOpt::sl_closeAll()
{
    for (int& s : m_states)
        s = MIC_CLOSED;
    for (QGraphicsScene* s : currentSceneViews())
        s->update();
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
    for (QGraphicsScene* s : currentSceneViews())
        s->update();
}
