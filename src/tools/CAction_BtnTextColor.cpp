/*
 * Switches the text colour and opacity of buttons between two stored sets as one undoable step.
 * redo() applies the new set and undo() the old one, both through apply().
 */
#include "tools/CAction_BtnTextColor.h"

#include "devices/CArrangeDesignButton.h"
#include "tools/ActionRefresh.h"

CAction_BtnTextColor::CAction_BtnTextColor(const QMap<QGraphicsItem*, CBtnTextColorValue>& oldValues, const QMap<QGraphicsItem*, CBtnTextColorValue>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Set Button TextColor");
    record();
}

void CAction_BtnTextColor::redo()
{
    apply(m_new);
}

void CAction_BtnTextColor::undo()
{
    apply(m_old);
}

void CAction_BtnTextColor::apply(const GuardedEntries<CArrangeDesignButton, CBtnTextColorValue>& values)
{
    values.forEach([](CArrangeDesignButton* item, const CBtnTextColorValue& value) {
        item->m_textColor = value.color;
        item->m_nTextOpacity = value.nOpacity;
        // The fields above are written directly, so the button has to be told to repaint.
        item->update();
    });
    // One refill for the whole step, however many buttons it holds.
    refreshPropertyPanel();
    repaintCurrentScene();
}
