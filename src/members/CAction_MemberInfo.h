#ifndef KEL_MEMBERS_CACTION_MEMBERINFO_H
#define KEL_MEMBERS_CACTION_MEMBERINFO_H

#include "members/CMemberAction.h"
#include "members/CMemberInfo.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPair>

#include "members/CMember.h"

// "Change MemberInfo": a member's name and position. The seat information,
// the unit data and the host are left as the edit made them. The members
// are held by their keys: one that has left the list since is passed over.
class CAction_MemberInfo : public CMemberAction
{
    Q_DECLARE_TR_FUNCTIONS(CAction_MemberInfo)

public:
    CAction_MemberInfo(const QMap<CMember*, CMemberInfo>& oldInfo, const QMap<CMember*, CMemberInfo>& newInfo);

    void redo() override;
    void undo() override;
    QString toldAfter(bool undone) const override;

    using Infos = QList<QPair<MemberKey, CMemberInfo>>;
    Infos m_oldInfo;
    Infos m_newInfo;

private:
    static Infos infosOf(const QMap<CMember*, CMemberInfo>& info);
    static void apply(const Infos& info);
};

#endif
