#include "members/CAction_LinkMember.h"

#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "tools/ActionRefresh.h"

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
        CMember* member = key ? g_pMemberMgr->store().member(key) : nullptr;
        // A member gone from the list takes no seat, and frees none.
        if (key && !member)
            continue;
        g_pMemberMgr->linkMember(seatId, member);
        repaintCurrentScene();
    }
}
