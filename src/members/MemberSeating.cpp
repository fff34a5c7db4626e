/*
 * Binds members to seats by number and, separately, redraws the seats. seatsOnPages collects the
 * ids in use, and seatInOrder does all the binding against that set; seatImported only wraps its
 * members as fresh entries for it. Binding repaints nothing here, so a caller that wants the pages
 * up to date calls refreshSeats, or seatItems and refreshSeat, afterwards.
 */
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
        // Starts at 1 because 0 means "no seat" in seatInOrder. An id found on several pages is in
        // the set once.
        for (int id = 1; id < CArrangeScene::kSeatTableSize; ++id)
            if (scene->m_seats[id])
                seats.insert(id);
    }
    return seats;
}

int seatImported(CMemberMgr& members, const QList<CMember*>& imported, const QSet<int>& seats)
{
    QList<Seating> wanted;
    // All the numbers are copied before the first link is made, so nothing that linking changes in
    // a member can alter a number still to be handled.
    for (CMember* member : imported)
        if (member)
            wanted.append({member, member->m_nSeatId, true});
    return seatInOrder(members, wanted, seats);
}

int seatInOrder(CMemberMgr& members, const QList<Seating>& wanted, const QSet<int>& seats)
{
    int unplaced = 0;
    for (const Seating& s : wanted) {
        // Zero is skipped before the count, but a negative number goes on: a fresh member with -5
        // counts as unplaced and ends with seat id 0.
        if (!s.member || s.seatId == 0)
            continue;
        if (!seats.contains(s.seatId)) {
            ++unplaced;
            // A new member holds the number the sheet gives it, seated as
            // loading the stored meeting seats it, so that an export and
            // the next load give the same seat; a number that is no seat id
            // at all is kept by neither. A listed one keeps its seat.
            if (s.fresh) {
                // The range is checked before linkMember gets the number, since it comes from
                // outside and need not be a seat id.
                if (s.seatId >= 1 && s.seatId < CMemberMgr::kSeatTableSize)
                    members.linkMember(s.seatId, s.member);
                else
                    s.member->m_nSeatId = 0;
            }
            continue;
        }
        members.linkMember(s.seatId, s.member);
    }
    return unplaced;
}

void refreshSeats(const QList<CArrangeView*>& pages)
{
    const QList<CArrangeSeat*> seats = seatItems(pages);
    for (CArrangeSeat* seat : seats)
        refreshSeat(seat);
}

QList<CArrangeSeat*> seatItems(const QList<CArrangeView*>& pages)
{
    QList<CArrangeSeat*> seats;
    for (CArrangeView* view : pages) {
        CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
        if (!scene)
            continue;
        const QList<QGraphicsItem*> items = scene->items();
        for (QGraphicsItem* item : items) {
            // QGraphicsItem is no QObject, so qobject_cast cannot start from it; the dynamic_cast
            // has to reach CArrangeItem first.
            auto* arrangeItem = dynamic_cast<CArrangeItem*>(item);
            if (!arrangeItem || arrangeItem->m_nType != ITEM_SEAT)
                continue;
            if (auto* seat = qobject_cast<CArrangeSeat*>(arrangeItem))
                seats.append(seat);
        }
    }
    return seats;
}

void refreshSeat(CArrangeSeat* seat)
{
    seat->updateToolTip();
    // The empty rectangle asks for a repaint of the whole item.
    seat->update(QRectF());
}

}
