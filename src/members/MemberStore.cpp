/*
 * Keeps the ordered list, the lookup by key and the seat table in step while members come, go and
 * change seats. Members enter through insertAt and leave through drop or clear; link binds them to
 * seats. These note what they touch for the open batch and, when one is set, the journal. When the
 * outermost batch ends, flush compares the notes with the list as it then stands and emits the
 * signals. A removal must be noted before it happens, since the note records whether the member is
 * still listed.
 */
#include "members/MemberStore.h"

#include <algorithm>
#include <limits>

namespace {

bool inSeatRange(int seatId)
{
    return seatId >= 1 && seatId < MemberStore::kSeatTableSize;
}

}

MemberStore::MemberStore(QObject* parent)
    : QObject(parent)
{
    // The array has no initializer of its own, and bySeat and link read its entries as null or a
    // member.
    std::fill(std::begin(m_seats), std::end(m_seats), nullptr);
}

MemberStore::~MemberStore()
{
    for (CMember* m : qAsConst(m_list))
        delete m;
}

CMember* MemberStore::at(int row) const
{
    if (row < 0 || row >= m_list.size())
        return nullptr;
    return m_list.at(row);
}

int MemberStore::rowOf(const CMember* member) const
{
    // The check by key comes first and reads the member, so the pointer must be null or alive;
    // only a held member costs the walk of the list.
    return holds(member) ? int(m_list.indexOf(const_cast<CMember*>(member))) : -1;
}

CMember* MemberStore::bySeat(int seatId) const
{
    return inSeatRange(seatId) ? m_seats[seatId] : nullptr;
}

CMember* MemberStore::byId(int id) const
{
    if (id == 0)
        return nullptr;
    for (CMember* m : m_list)
        if (m->m_nId == id)
            return m;
    return nullptr;
}

// The first note of a batch wins: later calls must not replace whether the member was listed at
// the start. Without an open batch only the journal is written.
void MemberStore::noteBefore(CMember* member)
{
    if (m_pJournal && member)
        m_pJournal->members.insert(member->key());
    if (m_nBatch > 0 && member && !m_wasListed.contains(member->key()))
        m_wasListed.insert(member->key(), holds(member));
}

void MemberStore::noteNew(CMember* member)
{
    if (m_pJournal)
        m_pJournal->members.insert(member->key());
    // A key taken away and brought back within one batch already stands as listed, and keeps that,
    // so flush reports it as changed rather than inserted.
    if (m_nBatch > 0 && !m_wasListed.contains(member->key()))
        m_wasListed.insert(member->key(), false);
}

// Only the first call for a seat stores the member before; link and clear then overwrite the
// second entry. A seat going from A to B to C ends as {A, C}.
void MemberStore::journalSeat(int seatId, const CMember* before)
{
    if (m_pJournal && !m_pJournal->seats.contains(seatId)) {
        const MemberKey was = before ? before->key() : MemberKey(0);
        m_pJournal->seats.insert(seatId, {was, was});
    }
}

// Callers make sure the key is not listed yet. A row past the end is clamped: row 10 in a list of
// 4 inserts at 4.
void MemberStore::insertAt(int row, CMember* member)
{
    noteNew(member);
    m_list.insert(qBound(0, row, int(m_list.size())), member);
    m_byKey.insert(member->key(), member);
}

CMember* MemberStore::create()
{
    auto* member = new CMember(nullptr);
    // The batch ends as this method returns, so unless an outer batch is open the views hear of
    // the member before the caller can fill in its fields.
    Batch batch(*this);
    insertAt(int(m_list.size()), member);
    return member;
}

void MemberStore::append(const QList<CMember*>& members)
{
    Batch batch(*this);
    for (CMember* m : members) {
        // A key handed out twice would be two members of one key.
        if (!m || m_byKey.contains(m->key()))
            continue;
        insertAt(int(m_list.size()), m);
    }
}

void MemberStore::link(int seatId, CMember* member)
{
    if (!inSeatRange(seatId))
        return;
    // A member the store does not hold sits nowhere: the seat table names
    // listed members only.
    if (member && !holds(member))
        return;
    Batch batch(*this);
    journalSeat(seatId, m_seats[seatId]);
    if (CMember* occupant = m_seats[seatId]) {
        noteBefore(occupant);
        // Cleared before the member's own seat is read below, so linking a member to the seat it
        // already holds finds no previous seat to free.
        occupant->m_nSeatId = 0;
    }
    if (member) {
        noteBefore(member);
        // The member leaves the seat it holds; a seat id the table does not
        // give to this member (a stale id from a spreadsheet) evicts nobody.
        const int previous = member->m_nSeatId;
        // Moving a member from seat 3 to 7 calls link(3, nullptr) here, which journals and signals
        // seat 3 on its own before seat 7 is bound.
        if (inSeatRange(previous) && m_seats[previous] == member)
            link(previous, nullptr);
        member->m_nSeatId = seatId;
    }
    m_seats[seatId] = member;
    if (m_pJournal)
        m_pJournal->seats[seatId][1] = member ? member->key() : MemberKey(0);
    if (!m_bLoading)
        emit si_seatChanged(seatId);
}

void MemberStore::touch(const QList<CMember*>& members)
{
    Batch batch(*this);
    for (CMember* m : members)
        if (holds(m))
            noteBefore(m);
}

// Expects held members only. The notes and the unlinking need the members listed and alive, so
// deletion comes last; the signals that follow carry keys, not pointers.
void MemberStore::drop(const QSet<CMember*>& going)
{
    if (going.isEmpty())
        return;
    Batch batch(*this);
    for (CMember* m : going) {
        noteBefore(m);
        if (bySeat(m->m_nSeatId) == m)
            link(m->m_nSeatId, nullptr);
    }
    m_list.removeIf([&going](CMember* m) { return going.contains(m); });
    for (CMember* m : going) {
        m_byKey.remove(m->key());
        delete m;
    }
}

void MemberStore::remove(const QList<CMember*>& members)
{
    // The set folds duplicates, so a member named twice is deleted once.
    QSet<CMember*> going;
    for (CMember* m : members)
        if (holds(m))
            going.insert(m);
    drop(going);
}

void MemberStore::take(const QList<MemberKey>& keys)
{
    QSet<CMember*> going;
    for (MemberKey k : keys)
        if (CMember* m = member(k))
            going.insert(m);
    drop(going);
}

void MemberStore::clear()
{
    Batch batch(*this);
    for (CMember* m : qAsConst(m_list))
        noteBefore(m);
    // Seats are emptied in bulk without link, so the journal gets their members here, while the
    // table still has them.
    if (m_pJournal) {
        for (int s = 1; s < kSeatTableSize; ++s) {
            if (m_seats[s]) {
                journalSeat(s, m_seats[s]);
                m_pJournal->seats[s][1] = 0;
            }
        }
    }
    const QList<CMember*> going = m_list;
    m_list.clear();
    m_byKey.clear();
    std::fill(std::begin(m_seats), std::end(m_seats), nullptr);
    for (CMember* m : going)
        delete m;
}

MemberRecord MemberStore::record(const CMember* member) const
{
    // A null member is skipped by records, so the result is then a default record with key 0,
    // which put ignores.
    return records({const_cast<CMember*>(member)}).value(0);
}

QList<MemberRecord> MemberStore::records(const QList<CMember*>& members) const
{
    // Places from one walk of the list: a hall of members is thousands.
    QHash<const CMember*, int> rows;
    rows.reserve(m_list.size());
    for (int i = 0; i < m_list.size(); ++i)
        rows.insert(m_list.at(i), i);
    QList<MemberRecord> out;
    out.reserve(members.size());
    for (const CMember* m : members) {
        if (!m)
            continue;
        MemberRecord r;
        r.key = m->key();
        r.id = m->m_nId;
        r.name = m->m_strName;
        r.photoName = m->m_strPhotoName;
        r.career = m->m_strCareer;
        r.other = m->m_strOther;
        r.seatId = m->m_nSeatId;
        // A member may carry seat id 12 while the table gives seat 12 to someone else: seatId
        // stays 12 and seated is false.
        r.seated = bySeat(m->m_nSeatId) == m;
        r.position = rows.value(m, -1);
        out.append(r);
    }
    return out;
}

QList<MemberKey> MemberStore::keysOf(const QList<MemberRecord>& records)
{
    QList<MemberKey> keys;
    keys.reserve(records.size());
    for (const MemberRecord& r : records)
        keys.append(r.key);
    return keys;
}

QList<MemberRecord> MemberStore::allRecords() const
{
    return records(m_list);
}

void MemberStore::put(const QList<MemberRecord>& records, bool withSeats)
{
    if (records.isEmpty())
        return;
    Batch batch(*this);
    QList<MemberRecord> ordered = records;
    // Ascending places make each insertion land right. With A, D listed and B at 1, C at 2 coming
    // back, B gives A, B, D and C gives A, B, C, D; C first would land after D.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const MemberRecord& a, const MemberRecord& b) { return a.position < b.position; });
    QSet<MemberKey> keys;
    QSet<int> ids;
    int highest = 0;
    QList<QPair<CMember*, const MemberRecord*>> placed;
    placed.reserve(ordered.size());
    for (const MemberRecord& r : qAsConst(ordered)) {
        if (r.key == 0 || keys.contains(r.key))
            continue;
        keys.insert(r.key);
        if (r.id != 0)
            ids.insert(r.id);
        highest = qMax(highest, r.id);
        CMember* m = member(r.key);
        if (!m) {
            m = new CMember(r.key, r.id);
            insertAt(r.position < 0 ? int(m_list.size()) : r.position, m);
            if (!withSeats)
                m->m_nSeatId = r.seated ? 0 : r.seatId;
        } else {
            noteBefore(m);
            m->m_nId = r.id;
        }
        m->m_strName = r.name;
        m->m_strPhotoName = r.photoName;
        m->m_strCareer = r.career;
        m->m_strOther = r.other;
        // Points into ordered, which must not change until the seat loops below are done.
        placed.append({m, &r});
    }
    // New IDs come after every ID brought back, and are nobody's.
    g_nMemberIdCounter = qMax(g_nMemberIdCounter, highest);
    QSet<int> taken;
    for (const CMember* m : qAsConst(m_list))
        taken.insert(m->m_nId);
    // With the counter at 9, a record bringing back ID 12 raises it to 12; a listed member outside
    // the records that also has 12 then gets 13, or the next number not taken.
    for (CMember* m : qAsConst(m_list)) {
        if (keys.contains(m->key()) || !ids.contains(m->m_nId))
            continue;
        noteBefore(m);
        while (g_nMemberIdCounter < std::numeric_limits<int>::max()) {
            ++g_nMemberIdCounter;
            if (!taken.contains(g_nMemberIdCounter))
                break;
        }
        m->m_nId = g_nMemberIdCounter;
        taken.insert(m->m_nId);
    }
    if (!withSeats)
        return;
    // Seats last: a member coming back may take its seat from one listed.
    for (const auto& [m, r] : qAsConst(placed)) {
        // Unbinds through the table first, because the next loop writes an unseated member's seat
        // id directly and would leave the table still naming it.
        if (!r->seated && bySeat(m->m_nSeatId) == m)
            link(m->m_nSeatId, nullptr);
    }
    for (const auto& [m, r] : qAsConst(placed)) {
        if (r->seated && inSeatRange(r->seatId))
            link(r->seatId, m);
        else
            m->m_nSeatId = r->seatId;
    }
}

void MemberStore::beginBatch()
{
    ++m_nBatch;
}

void MemberStore::endBatch()
{
    if (--m_nBatch > 0)
        return;
    m_nBatch = 0;
    flush();
}

void MemberStore::setLoading(bool loading)
{
    m_bLoading = loading;
    if (!loading)
        emit si_seatsLoaded();
}

void MemberStore::flush()
{
    if (m_wasListed.isEmpty())
        return;
    // Moved out before any signal, so a slot that changes the store starts notes of its own.
    const QHash<MemberKey, bool> touched = std::move(m_wasListed);
    m_wasListed.clear();
    QList<MemberKey> inserted;
    QList<MemberKey> removed;
    QList<MemberKey> changed;
    for (auto it = touched.cbegin(); it != touched.cend(); ++it) {
        const bool listed = m_byKey.contains(it.key());
        // A member made and dropped within the batch was not listed before and is not now, so it
        // is reported nowhere.
        if (it.value() && !listed)
            removed.append(it.key());
    }
    // In list order, which is what the views show.
    for (CMember* m : qAsConst(m_list)) {
        const auto it = touched.constFind(m->key());
        if (it == touched.constEnd())
            continue;
        (it.value() ? changed : inserted).append(m->key());
    }
    // Removed members have no place in the list any more, and hash order is arbitrary; sorting by
    // key gives a steady order.
    std::sort(removed.begin(), removed.end());
    if (!removed.isEmpty())
        emit si_removed(removed);
    if (!inserted.isEmpty())
        emit si_inserted(inserted);
    if (!changed.isEmpty())
        emit si_changed(changed);
    if (!inserted.isEmpty() || !removed.isEmpty())
        emit si_listChanged();
}
