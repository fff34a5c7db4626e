/*
 * Sets the font of several design buttons as one undoable step: redo and undo pass the new or the
 * old map to one shared apply.
 */
#include "devices/CAction_BtnFont.h"

#include "devices/CArrangeDesignButton.h"
#include "tools/ActionRefresh.h"

CAction_BtnFont::CAction_BtnFont(const QMap<QGraphicsItem*, QFont>& oldValues, const QMap<QGraphicsItem*, QFont>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Set Button Font");
    record();
}

void CAction_BtnFont::redo()
{
    apply(m_new);
}

void CAction_BtnFont::undo()
{
    apply(m_old);
}

void CAction_BtnFont::apply(const GuardedEntries<CArrangeDesignButton, QFont>& values)
{
    values.forEach([](CArrangeDesignButton* button, const QFont& value) {
        button->m_font = value;
        refreshPropertyPanel();
    });
    // One repaint after the loop covers all the buttons; it also runs when the map is empty.
    repaintCurrentScene();
}
