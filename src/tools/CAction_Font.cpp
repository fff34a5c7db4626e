/*
 * Switches the fonts of items between two recorded sets, m_old for undo and m_new for redo,
 * through one shared apply().
 */
#include "tools/CAction_Font.h"

#include "scene/CArrangeFont.h"
#include "tools/ActionRefresh.h"

CAction_Font::CAction_Font(const QMap<QGraphicsItem*, QFont>& oldValues, const QMap<QGraphicsItem*, QFont>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Set Item Font");
    record();
}

void CAction_Font::redo()
{
    apply(m_new);
}

void CAction_Font::undo()
{
    apply(m_old);
}

void CAction_Font::apply(const GuardedEntries<CArrangeFont, QFont>& values)
{
    values.forEach([](CArrangeFont* item, const QFont& value) {
        item->m_font = value;
    });
    // Runs once after the loop; the lambda itself only assigns and requests no update.
    repaintCurrentScene();
}
