#ifndef KEL_MEMBERS_MEMBERSTEPWORDS_H
#define KEL_MEMBERS_MEMBERSTEPWORDS_H

#include "members/MemberStore.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The words the member steps share on the status line after an undo or a
// redo: who came back or went, and how many the member list holds now.
class MemberStepWords
{
    Q_DECLARE_TR_FUNCTIONS(MemberStepWords)

public:
    // "The member list holds n member(s).", counted now.
    static QString listCount();
    // The members' names, the first few of a hall, for one line.
    static QString names(const QList<MemberRecord>& records);
};

#endif
