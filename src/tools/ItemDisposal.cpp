#include "tools/ItemDisposal.h"

#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "tools/CCentralWidget.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"
#include "tools/ToolHooks.h"

void disposeDetachedItem(CArrangeItem* item, CArrangeScene* formerScene)
{
    if (!item || item->scene())
        return;
    if (g_pToolMgr)
        g_pToolMgr->forgetCopied(item);
    // The scene the item left is usually the command's; look through every
    // page as well, so no list keeps a pointer to a freed item.
    QList<CArrangeScene*> scenes;
    if (formerScene)
        scenes.append(formerScene);
    if (ToolHooks::centralArea()) {
        for (CArrangeScene* s : ToolHooks::centralArea()->allScenes()) {
            if (!scenes.contains(s))
                scenes.append(s);
        }
    }
    for (CArrangeScene* scene : qAsConst(scenes)) {
        scene->m_liveItems.removeAll(item);
        for (CArrangeSeat*& entry : scene->m_seats) {
            if (entry == item)
                entry = nullptr;
        }
    }
    delete item;
}
