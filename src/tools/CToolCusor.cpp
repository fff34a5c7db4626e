#include "tools/CToolCusor.h"

#include "platform/prompts/Prompts.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"
#include "tools/CAction_SetSeatByID.h"
#include "tools/CToolMgr.h"
#include "tools/SeatIdGuard.h"
#include "tools/ToolGlobals.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QInputDialog>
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

namespace {
CToolCusor::StartNumberAsker& startNumberAsker()
{
    static CToolCusor::StartNumberAsker asker;
    return asker;
}
}

CToolCusor::StartNumberAsker CToolCusor::setStartNumberAsker(StartNumberAsker asker)
{
    StartNumberAsker previous = std::move(startNumberAsker());
    startNumberAsker() = std::move(asker);
    return previous;
}

void CToolCusor::askStartNumber(QWidget* parent)
{
    const int highest = CArrangeScene::kSeatTableSize - 1;
    // The number to count on from, unless a seat of the page holds it: then
    // the next one no seat holds, so that a plain OK takes no seat's id.
    const int current =
        SeatIdGuard::nextFreeId(qobject_cast<CArrangeScene*>(currentScene()), std::clamp(g_nNextSeatId, 1, highest));
    std::optional<int> chosen;
    if (startNumberAsker()) {
        chosen = startNumberAsker()(parent, current, highest);
    } else {
        bool ok = false;
        const int value = QInputDialog::getInt(parent, tr("Assign ID"), tr("First seat ID to assign:"), current, 1,
                                               highest, 1, &ok);
        if (ok)
            chosen = value;
    }
    if (!chosen)
        return;
    g_nNextSeatId = std::clamp(*chosen, 1, highest);
    if (auto* tool = qobject_cast<CToolCusor*>(g_pToolMgr ? g_pToolMgr->getTool(TOOL_CUSOR) : nullptr))
        emit tool->si_nextSeatIdChanged();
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
    // Taking a number from another seat leaves that seat without one: only
    // when the operator says so.
    if (holder && holder != seat) {
        QWidget* parent = scene->views().value(0);
        if (!Prompts::askYesNo(parent, tr("Assign ID"),
                      tr("Seat ID %1 already belongs to another seat. Take it for this seat? The other seat "
                         "is left without an ID.")
                          .arg(number),
                      tr("Take ID"), tr("Cancel"), false))
            return;
    }
    // The unit check asks the units 1..g_nMaxSeatId; giving the number
    // raises it, so the numbers given here count too.
    giveSeatId(scene, seat, number);
    seat->update(QRectF());
    if (holder && holder != seat)
        holder->update(QRectF());

    g_nNextSeatId = std::min(number + 1, kMaxNumber);
    emit si_nextSeatIdChanged();
}
