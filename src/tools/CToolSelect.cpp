/*
 * Edits the selection through previews, in a press, move and release cycle. The press stores old
 * positions and sizes and sets flag bits, a long enough drag adds one preview per selected item,
 * and moves alter only those previews. The release copies the preview geometry into the new-value
 * maps, deletes the previews and lets the flags choose between move, copy, resize and a menu. The
 * slots read those maps, so they have to be filled before a slot runs.
 */
#include "tools/CToolSelect.h"

#include "scene/CAction_Move.h"
#include "scene/CArrangeItem.h"
#include "tools/CAction_AddItem.h"
#include "tools/CAction_Size.h"
#include "tools/CArrangeCache.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>

CToolSelect::CToolSelect(QObject* parent)
    : CTool(parent)
    , m_nFlags(0)
{
}

CToolSelect::~CToolSelect()
{
    dropPreviews();
}

void CToolSelect::rememberPress(CArrangeItem* item, QGraphicsSceneMouseEvent* event)
{
    // Bits are added, not replaced, so a second button pressed during a drag joins the first; the
    // release clears them all.
    if (event->buttons() & Qt::LeftButton)
        m_nFlags |= FLAG_LEFT;
    if (event->buttons() & Qt::RightButton)
        m_nFlags |= FLAG_RIGHT;
    if (item->isOnResizeHandle(event->pos()))
        m_nFlags |= FLAG_ONHANDLE;
    m_pressScreenPos = event->screenPos();
}

bool CToolSelect::pastDragDistance(QGraphicsSceneMouseEvent* event) const
{
    const int distance = int((event->screenPos() - m_pressScreenPos).manhattanLength());
    // Manhattan length adds both axes: with a drag distance of 10, a travel of (6, 5) counts as 11
    // and starts a drag, while (5, 5) does not.
    return distance > QApplication::startDragDistance();
}

void CToolSelect::itemMousePressEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene* scene = item->scene();
    // Pressing an item that is already selected keeps the whole selection, so a group can be
    // dragged by one of its members. Ctrl adds an unselected item instead of replacing the
    // selection.
    if (!item->isSelected()) {
        if (!(event->modifiers() & Qt::ControlModifier) && scene)
            scene->clearSelection();
        item->setSelected(true);
    }

    // Start values are taken after the selection has settled, since they must cover the items that
    // are about to be dragged.
    m_oldPos.clear();
    m_oldSize.clear();
    if (scene) {
        const QList<QGraphicsItem*> selected = scene->selectedItems();
        for (QGraphicsItem* gi : selected) {
            m_oldPos.insert(gi, gi->pos());
            const QRectF r = gi->boundingRect();
            m_oldSize.insert(gi, QSize(int(r.width()), int(r.height())));
        }
    }

    rememberPress(item, event);
}

// Puts one preview over each selected CArrangeItem, with the same size and position. Other
// selected graphics items get none, and so stay out of the move, copy or resize.
void CToolSelect::startPreviews(CArrangeItem* item)
{
    QGraphicsScene* scene = item->scene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* gi : selected) {
        auto* source = dynamic_cast<CArrangeItem*>(gi);
        if (!source)
            continue;
        auto* cache = new CArrangeCache;
        cache->setWidth(source->width());
        cache->setHeight(source->height());
        cache->setPos(source->pos());
        cache->setItem(source);
        scene->addItem(cache);
        m_caches.append(cache);
    }
}

void CToolSelect::dropPreviews()
{
    for (CArrangeCache* cache : qAsConst(m_caches))
        delete cache;
    // The list must be emptied too, as the destructor and the next release run through it again.
    m_caches.clear();
}

void CToolSelect::itemMouseMoveEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event)
{
    // The move and resize bits act as a latch: previews are made once per drag, and going back
    // near the press point does not cancel it.
    if (pastDragDistance(event) && (m_nFlags & (FLAG_LEFT | FLAG_RIGHT))
        && !(m_nFlags & (FLAG_MOVE | FLAG_RESIZE))) {
        m_nFlags |= (m_nFlags & FLAG_ONHANDLE) ? FLAG_RESIZE : FLAG_MOVE;
        startPreviews(item);
    }

    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const QPointF now = event->scenePos();

    if (m_nFlags & FLAG_RESIZE) {
        // Measured from where the button that drags went down.
        const Qt::MouseButton button = (event->buttons() & Qt::LeftButton) ? Qt::LeftButton : Qt::RightButton;
        const QPointF down = event->buttonDownScenePos(button);
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        for (CArrangeCache* cache : qAsConst(m_caches)) {
            const QSize old = m_oldSize.value(cache->item());
            // Sizes are worked out from the press-time size and the total travel, so rounding does
            // not build up over many moves. From 100x50 and a travel of (40, 10), a plain drag
            // gives 140x60, Ctrl 140x140 and Shift 140x70.
            double w = old.width() + (now.x() - down.x());
            double h = old.height() + (now.y() - down.y());
            if (w <= 20)
                w = 20;
            if (h <= 20)
                h = 20;
            if (ctrl) {
                cache->setWidth(w);
                cache->setHeight(w);
            } else if (shift) {
                cache->setWidth(w);
                // Keep the proportions; an item without width has none to keep.
                cache->setHeight(old.width() < 1 ? h : w / old.width() * old.height());
            } else {
                cache->setWidth(w);
                cache->setHeight(h);
            }
        }
        if (item->scene())
            item->scene()->update(QRectF());
    } else if (m_nFlags & FLAG_MOVE) {
        // With both buttons down the right one is the reference here, while a resize prefers the
        // left.
        const Qt::MouseButton button = (event->buttons() & Qt::RightButton) ? Qt::RightButton : Qt::LeftButton;
        const QPointF down = event->buttonDownScenePos(button);
        const double dx = now.x() - down.x();
        const double dy = now.y() - down.y();
        for (CArrangeCache* cache : qAsConst(m_caches)) {
            const QPointF old = m_oldPos.value(cache->item());
            if (ctrl) {
                // Ctrl locks the drag to the axis with the larger travel, and a tie goes to the
                // vertical. A travel of (30, -12) moves by (30, 0).
                if (qAbs(dx) > qAbs(dy)) {
                    cache->setPos(old.x() + dx, old.y());
                    g_pToolMgr->m_nPasteDx = int(dx);
                    g_pToolMgr->m_nPasteDy = 0;
                } else {
                    cache->setPos(old.x(), old.y() + dy);
                    g_pToolMgr->m_nPasteDx = 0;
                    g_pToolMgr->m_nPasteDy = int(dy);
                }
            } else {
                cache->setPos(old.x() + dx, old.y() + dy);
                // The offset is shared by all previews and kept in the tool manager cut to whole
                // units, so 12.7 is stored as 12.
                g_pToolMgr->m_nPasteDx = int(dx);
                g_pToolMgr->m_nPasteDy = int(dy);
            }
        }
    }
}

void CToolSelect::itemMouseReleaseEvent(CArrangeItem* item, QGraphicsSceneMouseEvent*)
{
    m_newPos.clear();
    m_newSize.clear();
    // Read before the previews are deleted. A click without a drag has no previews, which leaves
    // both maps empty.
    for (CArrangeCache* cache : qAsConst(m_caches)) {
        m_newPos.insert(cache->item(), cache->pos());
        m_newSize.insert(cache->item(), QSize(int(cache->width()), int(cache->height())));
    }
    dropPreviews();

    // Left with move (1 + 2) moves at once, and with the right button as well (1 + 2 + 4) it
    // copies. Right with move (2 + 4) asks through the menu, and a right click alone (4) opens the
    // item's menu.
    const int flags = m_nFlags;
    if (flags & FLAG_LEFT) {
        if ((flags & FLAG_MOVE) && !(flags & FLAG_RIGHT))
            sl_moveSel();
        else if ((flags & FLAG_MOVE) && (flags & FLAG_RIGHT))
            sl_copySel();
        else if ((flags & FLAG_ONHANDLE) && (flags & FLAG_RESIZE))
            resizeSelection();
    } else if ((flags & FLAG_MOVE) && (flags & FLAG_RIGHT)) {
        showDropMenu();
    } else if ((flags & FLAG_RIGHT) && !(flags & FLAG_MOVE)) {
        showContextMenu(item);
    }

    m_nFlags = 0;
    item->update(QRectF());
}

void CToolSelect::showDropMenu()
{
    QMenu menu;
    QAction* move = menu.addAction(tr("Move"));
    QAction* copy = menu.addAction(tr("Copy"));
    menu.addSeparator();
    menu.addAction(tr("Exit"));
    connect(move, &QAction::triggered, this, &CToolSelect::sl_moveSel);
    connect(copy, &QAction::triggered, this, &CToolSelect::sl_copySel);
    // exec blocks until the menu closes, so a chosen slot runs while the maps still describe this
    // drag. Exit has no slot, and dismissing the menu likewise leaves the items where they were.
    menu.exec(QCursor::pos());
}

void CToolSelect::showContextMenu(CArrangeItem* item)
{
    if (item)
        item->showLayoutMenu();
}

void CToolSelect::sl_moveSel()
{
    QMap<QGraphicsItem*, QPointF> oldPos;
    for (auto it = m_newPos.cbegin(); it != m_newPos.cend(); ++it) {
        // The old position is saved before setPos overwrites it; the item's present position
        // stands in when the press stored none.
        oldPos.insert(it.key(), m_oldPos.value(it.key(), it.key()->pos()));
        it.key()->setPos(it.value());
    }
    new CAction_Move(oldPos, m_newPos);
}

void CToolSelect::sl_copySel()
{
    QList<CArrangeItem*> copies;
    for (auto it = m_newPos.cbegin(); it != m_newPos.cend(); ++it) {
        auto* source = dynamic_cast<CArrangeItem*>(it.key());
        if (!source)
            continue;
        // An item whose duplicate is null is skipped. The originals stay in place, and the copies
        // take the preview positions.
        if (CArrangeItem* copy = source->duplicate()) {
            copy->setPos(it.value());
            copies.append(copy);
        }
    }
    new CAction_AddItem(copies);
    g_pToolMgr->setCopiedItems(copies);
}

void CToolSelect::resizeSelection()
{
    QMap<QGraphicsItem*, QSize> oldSize;
    for (auto it = m_newSize.cbegin(); it != m_newSize.cend(); ++it) {
        auto* item = dynamic_cast<CArrangeItem*>(it.key());
        if (!item)
            continue;
        // Only the old sizes of the items being resized go into the action, not everything noted
        // at the press.
        oldSize.insert(it.key(), m_oldSize.value(it.key()));
        item->setWidth(it.value().width());
        item->setHeight(it.value().height());
    }
    new CAction_Size(oldSize, m_newSize);
}
