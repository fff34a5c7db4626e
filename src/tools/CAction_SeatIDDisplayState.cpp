#include "tools/CAction_SeatIDDisplayState.h"

#include "scene/CArrangeView.h"
#include "tools/ActionRefresh.h"

#include <QGraphicsScene>

CAction_SeatIDDisplayState::CAction_SeatIDDisplayState(const QMap<CArrangeView*, bool>& oldStates,
                                                       const QMap<CArrangeView*, bool>& newStates)
    : m_old(oldStates)
    , m_new(newStates)
{
    m_strText = QStringLiteral("Set Seat ID Display State");
    record();
}

void CAction_SeatIDDisplayState::redo()
{
    apply(m_new);
}

void CAction_SeatIDDisplayState::undo()
{
    apply(m_old);
}

void CAction_SeatIDDisplayState::apply(const GuardedEntries<CArrangeView, bool>& states)
{
    // The page may not be the current one: its own panel and scene are
    // refreshed, then the current scene as after every step.
    states.forEach([](CArrangeView* view, bool show) {
        view->m_bShowSeatId = show;
        view->updatePropertyPanel();
        if (QGraphicsScene* scene = view->scene())
            scene->update(QRectF());
    });
    repaintCurrentScene();
}
