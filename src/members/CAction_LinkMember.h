#ifndef KEL_MEMBERS_CACTION_LINKMEMBER_H
#define KEL_MEMBERS_CACTION_LINKMEMBER_H

#include "members/CMemberAction.h"

#include <QMap>

class CMember;

// "Change Seat Mer": a seat binding; a null member empties the seat.
class CAction_LinkMember : public CMemberAction
{
public:
    CAction_LinkMember(const QMap<CMember*, int>& oldLinks, const QMap<CMember*, int>& newLinks);

    void redo() override;
    void undo() override;

    QMap<CMember*, int> m_oldLinks;
    QMap<CMember*, int> m_newLinks;

private:
    static void apply(const QMap<CMember*, int>& links);
};

#endif
