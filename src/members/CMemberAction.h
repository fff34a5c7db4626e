#ifndef KEL_MEMBERS_CMEMBERACTION_H
#define KEL_MEMBERS_CMEMBERACTION_H

#include "scene/IActionBase.h"

#include <QList>
#include <QSet>

class CArrangeScene;
class CMember;

// Base of the undo commands that hold members. The member list is program
// wide while commands live in the history of one page, so the live member
// commands are kept in one registry:
//  - a member taken out of the list stays alive while any command holds it;
//    once the last such command is dropped, nobody can bring the member
//    back and it is freed (with its photo file);
//  - emptying the member list drops every member command from every page's
//    history, so no undo touches a deleted member or an ID handed out again.
class CMemberAction : public IActionBase
{
public:
    ~CMemberAction() override;

    // The members the command may put back into the list or bind.
    const QList<CMember*>& heldMembers() const { return m_heldMembers; }

    // Drops every member command from the histories that hold it and returns
    // the members they held.
    static QSet<CMember*> dropAll();
    static int liveCount();

protected:
    CMemberAction() = default;
    // Records the command on the current scene's history (see IActionBase)
    // together with the members it holds.
    void recordMemberAction(const QList<CMember*>& held);

private:
    QList<CMember*> m_heldMembers;
    CArrangeScene* m_pScene = nullptr;
    bool m_bRegistered = false;
};

#endif
