#include "members/CMemberAction.h"

#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "scene/CArrangeScene.h"

#include <QList>

#include <algorithm>

namespace {
QList<CMemberAction*>& registry()
{
    static QList<CMemberAction*> actions;
    return actions;
}
bool g_bDropping = false;

// Takes one command out of a history without deleting it, keeping the
// history's index on the same remaining step.
void takeFromHistory(CActionHistory& history, IActionBase* action)
{
    auto& actions = history.m_actions;
    const auto it = std::find(actions.begin(), actions.end(), action);
    if (it == actions.end())
        return;
    if (int(it - actions.begin()) < history.m_nIndex)
        --history.m_nIndex;
    actions.erase(it);
}
}

void CMemberAction::recordMemberAction(const QList<CMember*>& held)
{
    m_heldMembers = held;
    registry().append(this);
    m_bRegistered = true;
    m_pScene = record();
}

CMemberAction::~CMemberAction()
{
    if (!m_bRegistered)
        return;
    registry().removeOne(this);
    if (g_bDropping || !g_pMemberMgr)
        return;
    // Free the members that have left the list and that no other command can
    // bring back.
    for (CMember* member : qAsConst(m_heldMembers)) {
        if (!member || g_pMemberMgr->m_members.contains(member))
            continue;
        const bool heldElsewhere = std::any_of(registry().cbegin(), registry().cend(), [member](CMemberAction* a) {
            return a->heldMembers().contains(member);
        });
        if (heldElsewhere)
            continue;
        if (g_pMemberMgr->memberBySeat(member->m_nSeatId) == member)
            g_pMemberMgr->linkMember(member->m_nSeatId, nullptr);
        delete member;
    }
}

QSet<CMember*> CMemberAction::dropAll()
{
    QSet<CMember*> held;
    const QList<CMemberAction*> actions = registry();
    g_bDropping = true;
    for (CMemberAction* action : actions) {
        for (CMember* m : action->heldMembers())
            if (m)
                held.insert(m);
        registry().removeOne(action);
        action->m_bRegistered = false;
        if (action->m_pScene) {
            takeFromHistory(action->m_pScene->m_history, action);
            delete action;
        }
        // A command recorded without a scene is freed by its own timer.
    }
    g_bDropping = false;
    return held;
}

int CMemberAction::liveCount()
{
    return int(registry().size());
}
