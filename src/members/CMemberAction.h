#ifndef KEL_MEMBERS_CMEMBERACTION_H
#define KEL_MEMBERS_CMEMBERACTION_H

#include "scene/IActionBase.h"

#include <QCoreApplication>

class CArrangeScene;

// Base of the undo steps that change the member list. A step holds the
// members it takes away and brings back as records (MemberRecord), never
// as members, so a step that outlives its members, or members that outlive
// a step, can do no harm. The member list is program wide while steps live
// in the history of one page, so the live member steps are known in one
// registry: emptying or replacing the member list drops every member step
// from every page's history, as no undo could bring back a list that is
// gone.
//
// The registry is also the one order of the member steps, whichever pages
// hold them: each step was made on the list as the steps before it left
// it, so they are undone and redone as one linear history would do them.
// A page refuses to undo a member step while a later one is done, and to
// redo one while an earlier one is undone or a later one done, and says on
// the status line which page's step comes first. A new member step drops
// every undone member step of every page, as a new step drops the redo
// tail of a history; a done step that leaves its history takes the done
// steps before it along (none of them could be undone any more without it),
// and an undone step that leaves takes the undone steps after it.
class CMemberAction : public IActionBase
{
    Q_DECLARE_TR_FUNCTIONS(CMemberAction)

public:
    ~CMemberAction() override;

    // Takes every member step out of the history that holds it and ends it.
    static void dropAll();
    static int liveCount();

    QString refusal(bool undo) const override;
    void ran(bool undo) override;

    // Whether the step's change is in the member list now.
    bool isDone() const { return m_bDone; }

protected:
    CMemberAction() = default;
    // Records the step on the current scene's history (see IActionBase).
    void recordMemberAction();

private:
    // Takes the steps out of their histories and ends them.
    static void drop(const QList<CMemberAction*>& actions);
    QString pageOf() const;

    CArrangeScene* m_pScene = nullptr;
    bool m_bRegistered = false;
    bool m_bDone = true;
};

#endif
