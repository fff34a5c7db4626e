#include "tools/CAction_DeleteItem.h"

#include "app/Globals.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"

CAction_DeleteItem::CAction_DeleteItem(QMap<QGraphicsItem*, int> items)
    : m_items(std::move(items))
    , m_pScene(qobject_cast<CArrangeScene*>(currentScene()))
{
    m_strText = QStringLiteral("Delete CarrangeItem");
    record();
}

void CAction_DeleteItem::undo()
{
    if (!m_pScene)
        return;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        QGraphicsItem* item = it.key();
        if (item->scene() != m_pScene)
            m_pScene->addItem(item);
        auto* arrange = dynamic_cast<CArrangeItem*>(item);
        if (arrange && arrange->m_nType == ITEM_SEAT && it.value() > 0)
            m_pScene->setSeatId(it.value(), static_cast<CArrangeSeat*>(arrange));
    }
    m_pScene->update(QRectF());
}

void CAction_DeleteItem::redo()
{
    if (!m_pScene)
        return;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        QGraphicsItem* item = it.key();
        auto* arrange = dynamic_cast<CArrangeItem*>(item);
        if (arrange && arrange->m_nType == ITEM_SEAT && it.value() > 0
            && m_pScene->seatById(it.value()) == arrange)
            m_pScene->setSeatId(it.value(), nullptr);
        if (item->scene() == m_pScene)
            m_pScene->removeItem(item);
    }
    m_pScene->update(QRectF());
}
