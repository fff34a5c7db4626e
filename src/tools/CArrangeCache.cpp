/*
 * Draws a translucent blue rectangle sized after an item. setItem() takes over the item's size but
 * not its position, and a null item leaves the last size standing.
 */
#include "tools/CArrangeCache.h"

#include "scene/CArrangeItem.h"

#include <QPainter>

CArrangeCache::CArrangeCache()
    : m_pItem(nullptr)
    , m_dWidth(0)
    , m_dHeight(0)
{
    setZValue(1);
}

void CArrangeCache::setItem(CArrangeItem* item)
{
    m_pItem = item;
    if (item) {
        const QRectF r = item->boundingRect();
        setWidth(r.width());
        setHeight(r.height());
    }
}

void CArrangeCache::setWidth(double w)
{
    if (w == m_dWidth)
        return;
    // Qt needs this call before the bounding rectangle changes, or the scene's index goes stale.
    prepareGeometryChange();
    m_dWidth = w;
}

void CArrangeCache::setHeight(double h)
{
    if (h == m_dHeight)
        return;
    prepareGeometryChange();
    m_dHeight = h;
}

QRectF CArrangeCache::boundingRect() const
{
    return QRectF(0, 0, m_dWidth, m_dHeight);
}

void CArrangeCache::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    // Multiplies with the brush alpha: 0.4 * 100 / 255 is about 16 % coverage.
    painter->setOpacity(0.4);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 255, 100));
    painter->drawRect(QRect(0, 0, int(m_dWidth), int(m_dHeight)));
    painter->restore();
}
