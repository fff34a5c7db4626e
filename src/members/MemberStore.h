#ifndef KEL_MEMBERS_MEMBERSTORE_H
#define KEL_MEMBERS_MEMBERSTORE_H

#include "members/CMember.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <array>

// One member as a step keeps it: everything the member list holds of it.
struct MemberRecord
{
    MemberKey key = 0;
    int id = 0;
    QString name;
    QString photoName;
    QString career;
    QString other;
    // The member's seat id, and whether the seat table gives it that seat
    // (a spreadsheet import leaves a seat id that binds nobody).
    int seatId = 0;
    bool seated = false;
    // Its place in the list; -1 for none.
    int position = -1;

    // Whether the member holds the same record, its place aside.
    bool sameMember(const MemberRecord& o) const
    {
        return key == o.key && id == o.id && seatId == o.seatId && seated == o.seated && name == o.name
            && photoName == o.photoName && career == o.career && other == o.other;
    }
};

// What one piece of work changed of the member list, as the store saw it
// while that work's own calls ran: a card read or any other change handled
// between the work's slices is not in it, so the work's undo leaves it be.
struct MemberJournal
{
    // Seat id -> its member (key; 0 for none) before the work first changed
    // the seat, and the member the work left on it last.
    QMap<int, std::array<MemberKey, 2>> seats;
    // The members the work changed, made, brought back or took away.
    QSet<MemberKey> members;
};

// The members of the meeting, owned by key, in list order, with the seat
// table that gives each seat id 1..3999 its member. Nothing else ends a
// member. Undo steps keep members as records and bring them back through
// put, so a step never holds a member, and a member never outlives the
// store's list.
//
// Views hear what changed in batches: the members inserted, removed and
// changed in one operation (or in one batch of operations), each once.
// GUI thread only.
class MemberStore : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSeatTableSize = 4000;

    explicit MemberStore(QObject* parent = nullptr);
    ~MemberStore() override;

    const QList<CMember*>& list() const { return m_list; }
    int count() const { return int(m_list.size()); }
    // Null for a row outside the list.
    CMember* at(int row) const;
    // Null for a key no member of the list has.
    CMember* member(MemberKey key) const { return m_byKey.value(key, nullptr); }
    bool holds(const CMember* member) const { return member && m_byKey.value(member->key()) == member; }
    int rowOf(const CMember* member) const;
    // Null for a free seat and any id outside 1..3999.
    CMember* bySeat(int seatId) const;
    // The first member in list order with that ID; null for 0.
    CMember* byId(int id) const;

    // A new member with the next ID at the end of the list.
    CMember* create();
    // New members made outside the store join the end of the list, in the
    // given order; members the store holds already stay where they are.
    void append(const QList<CMember*>& members);
    // The members leave their seats and the list, and end.
    void remove(const QList<CMember*>& members);
    // Every member ends; the seat table is emptied.
    void clear();
    // Binds the member to the seat (null frees it): the seat's occupant and
    // the member's previous seat are freed. Seat ids outside 1..3999 change
    // nothing.
    void link(int seatId, CMember* member);
    // Their fields were changed by the caller: the views show them anew.
    void touch(const QList<CMember*>& members);

    // The members as records, each with its place in the list.
    MemberRecord record(const CMember* member) const;
    QList<MemberRecord> records(const QList<CMember*>& members) const;
    QList<MemberRecord> allRecords() const;
    static QList<MemberKey> keysOf(const QList<MemberRecord>& records);
    // Brings members back as the records give them. One the list no longer
    // holds comes back with its key and ID at its place (in ascending order
    // of place; past the end appends); one still listed takes the record's
    // fields. Each goes back onto its seat when the record says it sat
    // there, else keeps the record's seat id only. A listed member outside
    // the records that has an ID a record brings back gets a new ID: two
    // members of one ID would share one stored row and one member card.
    // Without seats, the members listed keep the seats they hold and those
    // that come back sit nowhere, for a caller that seats them itself (a
    // record's seat id that binds nobody is kept).
    void put(const QList<MemberRecord>& records, bool withSeats = true);
    // The members of these keys leave their seats and the list, and end;
    // keys no member has are passed over.
    void take(const QList<MemberKey>& keys);

    // Changes made between begin and end reach the views as one batch.
    // Batches nest; the outermost end tells.
    void beginBatch();
    void endBatch();
    class Batch
    {
    public:
        explicit Batch(MemberStore& store)
            : m_store(store)
        {
            m_store.beginBatch();
        }
        ~Batch() { m_store.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        MemberStore& m_store;
    };

    // While one lives, every change the store makes is written into the
    // journal (null writes nowhere); the one before comes back at its end.
    class Journaling
    {
    public:
        Journaling(MemberStore& store, MemberJournal* journal)
            : m_store(store)
            , m_pPrevious(store.m_pJournal)
        {
            m_store.m_pJournal = journal;
        }
        ~Journaling() { m_store.m_pJournal = m_pPrevious; }
        Journaling(const Journaling&) = delete;
        Journaling& operator=(const Journaling&) = delete;

    private:
        MemberStore& m_store;
        MemberJournal* m_pPrevious;
    };

    // While set, bindings tell no seat: a stored meeting's seats are told
    // once, with si_seatsLoaded, when it is loaded.
    void setLoading(bool loading);

Q_SIGNALS:
    // Members that came into the list, in list order.
    void si_inserted(const QList<MemberKey>& keys);
    void si_removed(const QList<MemberKey>& keys);
    // Members whose fields changed.
    void si_changed(const QList<MemberKey>& keys);
    // Members came or went.
    void si_listChanged();
    // A seat's member changed.
    void si_seatChanged(int seatId);
    void si_seatsLoaded();

private:
    void noteBefore(CMember* member);
    void noteNew(CMember* member);
    void journalSeat(int seatId, const CMember* before);
    void insertAt(int row, CMember* member);
    void drop(const QSet<CMember*>& going);
    void flush();

    QList<CMember*> m_list;
    QHash<MemberKey, CMember*> m_byKey;
    CMember* m_seats[kSeatTableSize];
    bool m_bLoading = false;
    MemberJournal* m_pJournal = nullptr;

    int m_nBatch = 0;
    // Whether each member touched in the batch was listed when it was first
    // touched.
    QHash<MemberKey, bool> m_wasListed;
};

#endif
