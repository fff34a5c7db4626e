/*
 * Puts a member's name and position back or forward for undo and redo. The constructor turns maps
 * of member pointers into lists of keys and records, and redo() and undo() hand the new or the old
 * list to apply(). That looks each key up in the store anew, so a step does not depend on the
 * member objects it was made from. toldAfter() words the outcome from the same lists.
 */
#include "members/CAction_MemberInfo.h"

#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "tools/ActionRefresh.h"

CAction_MemberInfo::CAction_MemberInfo(const QMap<CMember*, CMemberInfo>& oldInfo,
                                       const QMap<CMember*, CMemberInfo>& newInfo)
    : m_oldInfo(infosOf(oldInfo))
    , m_newInfo(infosOf(newInfo))
{
    m_strText = QStringLiteral("Change MemberInfo");
    // Comes last, when the text and both lists are complete.
    recordMemberAction();
}

CAction_MemberInfo::Infos CAction_MemberInfo::infosOf(const QMap<CMember*, CMemberInfo>& info)
{
    Infos out;
    for (auto it = info.cbegin(); it != info.cend(); ++it)
        if (it.key())
            out.append({it.key()->key(), it.value()});
    return out;
}

void CAction_MemberInfo::redo()
{
    apply(m_newInfo);
}

void CAction_MemberInfo::undo()
{
    apply(m_oldInfo);
}

void CAction_MemberInfo::apply(const Infos& info)
{
    if (!g_pMemberMgr)
        return;
    QList<CMember*> changed;
    for (const auto& [key, record] : info) {
        CMember* member = g_pMemberMgr->store().member(key);
        if (!member)
            continue;
        member->m_strName = record.m_strName;
        // The record's position is the member's m_strCareer; the record's remaining text is not
        // applied.
        member->m_strCareer = record.m_strPosition;
        changed.append(member);
    }
    // One touch() for the whole batch, after the last record is in place.
    g_pMemberMgr->store().touch(changed);
    repaintCurrentScene();
}

QString CAction_MemberInfo::toldAfter(bool undone) const
{
    const Infos& shown = undone ? m_oldInfo : m_newInfo;
    const int n = int(shown.size());
    QString text = tr("edit of %n member(s)", nullptr, n);
    if (n == 1) {
        // Both texts go into one arg() call, so a name that contains "%2" is not taken for the
        // second placeholder.
        const CMemberInfo& info = shown.first().second;
        text += QStringLiteral(", ")
            + (undone ? tr("%1 has the position \"%2\" again, as before the edit")
                      : tr("%1 has the position \"%2\" again, as edited"))
                  .arg(info.m_strName, info.m_strPosition);
    } else {
        text += QStringLiteral(", ")
            + (undone ? tr("their names and positions are as before the edit")
                      : tr("their names and positions are as edited"));
    }
    return text;
}
