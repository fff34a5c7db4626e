#ifndef KEL_MEMBERS_MEMBERSEATING_H
#define KEL_MEMBERS_MEMBERSEATING_H

#include <QList>
#include <QSet>

class CArrangeSeat;
class CArrangeView;
class CMember;
class CMemberMgr;

// Seats the members an import brings with their seat numbers, so that the
// seats, their tooltips, the due count and the next run's lists know them at
// once rather than after the project is saved and loaded again.
namespace MemberSeating {

// The seat ids that a seat of one of the pages holds.
QSet<int> seatsOnPages(const QList<CArrangeView*>& pages);

// Binds each member to the seat its seat number names, in list order (a
// later member takes the seat from an earlier one, as loading does). A
// member whose number is on none of the seats keeps it all the same, bound
// as the stored project binds it on loading (a number outside 1..3999, no
// seat id, leaves it without a seat, as loading does). Returns how many
// members had a number no page shows. Members without a seat number are
// not counted.
int seatImported(CMemberMgr& members, const QList<CMember*>& imported, const QSet<int>& seats);

// One member an import seats: a new one carries the number in its seat id
// until then and keeps it, a listed one keeps its seat when the number is
// on no page.
struct Seating
{
    CMember* member = nullptr;
    int seatId = 0;
    bool fresh = true;
};
// The same for new and listed members together, in row order. Returns how
// many numbers named no seat of the pages.
int seatInOrder(CMemberMgr& members, const QList<Seating>& wanted, const QSet<int>& seats);

// After the member list changed as a whole: every seat of the pages gets
// its tooltip rebuilt and is repainted, also where its member went away.
void refreshSeats(const QList<CArrangeView*>& pages);
// The same seat by seat, for a hall refreshed in slices: the seats of the
// pages, and one seat refreshed.
QList<CArrangeSeat*> seatItems(const QList<CArrangeView*>& pages);
void refreshSeat(CArrangeSeat* seat);

}

#endif
