/*
 * An undo step that keeps the positions of the moved items before and after the move; the maps
 * hold plain item pointers, so the items must still be alive when undo or redo runs.
 */
#ifndef KEL_SCENE_CACTION_MOVE_H
#define KEL_SCENE_CACTION_MOVE_H

#include "scene/IActionBase.h"

#include <QMap>
#include <QPointF>

class QGraphicsItem;

class CAction_Move : public IActionBase
{
public:
    CAction_Move(const QMap<QGraphicsItem*, QPointF>& oldPos, const QMap<QGraphicsItem*, QPointF>& newPos);

    void redo() override;
    void undo() override;

    QMap<QGraphicsItem*, QPointF> m_oldPos;
    QMap<QGraphicsItem*, QPointF> m_newPos;

private:
    static void apply(const QMap<QGraphicsItem*, QPointF>& positions);
};

#endif
