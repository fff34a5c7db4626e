#include "tools/CCentralWidget.h"

#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/SceneCommands.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

bool posXLessThan(const QGraphicsItem* a, const QGraphicsItem* b)
{
    return a->pos().x() < b->pos().x();
}

bool posYLessThan(const QGraphicsItem* a, const QGraphicsItem* b)
{
    return a->pos().y() < b->pos().y();
}

// The drawing's extents as the zoom commands see them: left and top from the
// first item of the sorted list, right and bottom from the last one.
struct Extents
{
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

enum Axis { Horizontal, Vertical };

// Left and right (or top and bottom) from the first and the last item.
void setEdges(const QGraphicsItem* first, const QGraphicsItem* last, Extents& e, Axis axis)
{
    if (axis == Horizontal) {
        e.left = first->pos().x();
        e.right = last->pos().x() + last->boundingRect().width();
    } else {
        e.top = first->pos().y();
        e.bottom = last->pos().y() + last->boundingRect().height();
    }
}

// Sorts the items along the axis and takes that axis's edges from the ends;
// with bothAxes the other axis's edges come from the same two items.
void extentsAlong(QList<QGraphicsItem*> items, Extents& e, Axis axis, bool bothAxes)
{
    std::sort(items.begin(), items.end(), axis == Horizontal ? posXLessThan : posYLessThan);
    setEdges(items.first(), items.last(), e, axis);
    if (bothAxes)
        setEdges(items.first(), items.last(), e, axis == Horizontal ? Vertical : Horizontal);
}

// Both axes, as the whole-drawing commands take them.
Extents wholeExtents(const QList<QGraphicsItem*>& items)
{
    Extents e;
    extentsAlong(items, e, Vertical, false);
    extentsAlong(items, e, Horizontal, false);
    return e;
}

// The items of the view's scene; none without a view or a scene.
QList<QGraphicsItem*> drawnItems(const CArrangeView* view)
{
    if (!view || !view->scene())
        return {};
    return view->scene()->items();
}

// A scale of zero, below zero or not finite would leave the view without a
// usable transform.
bool usableScale(double scale)
{
    return std::isfinite(scale) && scale > 0;
}

}

CCentralWidget::CCentralWidget(QWidget* parent)
    : QWidget(parent)
{
    m_pSceneTab = new CTaskTab(nullptr);
    m_pMeetingTab = new CTaskTab(nullptr);
    m_pMeetingTab->setMovable(true);
    m_pMeetingTab->setTabsClosable(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pMeetingTab);
    layout->addWidget(m_pSceneTab);
    // The program starts in scene layout; the work modes switch the tabs.
    m_pMeetingTab->hide();
}

CTaskTab* CCentralWidget::currentTabWidget() const
{
    return m_pMeetingTab->isVisible() ? m_pMeetingTab : m_pSceneTab;
}

CArrangeView* CCentralWidget::currentView() const
{
    CTaskTab* tab = currentTabWidget();
    if (tab->count() == 0)
        return nullptr;
    return tab->currentView();
}

QList<CArrangeScene*> CCentralWidget::allScenes() const
{
    QList<CArrangeScene*> scenes;
    for (CTaskTab* tab : {m_pMeetingTab, m_pSceneTab}) {
        for (int i = 0; i < tab->count(); ++i) {
            if (CArrangeView* view = tab->viewAt(i)) {
                if (CArrangeScene* scene = view->arrangeScene())
                    scenes.append(scene);
            }
        }
    }
    return scenes;
}

void CCentralWidget::closeSceneTab()
{
    if (m_pSceneTab->count() == 0)
        return;
    QWidget* w = m_pSceneTab->widget(0);
    m_pSceneTab->removeTab(0);
    w->deleteLater();
}

void CCentralWidget::closeMeetingTabs()
{
    for (int i = m_pMeetingTab->count() - 1; i >= 0; --i) {
        QWidget* w = m_pMeetingTab->widget(i);
        m_pMeetingTab->removeTab(i);
        w->deleteLater();
    }
}

void CCentralWidget::sl_Zooming()
{
    fit(FitAll);
}

void CCentralWidget::sl_EqualWidth()
{
    fit(FitWidth);
}

void CCentralWidget::sl_EqualHeight()
{
    fit(FitHeight);
}

void CCentralWidget::fit(FitKind kind)
{
    CArrangeView* view = currentView();
    const QList<QGraphicsItem*> items = drawnItems(view);
    if (items.isEmpty())
        return;

    Extents e;
    const double w = view->width();
    const double h = view->height();
    double scale = 0;
    switch (kind) {
    case FitAll: {
        e = wholeExtents(items);
        const double sx = w / (e.right - e.left);
        const double sy = h / (e.bottom - e.top);
        scale = sx > sy ? sy : sx;
        break;
    }
    case FitWidth:
        extentsAlong(items, e, Horizontal, true);
        scale = w / (e.right - e.left);
        break;
    case FitHeight:
        extentsAlong(items, e, Vertical, true);
        scale = h / (e.bottom - e.top);
        break;
    }
    if (scale > 32)
        scale = 32;
    if (!usableScale(scale))
        return;

    // The centre of what is shown, so that undo puts the view back exactly.
    const QPointF oldCenter = view->mapToScene(view->viewport()->rect().center());
    const double z = 150 + 50 * std::log2(scale);
    const double cx = e.left + (e.right - e.left) * 0.5;
    const double cy = e.top + (e.bottom - e.top) * 0.5;

    m_lastCenter = oldCenter;
    m_oldZoom.clear();
    m_oldZoom.insert(view, CZoomState{oldCenter.x(), oldCenter.y(), double(view->m_nZoom)});

    view->m_nZoom = int(z);
    view->applyZoom();
    view->centerOn(cx, cy);

    m_newZoom.clear();
    m_newZoom.insert(view, CZoomState{cx, cy, z});
    new CAction_Zoom(m_oldZoom, m_newZoom);
}

void CCentralWidget::zoomCentred(double scale)
{
    CArrangeView* view = currentView();
    const QList<QGraphicsItem*> items = drawnItems(view);
    if (items.isEmpty())
        return;
    const Extents e = wholeExtents(items);
    // The page is drawn at the very scale asked for (150 % is 150 %); its
    // zoom level is the one below it, as the page keeps it.
    view->applyScale(scale);
    view->centerOn(e.left + (e.right - e.left) * 0.5, e.top + (e.bottom - e.top) * 0.5);
}

void CCentralWidget::sl_Restore()
{
    zoomCentred(1.0);
}

void CCentralWidget::sl_PercentZoom(int percent)
{
    const double scale = percent / 100.0;
    if (!usableScale(scale))
        return;
    zoomCentred(scale);
}

// The statistics dialogs belong to the meeting runs, which register them;
// until they are part of the program these menu entries open nothing.
void CCentralWidget::sl_clickToolPrint()
{
    SceneCommands::run(ESceneCommand::SignStatistics, nullptr);
}

void CCentralWidget::sl_clickToolVote()
{
    SceneCommands::run(ESceneCommand::VoteStatistics, nullptr);
}
