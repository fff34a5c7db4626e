#include "scene/CArrangeView.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "tools/CAction_DeleteItem.h"
#include "tools/CToolMgr.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtMath>

int g_nEscapeCount = 0;

CArrangeView::CArrangeView(QWidget* parent)
    : QGraphicsView(parent)
    , m_pScene(nullptr)
    , m_nZoom(150)
    , m_bShowSeatId(false)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setDragMode(QGraphicsView::RubberBandDrag);
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    m_pScene = new CArrangeScene(this);
    m_pScene->setSceneRect(0, 0, 5000, 5000);
    m_pScene->m_pView = this;
    setScene(m_pScene);
    if (g_pToolMgr)
        connect(g_pToolMgr, &CToolMgr::si_setTool, this, &CArrangeView::sl_ToolChange);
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

void CArrangeView::zoomIn(int step)
{
    m_nZoom += step;
    if (m_nZoom > 300)
        m_nZoom = 300;
    applyZoom();
}

void CArrangeView::zoomOut(int step)
{
    m_nZoom -= step;
    if (m_nZoom < 100)
        m_nZoom = 100;
    applyZoom();
}

// Filled in once the property panel exists.
void CArrangeView::updatePropertyPanel()
{
}

void CArrangeView::sl_ToolChange(int nIndex)
{
    setDragMode(nIndex == TOOL_HAND ? QGraphicsView::ScrollHandDrag : QGraphicsView::RubberBandDrag);
}

void CArrangeView::mousePressEvent(QMouseEvent* event)
{
    if (g_pToolMgr && g_pToolMgr->currentIndex() != TOOL_HAND)
        setInteractive(true);
    else if (g_pToolMgr)
        setInteractive(false);
    if (g_pToolMgr)
        g_pToolMgr->mousePressEvent(this, event);
    QGraphicsView::mousePressEvent(event);
}

void CArrangeView::mouseMoveEvent(QMouseEvent* event)
{
    if (g_pToolMgr)
        g_pToolMgr->mouseMoveEvent(this, event);
    QGraphicsView::mouseMoveEvent(event);
}

void CArrangeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (g_pToolMgr)
        g_pToolMgr->mouseReleaseEvent(this, event);
    QGraphicsView::mouseReleaseEvent(event);
    updatePropertyPanel();
    setInteractive(true);
}

void CArrangeView::wheelEvent(QWheelEvent* event)
{
    if (g_pToolMgr)
        g_pToolMgr->wheelEvent(this, event);
    if (!g_pToolMgr || g_pToolMgr->currentIndex() != TOOL_CUSOR) {
        if (event->angleDelta().y() > 0)
            zoomIn(6);
        else
            zoomOut(6);
    }
    event->accept();
}

void CArrangeView::keyPressEvent(QKeyEvent* event)
{
    const int mode = g_pUserMgr ? g_pUserMgr->currentMode() : USER_PROJECT;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();

    if (key == Qt::Key_Escape) {
        if (g_pToolMgr) {
            if (g_nEscapeCount % 2 == 0)
                g_pToolMgr->setTool(TOOL_HAND);
            else if (mode == USER_CONSUMER)
                g_pToolMgr->setTool(TOOL_CONSELECT);
            else if (mode == USER_EDIT)
                g_pToolMgr->setTool(TOOL_EDITSELECT);
            else
                g_pToolMgr->setTool(TOOL_SELECT);
        }
        ++g_nEscapeCount;
        applyZoom();
    } else if (key == Qt::Key_Delete) {
        if (mode == USER_CONSUMER)
            return;
        QMap<QGraphicsItem*, int> deleted;
        const QList<QGraphicsItem*> selected = m_pScene->selectedItems();
        for (QGraphicsItem* gi : selected) {
            auto* item = dynamic_cast<CArrangeItem*>(gi);
            auto* seat = item && item->m_nType == ITEM_SEAT ? qobject_cast<CArrangeSeat*>(item) : nullptr;
            if (seat) {
                const int id = seat->m_nSeatId;
                deleted.insert(gi, id);
                if (m_pScene->seatById(id) == seat)
                    m_pScene->setSeatId(id, nullptr);
                seat->m_nSeatId = 0;
            } else {
                deleted.insert(gi, 0);
            }
            m_pScene->removeItem(gi);
        }
        new CAction_DeleteItem(deleted);
        m_pScene->clearSelection();
        if (g_pToolMgr)
            g_pToolMgr->m_copiedItems.clear();
    } else if (control && key == Qt::Key_D) {
        if (g_pToolMgr)
            g_pToolMgr->duplicateCopied();
    } else if (control && key == Qt::Key_A) {
        const QList<QGraphicsItem*> all = m_pScene->items();
        for (QGraphicsItem* gi : all)
            gi->setSelected(true);
    } else if (control && key == Qt::Key_Z) {
        if (mode != USER_CONSUMER) {
            if (auto* scene = qobject_cast<CArrangeScene*>(currentScene()))
                scene->m_history.undo();
        }
    } else if (control && key == Qt::Key_Y) {
        if (mode != USER_CONSUMER) {
            if (auto* scene = qobject_cast<CArrangeScene*>(currentScene()))
                scene->m_history.redo();
        }
    } else if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
        if (mode != USER_CONSUMER) {
            const double step = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
            const QList<QGraphicsItem*> selected = m_pScene->selectedItems();
            for (QGraphicsItem* gi : selected) {
                if (key == Qt::Key_Up)
                    gi->setY(gi->y() - step);
                else if (key == Qt::Key_Down)
                    gi->setY(gi->y() + step);
                else if (key == Qt::Key_Left)
                    gi->setX(gi->x() - step);
                else
                    gi->setX(gi->x() + step);
            }
        }
        return;
    }

    if (g_pToolMgr)
        g_pToolMgr->keyPressEvent(this, event);
    QGraphicsView::keyPressEvent(event);
}
