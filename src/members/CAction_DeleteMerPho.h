#ifndef KEL_MEMBERS_CACTION_DELETEMERPHO_H
#define KEL_MEMBERS_CACTION_DELETEMERPHO_H

#include "members/CMemberAction.h"
#include "members/MemberStore.h"

#include <QCoreApplication>
#include <QList>

// "Delete Member Photo": the members taken out of the list, as records with
// the seat each held (0: none). Undo brings them back at the end of the list
// in their order, each on the seat it had, with its ID; redo frees the
// seats and takes them out again. Their photo files stay in the photo
// folder throughout.
class CAction_DeleteMerPho : public CMemberAction
{
    Q_DECLARE_TR_FUNCTIONS(CAction_DeleteMerPho)

public:
    // The members as they were just before they were taken out.
    explicit CAction_DeleteMerPho(const QList<MemberRecord>& removed);

    void redo() override;
    void undo() override;
    QString toldAfter(bool undone) const override;

    QList<MemberRecord> m_removed;
};

#endif
