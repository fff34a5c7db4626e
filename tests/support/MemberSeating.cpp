/*
 * Keeps the global member list and the photo folder in known states for the tests. The list is
 * made once and then emptied, not replaced, so clearMembers() and addMember() need initMembers()
 * to have run.
 */
#include "MeetingTestSupport.h"

#include "HostTestSupport.h"

#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberCommands.h"
#include "members/MemberGlobals.h"
#include "members/PhotoFolder.h"
#include "scene/SceneGlobals.h"

#include <QDir>

// The meeting support's members on their seats: they need no more than the
// members' floor.
namespace MeetingTest {

void initMembers(QTemporaryDir& programDir)
{
    KelTest::initHost(programDir);
    // The host setup above runs on each call; the list and the commands are made once.
    if (g_pMemberMgr)
        return;
    g_pMemberMgr = new CMemberMgr(nullptr);
    registerMemberCommands();
}

void clearMembers()
{
    g_pMemberMgr->store().clear();
}

void emptyPhotoFolder()
{
    // Pending photo work is finished before the folder goes, so that it does not reach into the
    // new one.
    PhotoFolder::instance().recover();
    PhotoFolder::instance().waitForRemovals();
    QDir(g_strPhotoDir).removeRecursively();
    QDir().mkpath(g_strPhotoDir);
    PhotoFolder::instance().rescan();
}

void addMember(int id, const QString& name, int seatId)
{
    auto* m = new CMember;
    m->m_nId = id;
    m->m_strName = name;
    m->m_nSeatId = seatId;
    g_pMemberMgr->appendMembers({m});
    g_pMemberMgr->linkMember(seatId, m);
}

}
