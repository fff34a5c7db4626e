/*
 * Takes items off the scene and puts the same objects back on undo, keeping the scene's record of
 * seat ids in step. m_bApplied tells who must free the items: this command while it is true, the
 * scene after undo().
 */
#include "tools/CAction_DeleteItem.h"

#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"
#include "tools/ItemDisposal.h"

CAction_DeleteItem::CAction_DeleteItem(const QMap<QGraphicsItem*, int>& items)
    : m_bApplied(true)
{
    m_strText = QStringLiteral("Delete CarrangeItem");
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        // A key that is not a CArrangeItem is left out.
        if (auto* item = dynamic_cast<CArrangeItem*>(it.key()))
            m_entries.append(Entry{QPointer<CArrangeItem>(item), it.value()});
    }
    m_pScene = qobject_cast<CArrangeScene*>(currentScene());
    record();
}

CAction_DeleteItem::~CAction_DeleteItem()
{
    if (!m_bApplied)
        return;
    for (const Entry& e : qAsConst(m_entries))
        disposeDetachedItem(e.item.data(), m_pScene.data());
}

static CArrangeSeat* asSeat(CArrangeItem* item)
{
    if (!item || item->m_nType != ITEM_SEAT)
        return nullptr;
    return qobject_cast<CArrangeSeat*>(item);
}

void CAction_DeleteItem::redo()
{
    m_bApplied = true;
    if (!m_pScene)
        return;
    for (const Entry& e : qAsConst(m_entries)) {
        // Null for a deleted item as well as for one that is no seat, so both are skipped.
        CArrangeSeat* seat = asSeat(e.item.data());
        if (!seat)
            continue;
        // Free the id only where this seat holds it; a seat that took the
        // id meanwhile keeps it.
        if (m_pScene->seatById(e.seatId) == seat)
            m_pScene->setSeatId(e.seatId, nullptr);
        // Cleared on the seat only; the entry keeps the id for undo().
        seat->m_nSeatId = 0;
    }
    for (const Entry& e : qAsConst(m_entries)) {
        if (e.item && e.item->scene() == m_pScene)
            m_pScene->removeItem(e.item.data());
    }
}

void CAction_DeleteItem::undo()
{
    m_bApplied = false;
    if (!m_pScene)
        return;
    for (const Entry& e : qAsConst(m_entries)) {
        // Ids are entered first, so a seat already has its id when addItem() brings it back.
        if (CArrangeSeat* seat = asSeat(e.item.data()))
            m_pScene->setSeatId(e.seatId, seat);
    }
    for (const Entry& e : qAsConst(m_entries)) {
        if (e.item && !e.item->scene())
            m_pScene->addItem(e.item.data());
    }
}
