/*
 * Lets items already placed on the scene be taken off and put back. m_bApplied tells who must free
 * them: the scene while it is true, this command after undo().
 */
#include "tools/CAction_AddItem.h"

#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/SceneGlobals.h"
#include "tools/ItemDisposal.h"

CAction_AddItem::CAction_AddItem(const QList<CArrangeItem*>& items)
    : m_bApplied(true)
{
    m_strText = QStringLiteral("Add CarrangeItem");
    for (CArrangeItem* item : items) {
        if (item)
            m_items.append(QPointer<CArrangeItem>(item));
    }
    m_pScene = qobject_cast<CArrangeScene*>(currentScene());
    record();
}

CAction_AddItem::~CAction_AddItem()
{
    if (m_bApplied)
        return;
    for (const QPointer<CArrangeItem>& item : qAsConst(m_items))
        disposeDetachedItem(item.data(), m_pScene.data());
}

void CAction_AddItem::redo()
{
    m_bApplied = true;
    if (!m_pScene)
        return;
    for (const QPointer<CArrangeItem>& item : qAsConst(m_items)) {
        // Skips an item that was deleted meanwhile or already sits in a scene.
        if (item && !item->scene())
            m_pScene->addItem(item.data());
    }
}

void CAction_AddItem::undo()
{
    m_bApplied = false;
    if (!m_pScene)
        return;
    for (const QPointer<CArrangeItem>& item : qAsConst(m_items)) {
        // An item that moved to another scene is left there.
        if (item && item->scene() == m_pScene)
            m_pScene->removeItem(item.data());
    }
}
