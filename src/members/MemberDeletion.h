#ifndef KEL_MEMBERS_MEMBERDELETION_H
#define KEL_MEMBERS_MEMBERDELETION_H

#include <QCoreApplication>
#include <QList>

#include <functional>

class CMember;
class QWidget;

// Deleting members, as the member browser's "Delete" and Delete key do: the
// operator is asked first (how many, and whether seated members whose seat
// holds a sign-in or a vote of the meeting's runs are among them; "No" by
// default and with Escape), the members leave their seats and the list as
// one undo step ("Delete Member Photo") that brings them back on their
// seats, and the status line says what was done. Their photo files stay.
class MemberDeletion
{
    Q_DECLARE_TR_FUNCTIONS(MemberDeletion)

public:
    // Whether the seat's sign-in or vote names whoever sits there; the
    // meeting's runs tell it (the wiring sets it). None: no seat has any.
    using SeatHistory = std::function<bool(int seatId)>;
    static void setSeatHistory(SeatHistory history);

    // Asks, then deletes. Returns how many members were deleted (0 when the
    // operator said no or none was given).
    static int deleteMembers(QWidget* parent, const QList<CMember*>& members);
};

#endif
