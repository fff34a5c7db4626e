#include "members/CAction_ImportMembers.h"

#include "host/CUnitDataOpt.h"
#include "host/HostGlobals.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberGlobals.h"
#include "members/MemberPhotoCopies.h"
#include "members/MemberPhotos.h"
#include "members/MemberSeating.h"
#include "members/MemberSlices.h"
#include "platform/widgets/WorkProgress.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"
#include "scene/WindowHooks.h"
#include "tools/ActionRefresh.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int kSeats = CMemberMgr::kSeatTableSize;

CAction_ImportMembers::UnitTexts unitTextsOf(int id)
{
    return {g_pUnitDataOpt->name(id), g_pUnitDataOpt->career(id), g_pUnitDataOpt->other(id)};
}

}

// ---- Recorder ----

CAction_ImportMembers::Recorder::Recorder(bool unitTexts)
    : m_bUnitTexts(unitTexts && g_pUnitDataOpt)
{
    if (!g_pMemberMgr)
        return;
    const MemberStore& store = g_pMemberMgr->store();
    m_before = store.allRecords();
    m_beforeAt.reserve(m_before.size());
    for (int i = 0; i < m_before.size(); ++i)
        m_beforeAt.insert(m_before.at(i).key, i);
    m_nCounter = g_nMemberIdCounter;
    if (m_bUnitTexts) {
        m_units.reserve(size_t(kSeats));
        for (int id = 0; id < kSeats; ++id)
            m_units.push_back(unitTextsOf(id));
    }
}

CAction_ImportMembers::Recorder::~Recorder()
{
    // An import left half way is still one step: what went aside is kept
    // for its undo rather than lost with the recorder.
    if (!m_bFinished)
        finish(QStringLiteral("Import Members"));
}

void CAction_ImportMembers::Recorder::own(const std::function<void()>& work)
{
    if (!g_pMemberMgr) {
        work();
        return;
    }
    MemberStore::Journaling journaling(g_pMemberMgr->store(), &m_journal);
    work();
}

void CAction_ImportMembers::Recorder::ownInSlices(WorkProgress::Control& control, int count,
                                                  const std::function<void(int)>& each)
{
    control.inSlices(count, [&](int i) { own([&] { each(i); }); });
}

void CAction_ImportMembers::Recorder::takeAll()
{
    if (!g_pMemberMgr)
        return;
    // The list as a whole goes, as emptying it makes it go: its members'
    // records are here, and no other step may bring any of them back.
    CMemberAction::dropAll();
    own([] { g_pMemberMgr->store().clear(); });
    g_nMemberIdCounter = 1;
    m_bReplaced = true;
}

void CAction_ImportMembers::Recorder::takeAllPhotos()
{
    m_bAllPhotosTaken = true;
    QStringList files;
    QSet<QString> seen;
    PhotoFolder& folder = PhotoFolder::instance();
    for (const MemberRecord& r : qAsConst(m_before)) {
        const QString file = folder.findName(r.photoName);
        if (!file.isEmpty() && !seen.contains(file)) {
            seen.insert(file);
            files.append(file);
        }
    }
    const QList<PhotoFolder::Ticket> tickets = folder.setAside(files);
    for (int i = 0; i < files.size(); ++i)
        if (tickets.value(i))
            m_aside.append({files.at(i), tickets.at(i)});
}

QString CAction_ImportMembers::Recorder::photoOf(MemberKey key) const
{
    const auto given = m_newPhotos.constFind(key);
    if (given != m_newPhotos.constEnd())
        return *given;
    const int at = m_beforeAt.value(key, -1);
    return at >= 0 ? m_before.at(at).photoName : QString();
}

void CAction_ImportMembers::Recorder::notePhoto(const CMember* member, const QString& photoName)
{
    if (member)
        m_newPhotos.insert(member->key(), photoName);
}

bool CAction_ImportMembers::Recorder::sharedWithOthers(MemberKey key)
{
    if (!m_bUsersListed) {
        // The members listed when the recorder was made; a list taken whole
        // shares no photo any more.
        m_bUsersListed = true;
        if (!m_bReplaced)
            for (const MemberRecord& r : qAsConst(m_before)) {
                const QString photo = photoOf(r.key);
                if (!photo.isEmpty())
                    m_photoUsers[photo.toCaseFolded()].append(r.key);
            }
    }
    const QString folded = photoOf(key).toCaseFolded();
    const QList<MemberKey> users = m_photoUsers.value(folded);
    for (MemberKey other : users)
        if (other != key && photoOf(other).toCaseFolded() == folded)
            return true;
    return false;
}

PhotoFolder::Ticket CAction_ImportMembers::Recorder::setPhotoAside(const CMember* member)
{
    if (!member)
        return 0;
    const QString photo = photoOf(member->key());
    if (!MemberPhotos::isPlainPhotoName(photo))
        return 0;
    PhotoFolder& folder = PhotoFolder::instance();
    const QString file = folder.findName(photo);
    if (file.isEmpty() || sharedWithOthers(member->key()))
        return 0;
    const PhotoFolder::Ticket ticket = folder.setAside(file);
    if (ticket)
        m_aside.append({file, ticket});
    return ticket;
}

void CAction_ImportMembers::Recorder::bringBack(PhotoFolder::Ticket ticket)
{
    if (!ticket || !PhotoFolder::instance().putBack(ticket))
        return;
    for (int i = 0; i < m_aside.size(); ++i) {
        if (m_aside.at(i).second == ticket) {
            m_aside.removeAt(i);
            break;
        }
    }
}

bool CAction_ImportMembers::Recorder::place(MemberPhotoCopies& copies, int copy, QString& base)
{
    if (!copies.place(copy, base))
        return false;
    m_placed.append(base + QStringLiteral(".jpg"));
    return true;
}

CAction_ImportMembers* CAction_ImportMembers::Recorder::finish(const QString& text)
{
    if (m_bFinished)
        return nullptr;
    m_bFinished = true;
    if (!g_pMemberMgr)
        return nullptr;
    const MemberStore& store = g_pMemberMgr->store();
    std::unique_ptr<CAction_ImportMembers> step(new CAction_ImportMembers);

    const QList<MemberRecord> after = store.allRecords();
    QHash<MemberKey, int> afterAt;
    afterAt.reserve(after.size());
    for (int i = 0; i < after.size(); ++i)
        afterAt.insert(after.at(i).key, i);

    // Every member the import's own work changed, made or took away, with
    // its record on each side; and, for work that sets fields by hand, any
    // member whose fields differ. A member only a card read (or any other
    // change between the work's pieces) moved is not the import's.
    auto fieldsDiffer = [](const MemberRecord& a, const MemberRecord& b) {
        return a.id != b.id || a.name != b.name || a.photoName != b.photoName || a.career != b.career
            || a.other != b.other;
    };
    for (const MemberRecord& was : qAsConst(m_before)) {
        const int at = afterAt.value(was.key, -1);
        if (at >= 0 && !m_journal.members.contains(was.key) && !fieldsDiffer(after.at(at), was))
            continue;
        if (at >= 0 && after.at(at).sameMember(was))
            continue;
        Entry e;
        e.key = was.key;
        e.record[0] = was;
        e.listed[0] = true;
        if (at >= 0) {
            e.record[1] = after.at(at);
            e.listed[1] = true;
        }
        step->m_entries.append(e);
    }
    for (const MemberRecord& is : after) {
        if (m_beforeAt.contains(is.key))
            continue;
        Entry e;
        e.key = is.key;
        e.record[1] = is;
        e.listed[1] = true;
        step->m_entries.append(e);
    }
    // The seats the import's work set, each with the member it found there
    // and the one it left.
    for (auto it = m_journal.seats.cbegin(); it != m_journal.seats.cend(); ++it)
        if (it.value()[0] != it.value()[1])
            step->m_seats.insert(it.key(), it.value());

    // The files set aside show on the side before; the files the import
    // placed on the side after, in the photo folder now.
    for (const auto& [name, ticket] : qAsConst(m_aside))
        step->m_photos[0].append({name, ticket});
    for (const QString& name : qAsConst(m_placed))
        step->m_photos[1].append({name, 0});

    if (m_bUnitTexts && g_pUnitDataOpt) {
        for (int id = 0; id < kSeats && id < int(m_units.size()); ++id) {
            const UnitTexts is = unitTextsOf(id);
            if (is != m_units[size_t(id)])
                step->m_unitTexts.insert(id, {m_units[size_t(id)], is});
        }
    }
    step->m_counters = {m_nCounter, g_nMemberIdCounter};

    if (step->m_entries.isEmpty() && step->m_seats.isEmpty() && step->m_photos[0].isEmpty()
        && step->m_photos[1].isEmpty() && step->m_unitTexts.isEmpty())
        return nullptr;
    step->m_strText = text;
    CAction_ImportMembers* recorded = step.release();
    // The history owns the step from here on (or frees it when no page took
    // it).
    recorded->recordMemberAction();
    return recorded;
}

// ---- The step ----

CAction_ImportMembers::CAction_ImportMembers() = default;

CAction_ImportMembers::~CAction_ImportMembers()
{
    // Nothing can bring these files back now: the next save lets them go.
    QList<PhotoFolder::Ticket> held;
    for (const QList<PhotoFile>& side : m_photos)
        for (const PhotoFile& f : side)
            if (f.ticket)
                held.append(f.ticket);
    if (!held.isEmpty())
        PhotoFolder::instance().release(held);
}

QStringList CAction_ImportMembers::filesAside(int side) const
{
    QStringList names;
    for (const PhotoFile& f : m_photos[size_t(side)])
        if (f.ticket)
            names.append(f.name);
    return names;
}

void CAction_ImportMembers::redo()
{
    apply(1);
}

void CAction_ImportMembers::undo()
{
    apply(0);
}

bool CAction_ImportMembers::seat(MemberStore& store, int side, int seatId)
{
    const auto it = m_seats.constFind(seatId);
    if (it == m_seats.constEnd())
        return false;
    const MemberKey wanted = it.value()[size_t(side)];
    const MemberKey left = it.value()[size_t(1 - side)];
    const CMember* now = store.bySeat(seatId);
    // A member seated here since the step (a card read at the unit) keeps
    // the seat.
    if (now && now->key() != left && now->key() != wanted)
        return false;
    CMember* member = wanted ? store.member(wanted) : nullptr;
    // Nor does the step take back a member someone else has seated since,
    // on a seat the step never set.
    if (member && store.bySeat(member->m_nSeatId) == member && !m_seats.contains(member->m_nSeatId))
        return false;
    if (wanted && !member && !now)
        return false;
    if (now != member)
        store.link(seatId, member);
    return member != nullptr;
}

void CAction_ImportMembers::apply(int side)
{
    if (!g_pMemberMgr || side == m_nSide)
        return;
    const int other = 1 - side;
    MemberStore& store = g_pMemberMgr->store();
    PhotoFolder& folder = PhotoFolder::instance();

    // What changes, decided before anything does.
    QList<MemberKey> leaving;
    QList<MemberRecord> coming;
    for (const Entry& e : qAsConst(m_entries)) {
        if (e.listed[size_t(side)])
            coming.append(e.record[size_t(side)]);
        else if (e.listed[size_t(other)])
            leaving.append(e.key);
    }
    std::stable_sort(coming.begin(), coming.end(),
                     [](const MemberRecord& a, const MemberRecord& b) { return a.position < b.position; });
    const QList<CArrangeSeat*> shown = MemberSeating::seatItems(CTwtPersonInfo::meetingPages());
    const QList<int> seatIds = m_seats.keys();
    QList<PhotoFile>& going = m_photos[size_t(other)];
    QList<PhotoFile>& back = m_photos[size_t(side)];
    int unreturned = 0;
    int returned = 0;
    int seated = 0;

    const int photos = int(going.size() + back.size());
    const int members = int(leaving.size() + coming.size());
    WorkProgress::runToEnd(WindowHooks::window(), side == 0 ? tr("Undo") : tr("Redo"),
                           tr("Moving the photo files"), photos, [&](WorkProgress::Control& control) {
        // The side left gives its files up first, so that a name both sides
        // use is free for the side coming back. Beside the window: a hall of
        // photos is thousands of moves.
        QStringList names;
        QList<int> at;
        for (int i = 0; i < going.size(); ++i) {
            if (going.at(i).ticket == 0) {
                names.append(going.at(i).name);
                at.append(i);
            }
        }
        const QList<PhotoFolder::Ticket> tickets = folder.setAside(names);
        for (int i = 0; i < at.size(); ++i)
            going[at.at(i)].ticket = tickets.value(i);
        control.advance(int(names.size()));
        for (PhotoFile& f : back) {
            if (f.ticket && folder.putBack(f.ticket)) {
                f.ticket = 0;
                ++returned;
            } else if (f.ticket) {
                ++unreturned;
            }
            control.advance();
        }

        control.beginStage(tr("Changing the member list"), MemberSlices::chunksOf(int(leaving.size()))
                               + MemberSlices::chunksOf(int(coming.size())) + int(seatIds.size()));
        control.onWindowThread([&] {
            store.beginBatch();
            // The side's IDs are all below its counter: members listed since
            // that take one of them are given new ones above it.
            g_nMemberIdCounter = qMax(g_nMemberIdCounter, m_counters[size_t(side)]);
        });
        MemberSlices::takeInSlices(control, store, leaving);
        // The records bring the members' fields; the seats come after, from
        // what the import itself set.
        MemberSlices::putInSlices(control, store, coming, false);
        // Each seat tells the pages of its member: a hall of seats goes in
        // slices, too.
        control.inSlices(int(seatIds.size()), [&](int i) {
            if (seat(store, side, seatIds.at(i)))
                ++seated;
        });
        control.onWindowThread([&] {
            g_nMemberIdCounter = qMax(g_nMemberIdCounter, m_counters[size_t(side)]);
            if (g_pUnitDataOpt) {
                for (auto it = m_unitTexts.cbegin(); it != m_unitTexts.cend(); ++it) {
                    const UnitTexts& t = it.value()[size_t(side)];
                    g_pUnitDataOpt->setName(it.key(), t[0]);
                    g_pUnitDataOpt->setCareer(it.key(), t[1]);
                    g_pUnitDataOpt->setOther(it.key(), t[2]);
                }
            }
            store.endBatch();
        });
        control.beginStage(MemberPhotoCopies::seatingLabel(), int(shown.size()));
        control.inSlices(int(shown.size()), [&](int i) { MemberSeating::refreshSeat(shown.at(i)); });
    }, photos + members + int(shown.size()));
    m_nSide = side;
    repaintCurrentScene();

    const int count = store.count();
    QString told = m_strText + QStringLiteral(". ") + tr("The member list holds %n member(s).", nullptr, count);
    if (seated > 0)
        told += QLatin1Char(' ')
            + (side == 0 ? tr("%n seat(s) have the members they had before the import.", nullptr, seated)
                         : tr("%n seat(s) have the members the import seated.", nullptr, seated));
    if (returned > 0)
        told += QLatin1Char(' ') + tr("%n photo file(s) put back into the photo folder.", nullptr, returned);
    if (unreturned > 0)
        told += QLatin1Char(' ')
            + tr("%n photo file(s) could not be put back: a file of that name is in the photo folder.", nullptr, unreturned);
    m_strTold = told;
}

QString CAction_ImportMembers::toldAfter(bool) const
{
    return m_strTold.isEmpty() ? m_strText : m_strTold;
}
