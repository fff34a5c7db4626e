/*
 * Finds which seat ids are in use, proposes free ones and asks the operator before ids are taken
 * from other seats. heldByOthers yields the list that mayTake asks about, and idRuns shortens that
 * list for the question. Nothing here changes a seat; the renumbering is left to the caller.
 */
#include "tools/SeatIdGuard.h"

#include "platform/prompts/Prompts.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

// The highest id the seat table takes.
constexpr int kHighestId = CArrangeScene::kSeatTableSize - 1;

// An id held by one of the seats being renumbered counts as free.
bool heldByAnother(const CArrangeScene* scene, const QSet<const CArrangeSeat*>& own, int id)
{
    const CArrangeSeat* holder = scene->seatById(id);
    return holder && !own.contains(holder);
}

QSet<const CArrangeSeat*> seatSet(const QList<CArrangeSeat*>& seats)
{
    QSet<const CArrangeSeat*> set;
    for (const CArrangeSeat* seat : seats)
        set.insert(seat);
    return set;
}

}

QList<int> SeatIdGuard::heldByOthers(const CArrangeScene* scene, const QList<CArrangeSeat*>& seats, int first,
                                     int count)
{
    QList<int> held;
    if (!scene)
        return held;
    const QSet<const CArrangeSeat*> own = seatSet(seats);
    // The range is cut to the table: ids below 1 or above kHighestId are skipped, and a count of 0
    // gives an empty loop.
    const int last = std::min(first + count - 1, kHighestId);
    for (int id = std::max(first, 1); id <= last; ++id) {
        if (heldByAnother(scene, own, id))
            held.append(id);
    }
    return held;
}

int SeatIdGuard::nextFreeStart(const CArrangeScene* scene, const QList<CArrangeSeat*>& seats, int count,
                               int highestStart)
{
    if (!scene || count < 1)
        return 1;
    const QSet<const CArrangeSeat*> own = seatSet(seats);
    // One pass: a run restarts after each id another seat holds.
    int start = 1;
    // With ids 2 and 5 held and a count of 3, start moves from 1 to 3 and then to 6, and id 8
    // completes the run, so 6 is returned. The loop also ends once start passes highestStart.
    for (int id = 1; id <= kHighestId && start <= highestStart; ++id) {
        if (heldByAnother(scene, own, id)) {
            start = id + 1;
            continue;
        }
        if (id - start + 1 >= count)
            return start;
    }
    // 1 can be a real find too, so the result alone does not prove the run free; heldByOthers
    // does.
    return 1;
}

int SeatIdGuard::nextFreeId(const CArrangeScene* scene, int from)
{
    // Clamping keeps both passes within 1..kHighestId, even for a start of 0 or less.
    const int start = std::clamp(from, 1, kHighestId);
    if (!scene)
        return start;
    for (int id = start; id <= kHighestId; ++id) {
        if (!scene->seatById(id))
            return id;
    }
    for (int id = 1; id < start; ++id) {
        if (!scene->seatById(id))
            return id;
    }
    return start;
}

bool SeatIdGuard::mayTake(QWidget* parent, const QString& title, const QList<int>& taken)
{
    if (taken.isEmpty())
        return true;
    if (taken.size() == 1) {
        return Prompts::askYesNo(parent, title,
                                 tr("Seat ID %1 already belongs to another seat. Take it? The other seat is left "
                                    "without an ID.")
                                     .arg(taken.first()),
                                 tr("Take ID"), tr("Cancel"), false);
    }
    return Prompts::askYesNo(parent, title,
                             tr("Seat IDs %1 already belong to %2 other seats. Take them? Those seats are left "
                                "without an ID.")
                                 .arg(idRuns(taken))
                                 .arg(taken.size()),
                             tr("Take IDs"), tr("Cancel"), false);
}

QString SeatIdGuard::idRuns(const QList<int>& ids)
{
    QList<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // std::unique drops only neighbouring repeats, which is why the sort comes first.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    constexpr int kRunsShown = 8;
    QStringList runs;
    for (qsizetype i = 0; i < sorted.size();) {
        qsizetype j = i;
        // j stops at the last id of the run: 1, 2, 3, 7 gives "1-3" and then "7".
        while (j + 1 < sorted.size() && sorted.at(j + 1) == sorted.at(j) + 1)
            ++j;
        // Checked before a run is added, so exactly eight runs show without dots and a ninth
        // brings them.
        if (runs.size() == kRunsShown) {
            runs.append(QStringLiteral("..."));
            break;
        }
        runs.append(j == i ? QString::number(sorted.at(i))
                           : QStringLiteral("%1-%2").arg(sorted.at(i)).arg(sorted.at(j)));
        i = j + 1;
    }
    return runs.join(QStringLiteral(", "));
}
