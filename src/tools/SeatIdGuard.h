#ifndef KEL_TOOLS_SEATIDGUARD_H
#define KEL_TOOLS_SEATIDGUARD_H

#include <QCoreApplication>
#include <QList>
#include <QString>

class CArrangeScene;
class CArrangeSeat;
class QWidget;

// Seat ids are what the host, the tallies and the members find seats by. A
// renumbering takes an id that another seat holds only when the operator
// says so, since that seat is left without one.
class SeatIdGuard
{
    Q_DECLARE_TR_FUNCTIONS(SeatIdGuard)
public:
    // The ids of first, first + 1, ... (count of them) that seats of the
    // scene other than the given ones hold, in ascending order. The given
    // seats' own ids do not count: a renumbering of them gives each one a
    // new id anyway.
    static QList<int> heldByOthers(const CArrangeScene* scene, const QList<CArrangeSeat*>& seats, int first,
                                   int count);

    // The lowest start of a run of count ids that no other seat holds, the
    // start at most highestStart; 1 when no such run is left.
    static int nextFreeStart(const CArrangeScene* scene, const QList<CArrangeSeat*>& seats, int count,
                             int highestStart);

    // The number to propose for one seat: the lowest id from `from` on that
    // no seat of the scene holds, else the lowest free one below it; `from`
    // itself (held within the table) when every id is taken.
    static int nextFreeId(const CArrangeScene* scene, int from);

    // Asks before ids other seats hold are taken; true when none is held or
    // the operator lets them be taken.
    static bool mayTake(QWidget* parent, const QString& title, const QList<int>& taken);

    // "3", "1-10", "1-10, 15, 20-22": the ids as the question names them,
    // ascending and without repeats; after the first eight runs "...".
    static QString idRuns(const QList<int>& ids);
};

#endif
