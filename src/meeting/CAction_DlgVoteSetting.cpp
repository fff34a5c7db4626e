/*
 * Keeps the type and custom count of run buttons from before and after a change; redo writes the
 * new set and undo the old one, both through apply.
 */
#include "meeting/CAction_DlgVoteSetting.h"

#include "meeting/RunButtonItem.h"
#include "tools/ActionRefresh.h"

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
        auto* button = dynamic_cast<RunButtonItem*>(item);
        // Sign-in buttons are RunButtonItems too and pass the cast, so they need a check of their
        // own to be left out.
        if (!button || button->isSignButton())
            return;
        button->m_nType = value.first;
        button->m_nCustomNum = value.second;
        item->update(QRectF());
    });
    repaintCurrentScene();
}
