/*
 * Shows a scene to the audience at a scale of its own, swallows mouse presses, wheel and keys, and
 * hides the run buttons. The scale comes either from m_nZoom through applyZoom() or straight from
 * a transform the caller sets. Painting therefore reads the transform in force, not m_nZoom, and
 * lays the covers over the finished page.
 */
#include "app/CProjectionView.h"

#include "app/Globals.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <limits>

namespace {

bool isRunButton(int itemType)
{
    return itemType == ITEM_SIGN || itemType == ITEM_VOTE || itemType == ITEM_ELECT || itemType == ITEM_RATE;
}

// A length in whole pixels, cut toward zero; far-off sizes stay in range.
int wholePixels(double length)
{
    const double limit = double(std::numeric_limits<int>::max());
    // Written as a negation so that NaN, for which every comparison is false, also gives 0.
    if (!(length > 0.0))
        return 0;
    return int(qMin(std::trunc(length), limit));
}

}

CProjectionView::CProjectionView(QWidget* parent)
    : QGraphicsView(parent)
{
    m_nZoom = 150;
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::RubberBandDrag);
    setOptimizationFlags(QGraphicsView::DontSavePainterState);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::Alignment());
    applyZoom();
}

void CProjectionView::applyZoom()
{
    // 150 gives 2^0 = 1, 200 gives 2, 100 gives 0.5: each 50 steps double or halve the scale.
    const double s = qPow(2.0, (m_nZoom - 150) / 50.0);
    setTransform(QTransform::fromScale(s, s));
}

void CProjectionView::fitScene()
{
    QGraphicsScene* s = scene();
    if (!s)
        return;
    const QList<QGraphicsItem*> all = s->items();
    // An empty scene keeps the transform and centre it had; first() below needs at least one item.
    if (all.isEmpty())
        return;
    QGraphicsItem* top = all.first();
    QGraphicsItem* bottom = top;
    QGraphicsItem* left = top;
    QGraphicsItem* right = top;
    for (QGraphicsItem* item : all) {
        const QPointF p = item->pos();
        if (p.y() < top->pos().y())
            top = item;
        if (p.y() > bottom->pos().y())
            bottom = item;
        if (p.x() < left->pos().x())
            left = item;
        if (p.x() > right->pos().x())
            right = item;
    }
    const double topEdge = top->pos().y();
    // The extent runs from the topmost position to the bottom of the item placed lowest. With
    // positions from y 100 to y 500 and a last item 40 high, the height is 440 and the centre lies
    // at y 320.
    const double height = bottom->pos().y() + bottom->boundingRect().height() - topEdge;
    const double leftEdge = left->pos().x();
    const double width = right->pos().x() + right->boundingRect().width() - leftEdge;

    CArrangeView* operatorView = currentView();
    m_nZoom = operatorView && operatorView->m_nZoom > 150 ? operatorView->m_nZoom : 150;
    applyZoom();
    centerOn(leftEdge + width * 0.5, topEdge + height * 0.5);
}

// The audience cannot act on the page: presses, double clicks (which items
// would take as a press), the wheel and keys end here.
void CProjectionView::mousePressEvent(QMouseEvent*)
{
}

void CProjectionView::mouseDoubleClickEvent(QMouseEvent*)
{
}

void CProjectionView::wheelEvent(QWheelEvent*)
{
}

void CProjectionView::keyPressEvent(QKeyEvent*)
{
}

void CProjectionView::paintEvent(QPaintEvent* event)
{
    // Painted as the operator's view is: unchanged seats as their pictures.
    CArrangeView::choosePainting(this, event->region());
    // The page has to be painted first, or it would be drawn over the covers.
    QGraphicsView::paintEvent(event);
    QGraphicsScene* s = scene();
    if (!s)
        return;
    // The cover follows the scale the page is actually shown at: a page
    // mirrored with the operator's transform may be larger than m_nZoom says.
    const double scale = transform().m11();
    const QBrush brush = s->backgroundBrush();
    QPainter painter(viewport());
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* gi : all) {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        if (!item || !isRunButton(item->m_nType))
            continue;
        const QPointF at = item->pos();
        const QPoint corner = mapFromScene(QPointF(at.x() - 5, at.y() - 5));
        // The cover starts 5 scene units above and left of the button and is 1.3 times its size:
        // 100 wide at scale 2 gives 260 pixels.
        const int w = wholePixels(item->width() * 1.3 * scale);
        const int h = wholePixels(item->height() * 1.3 * scale);
        painter.fillRect(QRect(corner.x(), corner.y(), w, h), brush);
    }
}

void CProjectionView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (QGraphicsScene* s = scene()) {
        const QRectF r = s->sceneRect();
        centerOn(r.x() + r.width() * 0.5, r.y() + r.height() * 0.5);
    }
}
