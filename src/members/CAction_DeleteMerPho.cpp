#include "members/CAction_DeleteMerPho.h"

#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"

CAction_DeleteMerPho::CAction_DeleteMerPho(const QMap<CMember*, int>& seats)
    : m_seats(seats)
{
    m_strText = QStringLiteral("Delete Member Photo");
    recordMemberAction(m_seats.keys());
}

void CAction_DeleteMerPho::redo()
{
    if (!g_pMemberMgr)
        return;
    QList<CMember*> members;
    for (auto it = m_seats.cbegin(); it != m_seats.cend(); ++it) {
        // Only a seat that holds this member is freed; another occupant stays.
        if (g_pMemberMgr->memberBySeat(it.value()) == it.key())
            g_pMemberMgr->linkMember(it.value(), nullptr);
        members.append(it.key());
    }
    g_pMemberMgr->removeMembers(members);
}

void CAction_DeleteMerPho::undo()
{
    if (!g_pMemberMgr)
        return;
    QList<CMember*> members;
    for (auto it = m_seats.cbegin(); it != m_seats.cend(); ++it) {
        members.append(it.key());
        g_pMemberMgr->linkMember(it.value(), it.key());
    }
    g_pMemberMgr->appendMembers(members);
}
