/*
 * Turns a dragged band into a zoom value and a new view centre. A press puts a band item on the
 * scene, moves stretch it from the press point, and the release removes it and applies the zoom.
 * The band is only a picture: the release measures the drag again from the press and release
 * points.
 */
#include "tools/CToolScaleRubber.h"

#include "scene/CArrangeView.h"
#include "tools/CArrangeScaleRubber.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QSize>
#include <cmath>

namespace {

// Beyond this the band would zoom in further than the view can show sensibly.
constexpr double kMaxBandScale = 32;
// In scene units and needed on both axes, so a plain click leaves zoom and tool as they are.
constexpr double kMinBandExtent = 10;

}

CToolScaleRubber::CToolScaleRubber(QObject* parent)
    : CTool(parent)
    , m_pBand(nullptr)
{
}

CToolScaleRubber::~CToolScaleRubber()
{
    dropBand();
}

void CToolScaleRubber::dropBand()
{
    // Deleting a graphics item also takes it off its scene; if the scene freed it first, the
    // guarded pointer is null and nothing happens.
    delete m_pBand.data();
    m_pBand = nullptr;
}

int CToolScaleRubber::zoomForBand(const QSize& viewSize, double dx, double dy)
{
    if (std::abs(dx) < kMinBandExtent || std::abs(dy) < kMinBandExtent)
        return -1;
    if (viewSize.width() <= 0 || viewSize.height() <= 0)
        return -1;
    // No lower bound: a band larger than the view zooms out.
    double s = std::min(viewSize.width() / std::abs(dx), viewSize.height() / std::abs(dy));
    if (s > kMaxBandScale)
        s = kMaxBandScale;
    // Each doubling of scale adds 50 to a base of 150. An 800x600 view and a 200x100 band give
    // min(4, 6) = 4, so 250; the cap of 32 gives 400.
    return int(150 + 50 * std::log2(s));
}

void CToolScaleRubber::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    CTool::mousePressEvent(view, event);
    dropBand();
    if (!view->scene())
        return;
    m_pBand = new CArrangeScaleRubber;
    view->scene()->addItem(m_pBand);
    m_pBand->setPos(view->mapToScene(QPoint(m_nPressX, m_nPressY)));
}

void CToolScaleRubber::mouseMoveEvent(CArrangeView* view, QMouseEvent* event)
{
    if (!m_pBand)
        return;
    const QPointF p0 = view->mapToScene(QPoint(m_nPressX, m_nPressY));
    const QPointF p1 = view->mapToScene(event->position().toPoint());
    m_pBand->setExtent(p1.x() - p0.x(), p1.y() - p0.y());
}

void CToolScaleRubber::mouseReleaseEvent(CArrangeView* view, QMouseEvent* event)
{
    dropBand();
    const QPointF p0 = view->mapToScene(QPoint(m_nPressX, m_nPressY));
    const QPointF p1 = view->mapToScene(event->position().toPoint());
    const double dx = p1.x() - p0.x();
    const double dy = p1.y() - p0.y();
    const int zoom = zoomForBand(view->size(), dx, dy);
    if (zoom < 0)
        return;
    view->m_nZoom = zoom;
    view->applyZoom();
    // The centre is in scene coordinates taken before the zoom changed, so it still names the
    // middle of the band.
    view->centerOn(p0.x() + dx / 2, p0.y() + dy / 2);
    if (!(event->modifiers() & Qt::ShiftModifier) && g_pToolMgr)
        g_pToolMgr->setTool(TOOL_CONSELECT);
}
