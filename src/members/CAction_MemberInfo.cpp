#include "members/CAction_MemberInfo.h"

#include "members/CMember.h"
#include "tools/ActionRefresh.h"

CAction_MemberInfo::CAction_MemberInfo(const QMap<CMember*, CMemberInfo>& oldInfo,
                                       const QMap<CMember*, CMemberInfo>& newInfo)
    : m_oldInfo(oldInfo)
    , m_newInfo(newInfo)
{
    m_strText = QStringLiteral("Change MemberInfo");
    recordMemberAction(m_oldInfo.keys() + m_newInfo.keys());
}

void CAction_MemberInfo::redo()
{
    apply(m_newInfo);
}

void CAction_MemberInfo::undo()
{
    apply(m_oldInfo);
}

void CAction_MemberInfo::apply(const QMap<CMember*, CMemberInfo>& info)
{
    for (auto it = info.cbegin(); it != info.cend(); ++it) {
        if (!it.key())
            continue;
        it.key()->m_strName = it.value().m_strName;
        it.key()->m_strCareer = it.value().m_strPosition;
    }
    repaintCurrentScene();
}
