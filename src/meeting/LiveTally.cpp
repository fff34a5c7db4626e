#include "meeting/LiveTally.h"

#include "app/Globals.h"
#include "host/CHost.h"
#include "scene/CArrangeScene.h"

namespace LiveTally {

int hostOption(int CHost::*option)
{
    return g_pHost ? g_pHost->*option : 0;
}

void setHostOption(int CHost::*option, int nValue)
{
    if (g_pHost)
        g_pHost->*option = nValue;
}

void showSeatChange(int nSeatId)
{
    const QList<QGraphicsScene*> scenes = currentSceneViews();
    for (QGraphicsScene* s : scenes) {
        if (auto* scene = qobject_cast<CArrangeScene*>(s)) {
            scene->updateLiveItems();
            scene->updateSeat(nSeatId);
        }
    }
}

}
