#ifndef KEL_MEMBERS_CMEMBERMGR_H
#define KEL_MEMBERS_CMEMBERMGR_H

#include "members/MemberStore.h"

#include <QList>
#include <QObject>

class CMember;
class MemberListModel;
class QSqlQuery;

// The meeting's members in list order and the seat table that gives, for
// each seat id 1..3999, the member bound to it: the front of the member
// store, which owns the members.
class CMemberMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSeatTableSize = MemberStore::kSeatTableSize;

    explicit CMemberMgr(QObject* parent = nullptr);
    ~CMemberMgr() override;

    MemberStore& store() { return m_store; }
    const MemberStore& store() const { return m_store; }
    // The one list model over the members, which the member dialogs show.
    MemberListModel* listModel();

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
    // Members made outside the list join its end; the list owns them.
    void appendMembers(const QList<CMember*>& members);
    // The members leave their seats and the list, and end; their photo files
    // stay in the photo folder. An undo step that took them out keeps them
    // as records and brings them back.
    void removeMembers(const QList<CMember*>& members);
    // A member's fields were changed by its caller: the views show it anew.
    void memberChanged(CMember* member);

    // Every member ends and the seat table empties; the member steps of
    // every page are dropped (no undo could bring back members of a list
    // that is gone) and the IDs start again. No file is touched.
    void clear();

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

private:
    MemberStore m_store;
    MemberListModel* m_pListModel = nullptr;

public:
    // The list as it stands, for reading: the store alone changes it.
    const QList<CMember*>& m_listMembers;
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
};

#endif
