/*
 * Runs a deletion in three stages: it filters and counts the members given, asks the operator,
 * then takes them out of the store and makes an undo step from records copied beforehand. Whether
 * a seat has a recorded sign-in or vote comes from a callback set from outside, and it changes
 * only the wording of the question. Nothing is altered before the operator agrees.
 */
#include "members/MemberDeletion.h"

#include "members/CAction_DeleteMerPho.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "members/MemberSlices.h"
#include "platform/prompts/Prompts.h"
#include "scene/SceneNotices.h"

namespace {

MemberDeletion::SeatHistory& seatHistory()
{
    static MemberDeletion::SeatHistory history;
    return history;
}

}

void MemberDeletion::setSeatHistory(SeatHistory history)
{
    seatHistory() = std::move(history);
}

int MemberDeletion::deleteMembers(QWidget* parent, const QList<CMember*>& members)
{
    if (!g_pMemberMgr)
        return 0;
    MemberStore& store = g_pMemberMgr->store();
    QList<CMember*> going;
    int seated = 0;
    int withHistory = 0;
    for (CMember* m : members) {
        // Members the store does not hold and repeats are left out, so a list of A, A, B counts as
        // 2.
        if (!store.holds(m) || going.contains(m))
            continue;
        going.append(m);
        // The store must name this very member for the seat; a seat id left on the member alone
        // does not count as seated.
        if (store.bySeat(m->m_nSeatId) != m)
            continue;
        ++seated;
        if (seatHistory() && seatHistory()(m->m_nSeatId))
            ++withHistory;
    }
    if (going.isEmpty())
        return 0;

    const int count = int(going.size());
    Prompts::Box box;
    box.parent = parent;
    box.icon = QMessageBox::Question;
    box.title = tr("Delete Members");
    box.text = count == 1 ? tr("Delete the member %1?").arg(going.first()->m_strName)
                          : tr("Delete %n member(s)?", nullptr, count);
    QStringList details;
    if (withHistory > 0)
        details << tr("%n of them sit on seats whose sign-in or vote of this meeting's runs is recorded; their "
                      "names leave the results of the runs still to come.",
                      nullptr, withHistory);
    if (seated > 0)
        details << tr("%n of them are bound to seats, which become free.", nullptr, seated);
    details << tr("Their photo files stay in the photo folder; Undo brings the members back on their seats.");
    box.informativeText = details.join(QLatin1Char('\n'));
    box.buttons = {{tr("Yes"), QMessageBox::YesRole}, {tr("No"), QMessageBox::NoRole}};
    box.defaultButton = 1;
    box.escapeButton = 1;
    // Answer 0 is the first button, "Yes"; any other answer leaves the list untouched.
    if (Prompts::ask(box) != 0)
        return 0;

    // The records are copied while the members are still in the store, because the undo step is
    // built from them; the pointers in going are not used after take().
    QList<MemberRecord> removed = store.records(going);
    MemberSlices::take(MemberStore::keysOf(removed), parent, tr("Delete Members"));
    // A seat someone holds now was bound while the deletion ran (a member
    // card read at the unit between its slices): the undo leaves it so.
    for (MemberRecord& r : removed) {
        if (r.seated && store.bySeat(r.seatId)) {
            // The member still comes back on undo, but without a seat, so the present holder is
            // not displaced.
            r.seated = false;
            r.seatId = 0;
        }
    }
    new CAction_DeleteMerPho(removed);
    SceneNotices::tellOperator(
        tr("%n member(s) deleted, their seats freed; their photo files stay in the photo folder. Undo brings them "
           "back.",
           nullptr, count)
        + QLatin1Char(' ')
        + tr("The member list holds %n member(s).", nullptr, store.count()));
    return count;
}
