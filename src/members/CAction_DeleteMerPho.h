#ifndef KEL_MEMBERS_CACTION_DELETEMERPHO_H
#define KEL_MEMBERS_CACTION_DELETEMERPHO_H

#include "members/CMemberAction.h"

#include <QMap>

class CMember;

// "Delete Member Photo": members taken out of the list, each with the seat it
// held (0: none). Undo binds them again and appends them at the end.
class CAction_DeleteMerPho : public CMemberAction
{
public:
    explicit CAction_DeleteMerPho(const QMap<CMember*, int>& seats);

    void redo() override;
    void undo() override;

    QMap<CMember*, int> m_seats;
};

#endif
