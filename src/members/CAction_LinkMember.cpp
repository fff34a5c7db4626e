#include "members/CAction_LinkMember.h"

#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "tools/ActionRefresh.h"

CAction_LinkMember::CAction_LinkMember(const QMap<CMember*, int>& oldLinks, const QMap<CMember*, int>& newLinks)
    : m_oldLinks(oldLinks)
    , m_newLinks(newLinks)
{
    m_strText = QStringLiteral("Change Seat Mer");
    recordMemberAction(m_oldLinks.keys() + m_newLinks.keys());
}

void CAction_LinkMember::redo()
{
    apply(m_newLinks);
}

void CAction_LinkMember::undo()
{
    apply(m_oldLinks);
}

void CAction_LinkMember::apply(const QMap<CMember*, int>& links)
{
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        if (g_pMemberMgr)
            g_pMemberMgr->linkMember(it.value(), it.key());
        repaintCurrentScene();
    }
}
