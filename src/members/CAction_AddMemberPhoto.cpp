#include "members/CAction_AddMemberPhoto.h"

#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"

CAction_AddMemberPhoto::CAction_AddMemberPhoto(const QList<CMember*>& members)
    : m_members(members)
{
    m_strText = QStringLiteral("Add Member Photo");
    recordMemberAction(m_members);
}

void CAction_AddMemberPhoto::redo()
{
    if (g_pMemberMgr)
        g_pMemberMgr->appendMembers(m_members);
}

void CAction_AddMemberPhoto::undo()
{
    if (g_pMemberMgr)
        g_pMemberMgr->removeMembers(m_members);
}
