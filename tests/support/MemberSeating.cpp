#include "MeetingTestSupport.h"

#include "HostTestSupport.h"

#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberCommands.h"
#include "members/MemberGlobals.h"

// The meeting support's members on their seats: they need no more than the
// members' floor.
namespace MeetingTest {

void initMembers(QTemporaryDir& programDir)
{
    KelTest::initHost(programDir);
    if (g_pMemberMgr)
        return;
    g_pMemberMgr = new CMemberMgr(nullptr);
    registerMemberCommands();
}

void clearMembers()
{
    qDeleteAll(g_pMemberMgr->m_members);
    g_pMemberMgr->m_members.clear();
    for (CMember*& m : g_pMemberMgr->m_seatMembers)
        m = nullptr;
}

void addMember(int id, const QString& name, int seatId)
{
    auto* m = new CMember;
    m->m_nId = id;
    m->m_strName = name;
    m->m_nSeatId = seatId;
    g_pMemberMgr->m_members.append(m);
    if (seatId >= 1 && seatId <= 3999)
        g_pMemberMgr->m_seatMembers[seatId] = m;
}

}
