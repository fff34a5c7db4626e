/*
 * Switches the dynamic type of text items between two stored sets as one undoable step. redo()
 * hands the new values and undo() the old ones to apply(), which writes them and then refills the
 * property panel.
 */
#include "tools/CAction_DynamicText.h"

#include "scene/CArrangeDynamicText.h"
#include "tools/ActionRefresh.h"

CAction_DynamicText::CAction_DynamicText(const QMap<QGraphicsItem*, int>& oldValues, const QMap<QGraphicsItem*, int>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Set DynamicText");
    record();
}

void CAction_DynamicText::redo()
{
    apply(m_new);
}

void CAction_DynamicText::undo()
{
    apply(m_old);
}

void CAction_DynamicText::apply(const GuardedEntries<CArrangeDynamicText, int>& values)
{
    values.forEach([](CArrangeDynamicText* item, const int& value) {
        item->m_nDynamicType = value;
    });
    // One refill for the whole step, however many entries it holds.
    refreshPropertyPanel();
}
