#include "members/CAction_DeleteMerPho.h"

#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "members/MemberSlices.h"
#include "scene/WindowHooks.h"

#include <QCoreApplication>

#include <algorithm>

CAction_DeleteMerPho::CAction_DeleteMerPho(const QList<MemberRecord>& removed)
    : m_removed(removed)
{
    std::stable_sort(m_removed.begin(), m_removed.end(),
                     [](const MemberRecord& a, const MemberRecord& b) { return a.position < b.position; });
    m_strText = QStringLiteral("Delete Member Photo");
    recordMemberAction();
}

void CAction_DeleteMerPho::redo()
{
    if (!g_pMemberMgr)
        return;
    MemberSlices::take(MemberStore::keysOf(m_removed), WindowHooks::window(), QCoreApplication::translate("MemberSlices", "Redo"));
}

void CAction_DeleteMerPho::undo()
{
    if (!g_pMemberMgr)
        return;
    QList<MemberRecord> back = m_removed;
    const int end = g_pMemberMgr->store().count();
    for (int i = 0; i < back.size(); ++i)
        back[i].position = end + i;
    MemberSlices::put(back, WindowHooks::window(), QCoreApplication::translate("MemberSlices", "Undo"));
}
