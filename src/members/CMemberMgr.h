#ifndef KEL_MEMBERS_CMEMBERMGR_H
#define KEL_MEMBERS_CMEMBERMGR_H

#include <QList>
#include <QObject>

class CMember;
class QSqlQuery;

// The meeting's members in list order and the seat table that gives, for
// each seat id 1..3999, the member bound to it.
class CMemberMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSeatTableSize = 4000;

    explicit CMemberMgr(QObject* parent = nullptr);
    ~CMemberMgr() override;

    // Null for a free seat and for any id outside 1..3999.
    CMember* memberBySeat(int seatId) const;
    // Binds the member to the seat (null frees it); the seat's occupant and
    // the member's previous seat are freed, and the seat is repainted in the
    // scenes on show. Seat ids outside 1..3999 change nothing.
    void linkMember(int seatId, CMember* member);
    // The first member with that ID; null for 0 or an unknown ID.
    CMember* memberById(int id) const;
    // A unit's card report: binds the member with that ID to the seat.
    void linkMemberById(int seatId, int memberId);
    CMember* memberAt(int row) const;
    // A new member with the next ID, appended to the list.
    CMember* createMember();
    void appendMembers(const QList<CMember*>& members);
    // Takes the members out of the list; deletes nothing and leaves the seat
    // table as it is.
    void removeMembers(const QList<CMember*>& members);
    // Puts members back at list positions (in ascending order of position; a
    // position past the end appends); a member already listed stays where
    // it is.
    void insertMembers(const QList<QPair<int, CMember*>>& placed);

    enum class PhotoFiles { Remove, Keep };
    // Deletes every member, also those that only undo steps still held (the
    // member steps are dropped from every page's history), empties the seat
    // table and starts the IDs again. Opening a package keeps the photo
    // files, so that a failed open loses none.
    void clear(PhotoFiles photos = PhotoFiles::Remove);

    // One "CMember" row per member; loading appends and binds to the seats.
    void saveAll(QSqlQuery* query);
    void loadAll(QSqlQuery* query);

    // Asks for pictures and gives each, as a JPEG in the photo folder, to
    // the member whose name is the picture's file name (appended to
    // attached); pictures that match no member become members of their own
    // (appended to the list and to added) only when the operator says so.
    // One undo step on the current page. Returns the number of files chosen,
    // failed ones included.
    int importPhotos(QList<CMember*>& added, QList<CMember*>* attached = nullptr);

    QList<CMember*> m_members;
    CMember* m_seatMembers[kSeatTableSize];
    bool m_bShowName;

Q_SIGNALS:
    // A seat's member changed: the seat is shown anew, with a tooltip naming
    // the new member.
    void si_seatMemberChanged(int seatId);
    // A stored meeting's members were bound to their seats: every seat is
    // shown anew once, without a tooltip naming who sat there before.
    void si_seatMembersLoaded();
    // Members were added, removed or all dropped (the meeting changed).
    void si_membersChanged();

private:

    // Set while a stored meeting's members are being bound: the seats are
    // told once at the end, not once per member.
    bool m_bLoading = false;
};

#endif
