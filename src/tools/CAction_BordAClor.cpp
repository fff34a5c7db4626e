/*
 * Switches the borders of shapes between two stored sets of values as one undoable step. redo()
 * and undo() share apply(), which writes all four parts of each border and repaints the scene once
 * at the end.
 */
#include "tools/CAction_BordAClor.h"

#include "scene/CArrangeShape.h"
#include "tools/ActionRefresh.h"

CAction_BordAClor::CAction_BordAClor(const QMap<QGraphicsItem*, CBorderValue>& oldValues, const QMap<QGraphicsItem*, CBorderValue>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Set Item BordAndColor");
    record();
}

void CAction_BordAClor::redo()
{
    apply(m_new);
}

void CAction_BordAClor::undo()
{
    apply(m_old);
}

void CAction_BordAClor::apply(const GuardedEntries<CArrangeShape, CBorderValue>& values)
{
    values.forEach([](CArrangeShape* item, const CBorderValue& value) {
        item->setBorderColor(value.color);
        item->setBorderOpacity(value.nOpacity);
        item->setBorderSize(value.nWidth);
        item->setBorderStyle(value.nStyle);
    });
    repaintCurrentScene();
}
