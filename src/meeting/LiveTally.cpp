/*
 * Passes a seat's change to each CArrangeScene among the current views, updating its live items
 * and that seat; other scenes are skipped.
 */
#include "meeting/LiveTally.h"

#include "app/Globals.h"
#include "scene/CArrangeScene.h"

namespace LiveTally {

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
