/*
 * Replaces the macro lists of design buttons as one undoable step, with redo and undo sharing
 * apply.
 */
#include "devices/CAction_CommandMacro.h"

#include "devices/CArrangeDesignButton.h"

CAction_CommandMacro::CAction_CommandMacro(const QMap<QGraphicsItem*, QList<CCmdMacroItem>>& oldValues,
                                           const QMap<QGraphicsItem*, QList<CCmdMacroItem>>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Change Item Command or Macro");
    record();
}

void CAction_CommandMacro::redo()
{
    apply(m_new);
}

void CAction_CommandMacro::undo()
{
    apply(m_old);
}

void CAction_CommandMacro::apply(const GuardedEntries<CArrangeDesignButton, QList<CCmdMacroItem>>& values)
{
    values.forEach([](CArrangeDesignButton* button, const QList<CCmdMacroItem>& macro) {
        // The whole list is overwritten, not merged, so commands missing from the stored list
        // disappear from the button.
        button->m_listMacro = macro;
        // Qt takes a null rectangle as the whole item.
        button->update(QRectF());
    });
}
