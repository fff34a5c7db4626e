#include "members/CMemberAction.h"

#include "scene/CArrangeScene.h"

#include <QList>

#include <memory>

namespace {
// The live member steps in the order they were made.
QList<CMemberAction*>& registry()
{
    static QList<CMemberAction*> actions;
    return actions;
}
}

void CMemberAction::recordMemberAction()
{
    // What was undone can no longer be redone: it was undone from a list
    // that this step changes now.
    QList<CMemberAction*> undone;
    for (CMemberAction* action : qAsConst(registry()))
        if (!action->m_bDone)
            undone.append(action);
    drop(undone);
    registry().append(this);
    m_bRegistered = true;
    m_bDone = true;
    m_pScene = record();
}

CMemberAction::~CMemberAction()
{
    if (!m_bRegistered)
        return;
    QList<CMemberAction*>& all = registry();
    const int at = int(all.indexOf(this));
    all.removeAt(at);
    QList<CMemberAction*> bound;
    if (m_bDone) {
        for (int i = 0; i < at; ++i)
            if (all.at(i)->m_bDone)
                bound.append(all.at(i));
    } else {
        for (int i = at; i < all.size(); ++i)
            if (!all.at(i)->m_bDone)
                bound.append(all.at(i));
    }
    drop(bound);
}

void CMemberAction::drop(const QList<CMemberAction*>& actions)
{
    for (CMemberAction* action : actions) {
        // An earlier one's end may have taken it along already.
        if (!registry().contains(action))
            continue;
        registry().removeOne(action);
        action->m_bRegistered = false;
        // A step no page took is freed by its own timer; one whose history
        // is running a step is freed by that history once it returns.
        if (action->m_pScene) {
            std::unique_ptr<IActionBase> taken = action->m_pScene->m_history.take(action);
            (void)taken;
        }
    }
}

void CMemberAction::dropAll()
{
    drop(registry());
}

int CMemberAction::liveCount()
{
    return int(registry().size());
}

QString CMemberAction::pageOf() const
{
    return m_pScene ? m_pScene->m_strName : QString();
}

QString CMemberAction::refusal(bool undo) const
{
    const QList<CMemberAction*>& all = registry();
    const int at = int(all.indexOf(const_cast<CMemberAction*>(this)));
    if (at < 0)
        return QString();
    // The latest later step still done comes back first.
    for (int i = int(all.size()) - 1; i > at; --i) {
        const CMemberAction* later = all.at(i);
        if (later->m_bDone)
            return (undo ? tr("Not undone: \"%1\" on the page \"%2\" changed the members after this step; "
                              "undo it there first.")
                         : tr("Not redone: \"%1\" on the page \"%2\" changed the members after this step was "
                              "undone; undo it there first."))
                .arg(later->m_strText, later->pageOf());
    }
    if (!undo) {
        // The earliest earlier step still undone is redone first.
        for (int i = 0; i < at; ++i) {
            const CMemberAction* earlier = all.at(i);
            if (!earlier->m_bDone)
                return tr("Not redone: \"%1\" on the page \"%2\" changed the members before this step; "
                          "redo it there first.")
                    .arg(earlier->m_strText, earlier->pageOf());
        }
    }
    return QString();
}

void CMemberAction::ran(bool undo)
{
    m_bDone = !undo;
}
