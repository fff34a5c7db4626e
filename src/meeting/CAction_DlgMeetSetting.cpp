/*
 * Keeps the sign-in buttons' type and custom count from before and after a change as one undo
 * step. Redo and undo differ only in which set they pass to apply.
 */
#include "meeting/CAction_DlgMeetSetting.h"

#include "meeting/CArrangeSign.h"
#include "tools/ActionRefresh.h"

CAction_DlgMeetSetting::CAction_DlgMeetSetting(const QMap<QGraphicsItem*, QPair<int, int>>& oldValues,
                                               const QMap<QGraphicsItem*, QPair<int, int>>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Sign Parameter Setting");
    record();
}

void CAction_DlgMeetSetting::redo()
{
    apply(m_new);
}

void CAction_DlgMeetSetting::undo()
{
    apply(m_old);
}

void CAction_DlgMeetSetting::apply(const GuardedEntries<CArrangeSign, QPair<int, int>>& values)
{
    values.forEach([](CArrangeSign* button, const QPair<int, int>& value) {
        button->m_nType = value.first;
        button->m_nCustomNum = value.second;
        // An empty rectangle asks for the whole button to be redrawn.
        button->update(QRectF());
    });
    repaintCurrentScene();
}
