/*
 * Puts fill colour and opacity back on coloured items for undo and redo. Both directions go
 * through apply(), which differs only in the set it gets, then refills the property panel and
 * repaints once.
 */
#include "tools/CAction_FillColor.h"

#include "scene/CArrangeColor.h"
#include "tools/ActionRefresh.h"

CAction_FillColor::CAction_FillColor(const QMap<QGraphicsItem*, CFillColorValue>& oldValues, const QMap<QGraphicsItem*, CFillColorValue>& newValues)
    : m_old(oldValues)
    , m_new(newValues)
{
    m_strText = QStringLiteral("Set Item FillColor");
    record();
}

void CAction_FillColor::redo()
{
    apply(m_new);
}

void CAction_FillColor::undo()
{
    apply(m_old);
}

void CAction_FillColor::apply(const GuardedEntries<CArrangeColor, CFillColorValue>& values)
{
    values.forEach([](CArrangeColor* item, const CFillColorValue& value) {
        // Colour and opacity are separate members of the item, so both are written to restore the
        // complete fill.
        item->m_fillColor = value.color;
        item->m_nFillOpacity = value.nOpacity;
    });
    // One refill for the whole step, however many entries it holds.
    refreshPropertyPanel();
    repaintCurrentScene();
}
