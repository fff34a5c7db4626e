#include "scene/CArrangeSeat.h"

#include <QPainter>

CArrangeSeat::CArrangeSeat()
    : CArrangeItem(nullptr)
    , m_nSeatId(0)
    , m_nDisplayMode(SEAT_DISPLAY_MIC)
    , m_bTeaOverlay(false)
    , m_bMicOverlay(false)
{
    m_nType = ITEM_SEAT;
    setWidth(50);
    setHeight(50);
}

CArrangeItem* CArrangeSeat::clone()
{
    auto* seat = new CArrangeSeat;
    copyTo(seat);
    return seat;
}

void CArrangeSeat::copyTo(CArrangeItem* target)
{
    CArrangeItem::copyTo(target);
    if (auto* seat = qobject_cast<CArrangeSeat*>(target)) {
        seat->m_nSeatId = m_nSeatId;
        seat->m_nDisplayMode = m_nDisplayMode;
    }
}

void CArrangeSeat::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->save();
    painter->drawRect(QRectF(0, 0, width(), height()));
    painter->restore();
    CArrangeItem::paint(painter, option, widget);
}

void CArrangeSeat::updateToolTip()
{
}
