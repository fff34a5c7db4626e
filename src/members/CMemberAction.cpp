#include "members/CMemberAction.h"

#include "scene/CArrangeScene.h"

#include <QList>

#include <memory>

namespace {
QList<CMemberAction*>& registry()
{
    static QList<CMemberAction*> actions;
    return actions;
}
}

void CMemberAction::recordMemberAction()
{
    registry().append(this);
    m_bRegistered = true;
    m_pScene = record();
}

CMemberAction::~CMemberAction()
{
    if (m_bRegistered)
        registry().removeOne(this);
}

void CMemberAction::dropAll()
{
    const QList<CMemberAction*> actions = registry();
    for (CMemberAction* action : actions) {
        registry().removeOne(action);
        action->m_bRegistered = false;
        // A step no page took is freed by its own timer.
        if (action->m_pScene) {
            std::unique_ptr<IActionBase> taken = action->m_pScene->m_history.take(action);
            (void)taken;
        }
    }
}

int CMemberAction::liveCount()
{
    return int(registry().size());
}
