/*
 * Turns presses on items into operating them: a left press and click go to the item, a right click
 * opens its control menu. Press, move and release share m_nFlags, and the release clears it for
 * the next gesture.
 */
#include "tools/CToolConSelect.h"

#include "scene/CArrangeItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>

CToolConSelect::CToolConSelect(QObject* parent)
    : CToolSelect(parent)
{
}

void CToolConSelect::itemMousePressEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // A plain press on a selected item keeps the whole selection. On an unselected one it replaces
    // the selection, while Ctrl adds to it.
    if (item->isSelected()) {
        if (ctrl && event->button() == Qt::LeftButton)
            item->setSelected(false);
    } else {
        if (!ctrl && item->scene())
            item->scene()->clearSelection();
        item->setSelected(true);
    }

    rememberPress(item, event);

    if ((m_nFlags & FLAG_LEFT) && !(m_nFlags & (FLAG_MOVE | FLAG_RIGHT)))
        item->pressAt(event->pos());
}

void CToolConSelect::itemMouseMoveEvent(CArrangeItem*, QGraphicsSceneMouseEvent* event)
{
    if (!pastDragDistance(event))
        return;
    // Only records that a drag began, once per gesture; no item is moved here. FLAG_MOVE later
    // stops the release from counting as a click.
    if ((m_nFlags & (FLAG_LEFT | FLAG_RIGHT)) && !(m_nFlags & (FLAG_MOVE | FLAG_RESIZE)))
        m_nFlags |= (m_nFlags & FLAG_ONHANDLE) ? FLAG_RESIZE : FLAG_MOVE;
}

void CToolConSelect::itemMouseReleaseEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event)
{
    // A click may switch pages or rebuild the scene; keep track of the item.
    QPointer<CArrangeItem> guard(item);
    const QPointF pos = event->pos();
    const int flags = m_nFlags;
    if (flags & FLAG_LEFT) {
        if (!(flags & (FLAG_MOVE | FLAG_RIGHT)))
            item->clickAt(pos);
    } else if ((flags & FLAG_RIGHT) && !(flags & FLAG_MOVE)) {
        showContextMenu(item);
    }
    // releaseAt also follows a drag, but is skipped if the click or menu destroyed the item.
    if (guard)
        guard->releaseAt(pos);
    m_nFlags = 0;
    if (guard)
        guard->update(QRectF());
}

void CToolConSelect::showContextMenu(CArrangeItem* item)
{
    if (item)
        item->showControlMenu();
}
