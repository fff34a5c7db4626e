/*
 * Turns two member-to-seat maps into lists of member keys and seat ids, and replays one of them
 * through the member manager. Members are looked up by key at each replay, so the step keeps no
 * member pointers. The status text reads the live seat table instead of the lists.
 */
#include "members/CAction_LinkMember.h"

#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "tools/ActionRefresh.h"

#include <QStringList>

CAction_LinkMember::CAction_LinkMember(const QMap<CMember*, int>& oldLinks, const QMap<CMember*, int>& newLinks)
    : m_oldLinks(linksOf(oldLinks))
    , m_newLinks(linksOf(newLinks))
{
    m_strText = QStringLiteral("Change Seat Mer");
    recordMemberAction();
}

CAction_LinkMember::Links CAction_LinkMember::linksOf(const QMap<CMember*, int>& links)
{
    Links out;
    // A null member becomes key 0, which stands for an emptied seat. A map holds one entry per
    // pointer, so a list has at most one such link.
    for (auto it = links.cbegin(); it != links.cend(); ++it)
        out.append({it.key() ? it.key()->key() : MemberKey(0), it.value()});
    return out;
}

void CAction_LinkMember::redo()
{
    apply(m_newLinks);
}

void CAction_LinkMember::undo()
{
    apply(m_oldLinks);
}

void CAction_LinkMember::apply(const Links& links)
{
    for (const auto& [key, seatId] : links) {
        if (!g_pMemberMgr)
            break;
        // Key 0 gives a null member, which passes the check below and reaches linkMember with its
        // seat.
        CMember* member = key ? g_pMemberMgr->store().member(key) : nullptr;
        // A member gone from the list takes no seat, and frees none.
        if (key && !member)
            continue;
        g_pMemberMgr->linkMember(seatId, member);
        repaintCurrentScene();
    }
}

QString CAction_LinkMember::toldAfter(bool undone) const
{
    // Each seat as the step left it, read from the seat table now.
    QStringList seats;
    // Seats already named: two links to seat 5 give one phrase.
    QList<int> told;
    for (const auto& [key, seatId] : undone ? m_oldLinks : m_newLinks) {
        if (told.contains(seatId) || !g_pMemberMgr)
            continue;
        told.append(seatId);
        const CMember* now = g_pMemberMgr->memberBySeat(seatId);
        seats << (now ? tr("%1 is on seat %2").arg(now->m_strName).arg(seatId) : tr("seat %1 is free").arg(seatId));
    }
    return tr("seat binding") + QStringLiteral(", ") + seats.join(QStringLiteral(", "));
}
