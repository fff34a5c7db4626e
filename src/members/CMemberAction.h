#ifndef KEL_MEMBERS_CMEMBERACTION_H
#define KEL_MEMBERS_CMEMBERACTION_H

#include "scene/IActionBase.h"

class CArrangeScene;

// Base of the undo steps that change the member list. A step holds the
// members it takes away and brings back as records (MemberRecord), never
// as members, so a step that outlives its members, or members that outlive
// a step, can do no harm. The member list is program wide while steps live
// in the history of one page, so the live member steps are known in one
// registry: emptying or replacing the member list drops every member step
// from every page's history, as no undo could bring back a list that is
// gone.
class CMemberAction : public IActionBase
{
public:
    ~CMemberAction() override;

    // Takes every member step out of the history that holds it and ends it.
    static void dropAll();
    static int liveCount();

protected:
    CMemberAction() = default;
    // Records the step on the current scene's history (see IActionBase).
    void recordMemberAction();

private:
    CArrangeScene* m_pScene = nullptr;
    bool m_bRegistered = false;
};

#endif
