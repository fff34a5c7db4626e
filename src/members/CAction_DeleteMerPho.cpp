/*
 * Keeps deleted members as records sorted by their old place in the list, an order that undo
 * relies on to number them. Redo needs just their keys, undo the full records. Both do nothing
 * without a member manager.
 */
#include "members/CAction_DeleteMerPho.h"

#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "members/MemberSlices.h"
#include "members/MemberStepWords.h"
#include "scene/WindowHooks.h"

#include <QCoreApplication>

#include <algorithm>

CAction_DeleteMerPho::CAction_DeleteMerPho(const QList<MemberRecord>& removed)
    : m_removed(removed)
{
    // Stable, so records with equal positions stay in the order the caller gave.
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
    // Read once, before any record goes back, so the new positions run on without gaps: with 10
    // members listed, three returning ones get 10, 11 and 12. The old positions stay in m_removed.
    const int end = g_pMemberMgr->store().count();
    for (int i = 0; i < back.size(); ++i)
        back[i].position = end + i;
    MemberSlices::put(back, WindowHooks::window(), QCoreApplication::translate("MemberSlices", "Undo"));
}

QString CAction_DeleteMerPho::toldAfter(bool undone) const
{
    const int n = int(m_removed.size());
    const QString who = MemberStepWords::names(m_removed);
    QString text = tr("deletion of %n member(s)", nullptr, n) + QStringLiteral(", ");
    if (undone)
        text += n == 1 ? tr("%1 is back at the end of the list").arg(who)
                       : tr("%1 are back at the end of the list, on their seats").arg(who);
    else
        text += n == 1 ? tr("%1 is out of the list again").arg(who) : tr("%1 are out of the list again").arg(who);
    return text + QStringLiteral(". ") + MemberStepWords::listCount();
}
