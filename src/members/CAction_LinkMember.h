#ifndef KEL_MEMBERS_CACTION_LINKMEMBER_H
#define KEL_MEMBERS_CACTION_LINKMEMBER_H

#include "members/CMemberAction.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPair>

#include "members/CMember.h"

// "Change Seat Mer": a seat binding; a null member empties the seat. The
// members are held by their keys: one that has left the list since binds
// nothing.
class CAction_LinkMember : public CMemberAction
{
    Q_DECLARE_TR_FUNCTIONS(CAction_LinkMember)

public:
    CAction_LinkMember(const QMap<CMember*, int>& oldLinks, const QMap<CMember*, int>& newLinks);

    void redo() override;
    void undo() override;
    QString toldAfter(bool undone) const override;

    // Member key (0: none) and seat id, in the order they are applied.
    using Links = QList<QPair<MemberKey, int>>;
    Links m_oldLinks;
    Links m_newLinks;

private:
    static Links linksOf(const QMap<CMember*, int>& links);
    static void apply(const Links& links);
};

#endif
