#ifndef KEL_MEMBERS_CACTION_EDITVDF_H
#define KEL_MEMBERS_CACTION_EDITVDF_H

#include "members/CMemberInfo.h"
#include "scene/IActionBase.h"

#include <QCoreApplication>
#include <QMap>

class CArrangeSeat;

// "Change Seat MemberInfo": the name-card texts of seats without a member,
// written into the unit data under each seat's id.
class CAction_EditVDF : public IActionBase
{
    Q_DECLARE_TR_FUNCTIONS(CAction_EditVDF)

public:
    CAction_EditVDF(const QMap<CArrangeSeat*, CMemberInfo>& oldInfo, const QMap<CArrangeSeat*, CMemberInfo>& newInfo);

    void redo() override;
    void undo() override;
    QString toldAfter(bool undone) const override;

    QMap<CArrangeSeat*, CMemberInfo> m_oldInfo;
    QMap<CArrangeSeat*, CMemberInfo> m_newInfo;

private:
    static void apply(const QMap<CArrangeSeat*, CMemberInfo>& info);
};

#endif
