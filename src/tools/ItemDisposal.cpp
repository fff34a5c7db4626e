#include "tools/ItemDisposal.h"

#include "app/Globals.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "tools/CToolMgr.h"

void disposeDetachedItem(CArrangeItem* item, CArrangeScene* formerScene)
{
    if (!item || item->scene())
        return;
    if (g_pToolMgr)
        g_pToolMgr->forgetCopied(item);
    if (formerScene) {
        formerScene->m_liveItems.removeAll(item);
        for (CArrangeSeat*& entry : formerScene->m_seats) {
            if (entry == item)
                entry = nullptr;
        }
    }
    delete item;
}
