/*
 * Declares the undo step for seat number display. Its entries are keyed by view instead of by
 * item, since the flag belongs to a page, and one step can cover several pages, including ones not
 * currently shown.
 */
#ifndef KEL_TOOLS_CACTION_SEATIDDISPLAYSTATE_H
#define KEL_TOOLS_CACTION_SEATIDDISPLAYSTATE_H

#include "scene/IActionBase.h"
#include "tools/GuardedEntries.h"

#include <QMap>

class CArrangeView;

// Whether a page shows the seat numbers on its seats.
class CAction_SeatIDDisplayState : public IActionBase
{
public:
    CAction_SeatIDDisplayState(const QMap<CArrangeView*, bool>& oldStates, const QMap<CArrangeView*, bool>& newStates);

    void redo() override;
    void undo() override;

private:
    static void apply(const GuardedEntries<CArrangeView, bool>& states);

    GuardedEntries<CArrangeView, bool> m_old;
    GuardedEntries<CArrangeView, bool> m_new;
};

#endif
