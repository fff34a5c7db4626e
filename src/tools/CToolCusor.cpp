#include "tools/CToolCusor.h"

#include "app/Globals.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "tools/CAction_SetSeatByID.h"

#include <QGraphicsSceneMouseEvent>
#include <QWheelEvent>
#include <algorithm>

CToolCusor::CToolCusor(QObject* parent)
    : CTool(parent)
{
}

// The view's own press, move and release do nothing with this tool.
void CToolCusor::mousePressEvent(CArrangeView*, QMouseEvent*)
{
}

void CToolCusor::mouseMoveEvent(CArrangeView*, QMouseEvent*)
{
}

void CToolCusor::mouseReleaseEvent(CArrangeView*, QMouseEvent*)
{
}

void CToolCusor::itemMouseMoveEvent(CArrangeItem*, QGraphicsSceneMouseEvent*)
{
}

void CToolCusor::itemMouseReleaseEvent(CArrangeItem*, QGraphicsSceneMouseEvent*)
{
}

int CToolCusor::wheelStep(int current, int delta, bool shift)
{
    const int step = shift ? 100 : 1;
    return std::clamp(delta > 0 ? current + step : current - step, 1, kMaxNumber);
}

void CToolCusor::wheelEvent(CArrangeView*, QWheelEvent* event)
{
    g_nNextSeatId = wheelStep(g_nNextSeatId, event->angleDelta().y(), event->modifiers() & Qt::ShiftModifier);
    emit si_nextSeatIdChanged();
}

void CToolCusor::itemMousePressEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event)
{
    if (!item || item->m_nType != ITEM_SEAT || !(event->buttons() & Qt::LeftButton))
        return;
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    if (!scene || item->scene() != scene)
        return;
    // 4000 is one beyond the seat table: such a click would change nothing,
    // so it records nothing either.
    const int number = g_nNextSeatId;
    if (number < 1 || number >= CArrangeScene::kSeatTableSize)
        return;

    auto* seat = static_cast<CArrangeSeat*>(item);
    CArrangeSeat* holder = scene->seatById(number);
    // The unit check asks the units 1..g_nMaxSeatId; giving the number
    // raises it, so the numbers given here count too.
    giveSeatId(scene, seat, number);
    seat->update(QRectF());
    if (holder && holder != seat)
        holder->update(QRectF());

    g_nNextSeatId = std::min(number + 1, kMaxNumber);
    emit si_nextSeatIdChanged();
}
