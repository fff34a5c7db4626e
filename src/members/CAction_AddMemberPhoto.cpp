/*
 * Holds added members as records, so undo and redo work from stored keys and values instead of
 * member pointers. The constructor fills the records through the store; after that undo hands over
 * just their keys, while redo hands over whole records. Without a member manager at construction
 * the step stays empty, and undo and redo do nothing while there is none.
 */
#include "members/CAction_AddMemberPhoto.h"

#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "members/MemberSlices.h"
#include "members/MemberStepWords.h"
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
    // Changes the copy, so m_members keeps its recorded positions. The records all get one
    // position, the count before any returns: with 10 members listed, three returning ones each
    // carry 10.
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

QString CAction_AddMemberPhoto::toldAfter(bool undone) const
{
    const int n = int(m_members.size());
    const QString who = MemberStepWords::names(m_members);
    QString text = tr("photo import of %n member(s)", nullptr, n) + QStringLiteral(", ");
    if (undone)
        text += n == 1 ? tr("%1 is out of the list; the photo file stays in the photo folder").arg(who)
                       : tr("%1 are out of the list; their photo files stay in the photo folder").arg(who);
    else
        text += n == 1 ? tr("%1 is back at the end of the list").arg(who)
                       : tr("%1 are back at the end of the list").arg(who);
    return text + QStringLiteral(". ") + MemberStepWords::listCount();
}
