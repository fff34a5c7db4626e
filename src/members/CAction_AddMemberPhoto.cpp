#include "members/CAction_AddMemberPhoto.h"

#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "members/MemberSlices.h"
#include "scene/WindowHooks.h"

#include <QCoreApplication>

CAction_AddMemberPhoto::CAction_AddMemberPhoto(const QList<CMember*>& members)
{
    if (g_pMemberMgr)
        m_members = g_pMemberMgr->store().records(members);
    m_strText = QStringLiteral("Add Member Photo");
    recordMemberAction();
}

void CAction_AddMemberPhoto::redo()
{
    if (!g_pMemberMgr)
        return;
    // At the end of the list, as appending put them there.
    QList<MemberRecord> back = m_members;
    for (MemberRecord& r : back)
        r.position = g_pMemberMgr->store().count();
    MemberSlices::put(back, WindowHooks::window(), QCoreApplication::translate("MemberSlices", "Redo"));
}

void CAction_AddMemberPhoto::undo()
{
    if (!g_pMemberMgr)
        return;
    MemberSlices::take(MemberStore::keysOf(m_members), WindowHooks::window(), QCoreApplication::translate("MemberSlices", "Undo"));
}
