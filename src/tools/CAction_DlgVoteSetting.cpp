/*
 * Switches the type and custom number of vote, elect and rate items between two stored sets as one
 * undoable step, with redo() and undo() sharing apply().
 */
#include "tools/CAction_DlgVoteSetting.h"

#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeVote.h"
#include "tools/ActionRefresh.h"

namespace {

// Writes the pair when the item is a Button, so (2, 30) sets m_nType to 2 and m_nCustomNum to 30.
// False means another class, with nothing changed.
template <class Button>
bool setCounting(CArrangeItem* item, const QPair<int, int>& value)
{
    auto* button = dynamic_cast<Button*>(item);
    if (!button)
        return false;
    button->m_nType = value.first;
    button->m_nCustomNum = value.second;
    return true;
}

}

CAction_DlgVoteSetting::CAction_DlgVoteSetting(const QMap<QGraphicsItem*, QPair<int, int>>& oldValues,
                                               const QMap<QGraphicsItem*, QPair<int, int>>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    // The same undo text as the sign-in settings, as the operator knows it.
    m_strText = QStringLiteral("Sign Parameter Setting");
    record();
}

void CAction_DlgVoteSetting::redo()
{
    apply(m_new);
}

void CAction_DlgVoteSetting::undo()
{
    apply(m_old);
}

void CAction_DlgVoteSetting::apply(const GuardedEntries<CArrangeItem, QPair<int, int>>& values)
{
    values.forEach([](CArrangeItem* item, const QPair<int, int>& value) {
        // Stops at the first class that matches; an item of none of them is left alone.
        if (setCounting<CArrangeVote>(item, value) || setCounting<CArrangeElect>(item, value)
            || setCounting<CArrangeRate>(item, value))
            item->update(QRectF());
    });
    repaintCurrentScene();
}
