#include "tools/CAction_Size.h"

#include "scene/CArrangeItem.h"
#include "tools/ActionRefresh.h"

CAction_Size::CAction_Size(const QMap<QGraphicsItem*, QSize>& oldSizes, const QMap<QGraphicsItem*, QSize>& newSizes)
    : m_old(oldSizes)
    , m_new(newSizes)
{
    m_strText = QStringLiteral("Set Item Size");
    record();
}

void CAction_Size::redo()
{
    apply(m_new);
}

void CAction_Size::undo()
{
    apply(m_old);
}

void CAction_Size::apply(const GuardedEntries<CArrangeItem, QSize>& sizes)
{
    // Through the item's own setters, so keypads re-lay their keys.
    sizes.forEach([](CArrangeItem* item, const QSize& size) {
        item->setWidth(size.width());
        item->setHeight(size.height());
    });
    // One refill for the whole step, however many entries it holds.
    refreshPropertyPanel();
    repaintCurrentScene();
}
