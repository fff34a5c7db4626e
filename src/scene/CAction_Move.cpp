/*
 * Moves a group of items between two recorded sets of positions. Undo applies the old map and redo
 * the new one, through one routine that first places the items and then refreshes the property
 * panel and the scene.
 */
#include "scene/CAction_Move.h"

#include "scene/CArrangeView.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

CAction_Move::CAction_Move(const QMap<QGraphicsItem*, QPointF>& oldPos, const QMap<QGraphicsItem*, QPointF>& newPos)
    : m_oldPos(oldPos)
    , m_newPos(newPos)
{
    m_strText = QStringLiteral("Move Item");
    record();
}

void CAction_Move::redo()
{
    apply(m_newPos);
}

void CAction_Move::undo()
{
    apply(m_oldPos);
}

void CAction_Move::apply(const QMap<QGraphicsItem*, QPointF>& positions)
{
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
        it.key()->setPos(it.value());
    // One refill for the whole step: one per item made a large step's undo
    // take seconds.
    if (CArrangeView* view = currentView())
        view->updatePropertyPanel();
    // A null rectangle makes QGraphicsScene::update() redraw the whole scene.
    if (QGraphicsScene* scene = currentScene())
        scene->update(QRectF());
}
