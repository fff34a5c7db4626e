#ifndef KEL_MEMBERS_CACTION_ADDMEMBERPHOTO_H
#define KEL_MEMBERS_CACTION_ADDMEMBERPHOTO_H

#include "members/CMemberAction.h"
#include "members/MemberStore.h"

#include <QCoreApplication>
#include <QList>

class CMember;

// "Add Member Photo": the members an import of photos created, as records.
// Undo takes them out of the member list; their photo files stay. Redo
// brings them back with their IDs at the end of the list.
class CAction_AddMemberPhoto : public CMemberAction
{
    Q_DECLARE_TR_FUNCTIONS(CAction_AddMemberPhoto)

public:
    explicit CAction_AddMemberPhoto(const QList<CMember*>& members);

    void redo() override;
    void undo() override;
    QString toldAfter(bool undone) const override;

    QList<MemberRecord> m_members;
};

#endif
