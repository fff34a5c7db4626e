#include "scene/CArrangeView.h"

#include "scene/CArrangeScene.h"

#include <QtMath>

CArrangeView::CArrangeView(QWidget* parent)
    : QGraphicsView(parent)
    , m_pScene(nullptr)
    , m_nZoom(150)
    , m_bShowSeatId(false)
{
    m_pScene = new CArrangeScene(this);
    m_pScene->setSceneRect(0, 0, 5000, 5000);
    m_pScene->m_pView = this;
    setScene(m_pScene);
}

CArrangeView::~CArrangeView()
{
    // The scene is a child object; its items must go before the view's
    // viewport does, so delete it explicitly while the view is whole.
    setScene(nullptr);
    delete m_pScene;
    m_pScene = nullptr;
}

double CArrangeView::zoomToScale(int zoom)
{
    return qPow(2.0, (zoom - 150) / 50.0);
}

void CArrangeView::applyZoom()
{
    const double s = zoomToScale(m_nZoom);
    setTransform(QTransform::fromScale(s, s));
}

void CArrangeView::applyZoomAndCenter()
{
    applyZoom();
    centerOn(m_centerPoint);
}

// Filled in once the property panel exists.
void CArrangeView::updatePropertyPanel()
{
}
