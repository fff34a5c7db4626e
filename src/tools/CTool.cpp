#include "tools/CTool.h"

#include <QMouseEvent>

CTool::CTool(QObject* parent)
    : QObject(parent)
    , m_nPressX(0)
    , m_nPressY(0)
{
}

void CTool::mousePressEvent(CArrangeView*, QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_nPressX = p.x();
    m_nPressY = p.y();
}

void CTool::mouseMoveEvent(CArrangeView*, QMouseEvent*) {}
void CTool::mouseReleaseEvent(CArrangeView*, QMouseEvent*) {}
void CTool::keyPressEvent(CArrangeView*, QKeyEvent*) {}
void CTool::wheelEvent(CArrangeView*, QWheelEvent*) {}
void CTool::itemMousePressEvent(CArrangeItem*, QGraphicsSceneMouseEvent*) {}
void CTool::itemMouseMoveEvent(CArrangeItem*, QGraphicsSceneMouseEvent*) {}
void CTool::itemMouseReleaseEvent(CArrangeItem*, QGraphicsSceneMouseEvent*) {}
void CTool::itemKeyPressEvent(CArrangeItem*, QKeyEvent*) {}
