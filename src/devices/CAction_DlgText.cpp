/*
 * Sets the text of design buttons as one undoable step; redo and undo choose the map and apply
 * does the writing.
 */
#include "devices/CAction_DlgText.h"

#include "devices/CArrangeDesignButton.h"
#include "tools/ActionRefresh.h"

CAction_DlgText::CAction_DlgText(const QMap<QGraphicsItem*, QString>& oldValues, const QMap<QGraphicsItem*, QString>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Dlg TextSetting");
    record();
}

void CAction_DlgText::redo()
{
    apply(m_new);
}

void CAction_DlgText::undo()
{
    apply(m_old);
}

void CAction_DlgText::apply(const GuardedEntries<CArrangeDesignButton, QString>& values)
{
    values.forEach([](CArrangeDesignButton* button, const QString& value) {
        button->m_strText = value;
        button->update(QRectF());
        // The panel is refreshed after the text is stored, once for each button, so it can read
        // the new value.
        refreshPropertyPanel();
    });
    repaintCurrentScene();
}
