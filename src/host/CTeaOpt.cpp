#include "host/CTeaOpt.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CDlgDisposeTea.h"
#include "host/CHost.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"

CTeaOpt::CTeaOpt(QObject* parent)
    : QObject(parent)
{
    for (int& s : m_states)
        s = TEA_NONE;
    if (g_pHost)
        connect(g_pHost, &CHost::si_AddOneTea, this, &CTeaOpt::sl_addOneTea);
}

int CTeaOpt::teaState(int id) const
{
    return isUnitId(id) ? m_states[id] : int(TEA_NONE);
}

void CTeaOpt::sl_addOneTea(int nID, ETeaRequestMode nState)
{
    if (!isUnitId(nID))
        return;
    if (g_pMainWindow) {
        if (auto* list = g_pMainWindow->findChild<CDlgDisposeTea*>()) {
            if (nState == TEA_NONE || nState == TEA_WITHDRAWN)
                list->removeRequest(nID);
            else if (nState == TEA_REQUESTED)
                list->addRequest(nID);
        }
    }
    m_states[nID] = nState;
    for (QGraphicsScene* s : currentSceneViews()) {
        auto* scene = qobject_cast<CArrangeScene*>(s);
        CArrangeSeat* seat = scene ? scene->seatById(nID) : nullptr;
        if (!seat)
            break;
        if (nState == TEA_NONE || nState == TEA_WITHDRAWN)
            seat->m_bTeaOverlay = false;
        else if (nState == TEA_REQUESTED)
            seat->m_bTeaOverlay = true;
        scene->updateSeat(nID);
    }
}
