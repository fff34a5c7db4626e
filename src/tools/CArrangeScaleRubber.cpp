#include "tools/CArrangeScaleRubber.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

CArrangeScaleRubber::CArrangeScaleRubber()
    : m_dWidth(1.0)
    , m_dHeight(1.0)
{
    // Above every item, so the press lands on the band.
    setZValue(1e9);
}

QRectF CArrangeScaleRubber::boundingRect() const
{
    return QRectF(0, 0, m_dWidth, m_dHeight).normalized();
}

void CArrangeScaleRubber::setExtent(double width, double height)
{
    prepareGeometryChange();
    m_dWidth = width;
    m_dHeight = height;
    update();
}

void CArrangeScaleRubber::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setOpacity(0.4);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 255, 100));
    painter->drawRect(QRect(0, 0, int(m_dWidth), int(m_dHeight)));
}

// The band keeps the events it gets and does nothing with them.
void CArrangeScaleRubber::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void CArrangeScaleRubber::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

// The zoom tool takes the band away on its release. When the tool was
// changed during the drag (Escape), nobody else would, and the band would
// stay on the page swallowing clicks.
void CArrangeScaleRubber::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    deleteLater();
}
