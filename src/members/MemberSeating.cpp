#include "members/MemberSeating.h"

#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"

namespace MemberSeating {

QSet<int> seatsOnPages(const QList<CArrangeView*>& pages)
{
    QSet<int> seats;
    for (CArrangeView* view : pages) {
        const CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
        if (!scene)
            continue;
        for (int id = 1; id < CArrangeScene::kSeatTableSize; ++id)
            if (scene->m_seats[id])
                seats.insert(id);
    }
    return seats;
}

int seatImported(CMemberMgr& members, const QList<CMember*>& imported, const QSet<int>& seats)
{
    int unplaced = 0;
    for (CMember* member : imported) {
        if (!member || member->m_nSeatId == 0)
            continue;
        const int seatId = member->m_nSeatId;
        if (!seats.contains(seatId)) {
            // Kept as read it would seat the member after the next load
            // though no seat shows it now.
            member->m_nSeatId = 0;
            ++unplaced;
            continue;
        }
        members.linkMember(seatId, member);
    }
    return unplaced;
}

void refreshSeats(const QList<CArrangeView*>& pages)
{
    for (CArrangeView* view : pages) {
        CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
        if (!scene)
            continue;
        const QList<QGraphicsItem*> items = scene->items();
        for (QGraphicsItem* item : items) {
            auto* arrangeItem = dynamic_cast<CArrangeItem*>(item);
            if (!arrangeItem || arrangeItem->m_nType != ITEM_SEAT)
                continue;
            auto* seat = qobject_cast<CArrangeSeat*>(arrangeItem);
            if (!seat)
                continue;
            seat->updateToolTip();
            seat->update(QRectF());
        }
    }
}

}
