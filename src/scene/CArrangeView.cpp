#include "scene/CArrangeView.h"

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CPictureCache.h"
#include "scene/IPropertyPanel.h"
#include "scene/ISceneTools.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneHooks.h"
#include "scene/SceneUndoSteps.h"
#include "scene/SeatLabels.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyleOptionGraphicsItem>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <cmath>

int g_nEscapeCount = 0;

CArrangeView::CArrangeView(QWidget* parent)
    : QGraphicsView(parent)
    , m_pScene(nullptr)
    , m_nZoom(150)
    , m_bShowSeatId(false)
    , m_centerPoint(0, 0)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setDragMode(QGraphicsView::RubberBandDrag);
    // Indirect painting, chosen for each repaint (choosePainting), hands the
    // scene the exposed items in stacking order (CArrangeScene::drawItems).
    setOptimizationFlags(QGraphicsView::DontSavePainterState);
    // Host reports repaint single seats; only what changed is repainted. The
    // background picture is pinned to the visible area (drawBackground), so
    // partial repaints stay consistent with it.
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // A page is centred on its kept centre while its view is still small
    // (just made, in a window not yet laid out): the centre must stay where
    // it is as the view grows, or the drawing ends up cut off at the left.
    setResizeAnchor(QGraphicsView::AnchorViewCenter);

    m_pScene = new CArrangeScene(this);
    m_pScene->setSceneRect(0, 0, 5000, 5000);
    m_pScene->m_pView = this;
    setScene(m_pScene);
    m_nZoom = 150;

    if (ISceneTools* tools = sceneTools())
        tools->onToolChanged(this, [this](int nIndex) { sl_ToolChange(nIndex); });
}

CArrangeView::~CArrangeView()
{
    if (const std::shared_ptr<SeatLabelsAhead> ahead = m_labelsAhead.lock())
        ahead->cancel();
    for (const std::weak_ptr<SeatLabelsAhead>& owed : m_owedLabels)
        if (const std::shared_ptr<SeatLabelsAhead> ahead = owed.lock())
            ahead->cancel();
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

double CArrangeView::scaleFactor() const
{
    return m_dExactScale > 0 && m_nZoom == m_nExactZoom ? m_dExactScale : zoomToScale(m_nZoom);
}

void CArrangeView::applyScale(double scale)
{
    if (!std::isfinite(scale) || scale <= 0)
        return;
    m_nZoom = int(150 + 50 * std::log2(scale));
    m_dExactScale = scale;
    m_nExactZoom = m_nZoom;
    applyZoom();
}

void CArrangeView::applyZoom()
{
    const double s = scaleFactor();
    // Told once drawn at it: whoever shows the zoom may read it off the view.
    setTransform(QTransform::fromScale(s, s));
    SceneHooks::showScale(s);
}

void CArrangeView::applyZoomAndCenter()
{
    applyZoom();
    centerOn(m_centerPoint);
}

void CArrangeView::prepareSeatLabelsAhead()
{
    if (const std::shared_ptr<SeatLabelsAhead> earlier = m_labelsAhead.lock())
        earlier->cancel();
    // What the first paint will draw with: the page's zoom, the ratio of the
    // screen a new window opens on, and the hints the view paints with.
    const double s = scaleFactor();
    const QTransform view = QTransform::fromScale(s, s);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
    std::vector<SeatLabelsAhead::Request> requests;
    std::vector<CArrangeSeat*> seats;
    // Only the seats a window as large as the screen can show around the
    // page's centre, as centring keeps the view within the scene: the others
    // are drawn when scrolled to, and making them all first cost more than
    // the whole window.
    QList<QGraphicsItem*> items;
    if (screen && s > 0) {
        const QSizeF size = QSizeF(screen->availableGeometry().size()) / s;
        QRectF shown(m_centerPoint - QPointF(size.width() / 2, size.height() / 2), size);
        const QRectF page = m_pScene->sceneRect();
        if (shown.width() < page.width())
            shown.moveLeft(qBound(page.left(), shown.left(), page.right() - shown.width()));
        if (shown.height() < page.height())
            shown.moveTop(qBound(page.top(), shown.top(), page.bottom() - shown.height()));
        items = m_pScene->items(shown, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    } else {
        items = m_pScene->items(Qt::AscendingOrder);
    }
    for (QGraphicsItem* item : items) {
        auto* seat = dynamic_cast<CArrangeSeat*>(item);
        if (!seat)
            continue;
        const QTransform world = seat->sceneTransform() * view;
        if (world.type() > QTransform::TxScale)
            continue;
        CArrangeSeat::State state = seat->currentState();
        state.levelOfDetail = QStyleOptionGraphicsItem::levelOfDetailFromTransform(world);
        if (!CArrangeSeat::choose(state).label)
            continue;
        requests.push_back({seat->m_nSeatId, world.m11(), world.m22()});
        seats.push_back(seat);
    }
    if (seats.empty())
        return;
    const std::shared_ptr<SeatLabelsAhead> ahead =
        SeatLabelsAhead::start(CArrangeSeat::labelFontFamily(), CArrangeSeat::labelFontSerial(), dpr,
                               int(renderHints()), std::move(requests));
    for (int i = 0; i < int(seats.size()); ++i)
        seats[i]->expectLabelAhead(ahead, i);
    m_labelsAhead = ahead;
}

void CArrangeView::zoomOut(int step)
{
    m_nZoom -= step;
    if (m_nZoom < kMinWheelZoom)
        m_nZoom = kMinWheelZoom;
    applyZoom();
}

void CArrangeView::zoomIn(int step)
{
    m_nZoom += step;
    if (m_nZoom > kMaxWheelZoom)
        m_nZoom = kMaxWheelZoom;
    applyZoom();
}

void CArrangeView::combinedPropertyMask(const QList<QGraphicsItem*>& items, bool mask[48])
{
    for (int i = 0; i < PROP_COUNT; ++i)
        mask[i] = !items.isEmpty();
    for (QGraphicsItem* gi : items) {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        for (int i = 0; i < PROP_COUNT; ++i)
            mask[i] = mask[i] && item && item->propertyMask()[i];
    }
}

void CArrangeView::updatePropertyPanel()
{
    IPropertyPanel* panel = SceneHooks::panel();
    if (!panel || !m_pScene)
        return;
    const QList<QGraphicsItem*> selection = m_pScene->selectedItems();
    if (selection.isEmpty()) {
        panel->showScene();
    } else if (selection.size() == 1) {
        if (auto* item = dynamic_cast<CArrangeItem*>(selection.first()))
            panel->showItem(item);
    } else {
        bool mask[PROP_COUNT];
        combinedPropertyMask(selection, mask);
        panel->showItems(mask);
    }
}

void CArrangeView::sl_ArrangeChanged(QtBrowserItem* pItem)
{
    IPropertyPanel* panel = SceneHooks::panel();
    if (!panel || !m_pScene || currentView() != this)
        return;
    const QList<QGraphicsItem*> selection = m_pScene->selectedItems();
    if (selection.isEmpty())
        panel->applySceneChange(pItem);
    else
        // One undo step for all the selected items the row changes.
        panel->applyItemChanges(pItem, selection);
    m_pScene->update(QRectF());
}

void CArrangeView::sl_ToolChange(int nIndex)
{
    setDragMode(nIndex == TOOL_HAND ? QGraphicsView::ScrollHandDrag : QGraphicsView::RubberBandDrag);
    // The numbering tool shows its own cursor.
    if (nIndex != TOOL_CUSOR)
        SceneHooks::resetCursor();
}

void CArrangeView::mousePressEvent(QMouseEvent* event)
{
    // A press with the hand tool must neither select nor move items.
    setInteractive(!sceneTools() || sceneTools()->currentIndex() != TOOL_HAND);
    if (sceneTools())
        sceneTools()->mousePressEvent(this, event);
    QGraphicsView::mousePressEvent(event);
}

void CArrangeView::mouseMoveEvent(QMouseEvent* event)
{
    if (sceneTools())
        sceneTools()->mouseMoveEvent(this, event);
    QGraphicsView::mouseMoveEvent(event);
}

void CArrangeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (sceneTools())
        sceneTools()->mouseReleaseEvent(this, event);
    QGraphicsView::mouseReleaseEvent(event);
    updatePropertyPanel();
    setInteractive(true);
}

void CArrangeView::wheelEvent(QWheelEvent* event)
{
    if (sceneTools())
        sceneTools()->wheelEvent(this, event);
    // The wheel zooms and never scrolls; the numbering tool uses it itself.
    if (!sceneTools() || sceneTools()->currentIndex() != TOOL_CUSOR) {
        if (event->angleDelta().y() > 0)
            zoomIn(kWheelStep);
        else
            zoomOut(kWheelStep);
    }
    event->accept();
}

void CArrangeView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
}

void CArrangeView::choosePainting(QGraphicsView* view, const QRegion& exposed)
{
    const auto* scene = qobject_cast<const CArrangeScene*>(view->scene());
    qint64 area = 0;
    for (const QRect& r : exposed)
        area += qint64(r.width()) * r.height();
    const QSize shown = view->viewport()->size();
    const bool large = area * 4 >= qint64(shown.width()) * shown.height();
    view->setOptimizationFlag(QGraphicsView::IndirectPainting, scene && scene->seatPictures() && large);
}

void CArrangeView::paintEvent(QPaintEvent* event)
{
    choosePainting(this, event->region());
    CArrangeSeat::OwedLabels owed;
    CArrangeSeat::collectOwedLabels(&owed);
    QGraphicsView::paintEvent(event);
    CArrangeSeat::collectOwedLabels(nullptr);
    if (owed.seats.empty())
        return;
    // Their pictures are made on worker threads; the seats adopt them at a
    // later paint.
    m_owedLabels.erase(std::remove_if(m_owedLabels.begin(), m_owedLabels.end(),
                                      [](const std::weak_ptr<SeatLabelsAhead>& w) { return w.expired(); }),
                       m_owedLabels.end());
    // Labels are drawn straight onto the page only at a ratio of 1.
    const std::shared_ptr<SeatLabelsAhead> ahead =
        SeatLabelsAhead::start(CArrangeSeat::labelFontFamily(), CArrangeSeat::labelFontSerial(), 1.0, owed.hints,
                               std::move(owed.requests));
    for (int i = 0; i < int(owed.seats.size()); ++i)
        owed.seats[i]->expectLabelAhead(ahead, i, true);
    m_owedLabels.push_back(ahead);
}

void CArrangeView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // Scrolling moves the items but not the pinned background picture.
    if (!m_strBackgroundPicture.isEmpty())
        viewport()->update();
}

void CArrangeView::drawBackground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawBackground(painter, rect);
    if (m_strBackgroundPicture.isEmpty())
        return;
    const QPixmap picture = CPictureCache::picture(m_strBackgroundPicture);
    if (picture.isNull())
        return;
    // The picture fills the visible area whatever the zoom or scroll
    // position; a partial repaint draws the matching part of it.
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    painter->drawPixmap(visible, picture, QRectF(picture.rect()));
}

void CArrangeView::deleteSelection()
{
    if (!m_pScene)
        return;
    QMap<QGraphicsItem*, int> deleted;
    const QList<QGraphicsItem*> selection = m_pScene->selectedItems();
    for (QGraphicsItem* gi : selection) {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        if (item && item->m_nType == ITEM_SEAT) {
            auto* seat = static_cast<CArrangeSeat*>(item);
            const int id = seat->m_nSeatId;
            deleted[gi] = id;
            if (m_pScene->seatById(id) == seat)
                m_pScene->setSeatId(id, nullptr);
        } else {
            deleted[gi] = 0;
        }
        m_pScene->removeItem(gi);
    }
    SceneUndoSteps::recordDeletion(deleted);
    m_pScene->clearSelection();
    // A later Ctrl+D must not duplicate items that are off the scene.
    if (ISceneTools* tools = sceneTools())
        tools->forgetAllCopied();
}

void CArrangeView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const int mode = currentWorkMode();
    const bool control = mode == USER_CONSUMER;

    auto forward = [this, event]() {
        if (sceneTools())
            sceneTools()->keyPressEvent(this, event);
        QGraphicsView::keyPressEvent(event);
    };

    switch (key) {
    case Qt::Key_Escape:
        // Esc toggles between the hand and the pointer of the work mode,
        // counted over all views: the first press gives the hand, the next
        // the pointer, and so on.
        if (sceneTools()) {
            if (g_nEscapeCount % 2 == 0)
                sceneTools()->setTool(TOOL_HAND);
            else if (mode == USER_CONSUMER)
                sceneTools()->setTool(TOOL_CONSELECT);
            else if (mode == USER_EDIT)
                sceneTools()->setTool(TOOL_EDITSELECT);
            else
                sceneTools()->setTool(TOOL_SELECT);
        }
        ++g_nEscapeCount;
        applyZoom();
        forward();
        return;
    case Qt::Key_Delete:
        // Nothing may vanish from a running meeting's pages.
        if (control)
            return;
        deleteSelection();
        forward();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (control) {
            // In a running meeting the arrows turn the pages of one selected
            // PDF item and move nothing.
            const QList<QGraphicsItem*> selection = m_pScene ? m_pScene->selectedItems() : QList<QGraphicsItem*>();
            if (selection.size() == 1) {
                auto* pdf = dynamic_cast<CArrangePDF*>(selection.first());
                if (pdf && pdf->m_nType == ITEM_PDF) {
                    if (key == Qt::Key_Up || key == Qt::Key_Left)
                        pdf->previousPage();
                    else
                        pdf->nextPage();
                    pdf->update(QRectF());
                }
            }
            return;
        }
        const qreal step = shift ? 10 : 1;
        const QList<QGraphicsItem*> selection = m_pScene ? m_pScene->selectedItems() : QList<QGraphicsItem*>();
        for (QGraphicsItem* item : selection) {
            if (key == Qt::Key_Up)
                item->setY(item->y() - step);
            else if (key == Qt::Key_Down)
                item->setY(item->y() + step);
            else if (key == Qt::Key_Left)
                item->setX(item->x() - step);
            else
                item->setX(item->x() + step);
        }
        return;
    }
    default:
        break;
    }

    if (ctrl && key == Qt::Key_A) {
        if (m_pScene) {
            const QList<QGraphicsItem*> all = m_pScene->items();
            for (QGraphicsItem* item : all)
                item->setSelected(true);
        }
    } else if (ctrl && key == Qt::Key_D) {
        if (sceneTools())
            sceneTools()->duplicateCopied();
    } else if (ctrl && !shift && key == Qt::Key_Z) {
        if (!control) {
            if (auto* scene = qobject_cast<CArrangeScene*>(currentScene()))
                scene->m_history.undo();
        }
    } else if ((ctrl && key == Qt::Key_Y) || event->matches(QKeySequence::Redo)
               || (ctrl && shift && key == Qt::Key_Z)) {
        // Ctrl+Y, and the platform's redo keys (Ctrl+Shift+Z) as operators
        // know them from other programs.
        if (!control) {
            if (auto* scene = qobject_cast<CArrangeScene*>(currentScene()))
                scene->m_history.redo();
        }
    } else if (key == Qt::Key_F1) {
        SceneHooks::openHelp();
    }
    forward();
}
