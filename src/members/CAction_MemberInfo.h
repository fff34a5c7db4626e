#ifndef KEL_MEMBERS_CACTION_MEMBERINFO_H
#define KEL_MEMBERS_CACTION_MEMBERINFO_H

#include "members/CMemberAction.h"
#include "members/CMemberInfo.h"

#include <QMap>

class CMember;

// "Change MemberInfo": a member's name and position. The seat information,
// the unit data and the host are left as the edit made them.
class CAction_MemberInfo : public CMemberAction
{
public:
    CAction_MemberInfo(const QMap<CMember*, CMemberInfo>& oldInfo, const QMap<CMember*, CMemberInfo>& newInfo);

    void redo() override;
    void undo() override;

    QMap<CMember*, CMemberInfo> m_oldInfo;
    QMap<CMember*, CMemberInfo> m_newInfo;

private:
    static void apply(const QMap<CMember*, CMemberInfo>& info);
};

#endif
