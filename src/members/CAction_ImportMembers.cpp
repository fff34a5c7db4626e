#include "members/CAction_ImportMembers.h"

#include "host/CUnitDataOpt.h"
#include "host/HostGlobals.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberGlobals.h"
#include "members/MemberPhotos.h"
#include "members/MemberSeating.h"
#include "members/PhotoStash.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"
#include "tools/ActionRefresh.h"

#include <QCoreApplication>
#include <QDir>

#include <limits>

namespace {

constexpr int kSeats = CMemberMgr::kSeatTableSize;

CAction_ImportMembers::Fields fieldsOf(const CMember* m)
{
    CAction_ImportMembers::Fields f;
    f.name = m->m_strName;
    f.career = m->m_strCareer;
    f.photo = m->m_strPhotoName;
    f.other = m->m_strOther;
    f.seatId = m->m_nSeatId;
    return f;
}

void setFields(CMember* m, const CAction_ImportMembers::Fields& f)
{
    m->m_strName = f.name;
    m->m_strCareer = f.career;
    m->m_strPhotoName = f.photo;
    m->m_strOther = f.other;
    m->m_nSeatId = f.seatId;
}

CAction_ImportMembers::UnitTexts unitTextsOf(int id)
{
    return {g_pUnitDataOpt->name(id), g_pUnitDataOpt->career(id), g_pUnitDataOpt->other(id)};
}

}

// ---- Recorder ----

CAction_ImportMembers::Recorder::Recorder(bool unitTexts)
    : m_seats(size_t(kSeats), nullptr)
    , m_bUnitTexts(unitTexts && g_pUnitDataOpt)
{
    if (!g_pMemberMgr)
        return;
    m_before = g_pMemberMgr->m_members;
    m_fields.reserve(m_before.size());
    for (CMember* m : qAsConst(m_before))
        m_fields.insert(m, fieldsOf(m));
    for (int s = 1; s < kSeats; ++s)
        m_seats[size_t(s)] = g_pMemberMgr->m_seatMembers[s];
    m_nCounter = g_nMemberIdCounter;
    m_index = PhotoFolderIndex::read(g_strPhotoDir);
    m_files = m_index.names();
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

void CAction_ImportMembers::Recorder::takeAll()
{
    if (!g_pMemberMgr)
        return;
    CMemberMgr& mgr = *g_pMemberMgr;
    // Every seat is freed at once, as emptying the list frees them: the
    // import repaints the pages' seats once when it is done.
    for (int s = 1; s < kSeats; ++s) {
        if (CMember* seated = mgr.m_seatMembers[s]) {
            seated->m_nSeatId = 0;
            mgr.m_seatMembers[s] = nullptr;
        }
    }
    const QList<CMember*> going = mgr.m_members;
    if (!m_bAllPhotosTaken) {
        for (CMember* m : going) {
            const QString fileName = photoFileOf(m);
            if (!fileName.isEmpty())
                takeAside(fileName);
        }
    }
    mgr.removeMembers(going);
    // Members only dropped steps could bring back are gone for good, as
    // when the list is emptied; those that go now stay with this step.
    const QSet<CMember*> kept(going.cbegin(), going.cend());
    const QSet<CMember*> held = CMemberAction::dropAll();
    for (CMember* m : held) {
        if (kept.contains(m))
            continue;
        for (CMember*& seated : m_seats)
            if (seated == m)
                seated = nullptr;
        m_fields.remove(m);
        delete m;
    }
    g_nMemberIdCounter = 1;
    m_bReplaced = true;
}

void CAction_ImportMembers::Recorder::takeAllPhotos()
{
    // Before takeAll: the members it deletes, which only dropped steps held,
    // take photo files of their names with them, and these must be aside
    // by then.
    m_bAllPhotosTaken = true;
    for (const CMember* m : qAsConst(m_before)) {
        const QString fileName = photoFileOf(m);
        if (!fileName.isEmpty())
            takeAside(fileName);
    }
}

QString CAction_ImportMembers::Recorder::photoOf(const CMember* member) const
{
    const auto given = m_newPhotos.constFind(member);
    if (given != m_newPhotos.constEnd())
        return *given;
    const auto kept = m_fields.constFind(const_cast<CMember*>(member));
    return kept != m_fields.constEnd() ? kept->photo : member->m_strPhotoName;
}

void CAction_ImportMembers::Recorder::notePhoto(const CMember* member, const QString& photoName)
{
    if (member)
        m_newPhotos.insert(member, photoName);
}

bool CAction_ImportMembers::Recorder::sharedWithOthers(const CMember* member)
{
    if (!g_pMemberMgr)
        return false;
    if (!m_bUsersListed) {
        // The members listed when the recorder was made, as it made its
        // copy of them; a list taken whole shares no photo any more.
        m_bUsersListed = true;
        if (!m_bReplaced)
            for (const CMember* m : qAsConst(m_before)) {
                const QString photo = photoOf(m);
                if (!photo.isEmpty())
                    m_photoUsers[photo.toCaseFolded()].append(m);
            }
    }
    const QString key = photoOf(member).toCaseFolded();
    const QList<const CMember*> users = m_photoUsers.value(key);
    for (const CMember* other : users)
        if (other != member && photoOf(other).toCaseFolded() == key)
            return true;
    return false;
}

QString CAction_ImportMembers::Recorder::photoFileOf(const CMember* member) const
{
    // Looked up in the listing, not in the folder, which this import keeps
    // changing: a hall of members costs one listing.
    if (!member || g_strPhotoDir.isEmpty())
        return QString();
    const QString photo = photoOf(member);
    if (!MemberPhotos::isPlainPhotoName(photo))
        return QString();
    return m_index.find(photo);
}

QString CAction_ImportMembers::Recorder::setPhotoAside(const CMember* member)
{
    const QString fileName = photoFileOf(member);
    if (fileName.isEmpty() || sharedWithOthers(member))
        return QString();
    return takeAside(fileName) ? fileName : QString();
}

bool CAction_ImportMembers::Recorder::takeAside(const QString& fileName)
{
    if (m_asideSet.contains(fileName))
        return false;
    if (!m_pStash)
        m_pStash = std::make_unique<PhotoStash>();
    if (!m_pStash->takeOut(0, fileName))
        return false;
    m_aside.append(fileName);
    m_asideSet.insert(fileName);
    m_index.remove(fileName);
    return true;
}

void CAction_ImportMembers::Recorder::bringBack(const QString& fileName)
{
    if (fileName.isEmpty() || !m_asideSet.contains(fileName) || !m_pStash || !m_pStash->putBack(0, fileName))
        return;
    m_aside.removeOne(fileName);
    m_asideSet.remove(fileName);
    m_index.add(fileName);
}

CAction_ImportMembers* CAction_ImportMembers::Recorder::finish(const QString& text)
{
    if (m_bFinished)
        return nullptr;
    m_bFinished = true;
    if (!g_pMemberMgr)
        return nullptr;
    const CMemberMgr& mgr = *g_pMemberMgr;
    std::unique_ptr<CAction_ImportMembers> step(new CAction_ImportMembers);

    QHash<CMember*, int> before;
    before.reserve(m_before.size());
    for (int i = 0; i < m_before.size(); ++i)
        before.insert(m_before.at(i), i);
    QHash<CMember*, int> after;
    after.reserve(mgr.m_members.size());
    for (int i = 0; i < mgr.m_members.size(); ++i)
        after.insert(mgr.m_members.at(i), i);

    QSet<CMember*> involved;
    QList<CMember*> order;
    involved.reserve(mgr.m_members.size() + m_before.size());
    order.reserve(mgr.m_members.size() + m_before.size());
    auto involve = [&](CMember* m) {
        if (m && !involved.contains(m)) {
            involved.insert(m);
            order.append(m);
        }
    };
    for (CMember* m : qAsConst(m_before))
        if (m_fields.contains(m) && (!after.contains(m) || fieldsOf(m) != m_fields.value(m)))
            involve(m);
    for (CMember* m : mgr.m_members)
        if (!before.contains(m))
            involve(m);
    for (int s = 1; s < kSeats; ++s) {
        CMember* was = m_seats[size_t(s)];
        CMember* is = mgr.m_seatMembers[s];
        if (was == is)
            continue;
        step->m_seats.insert(s, {was, is});
        involve(was);
        involve(is);
    }
    step->m_entries.reserve(order.size());
    for (CMember* m : qAsConst(order)) {
        Entry e;
        e.member = m;
        e.fields[1] = fieldsOf(m);
        e.fields[0] = m_fields.value(m, e.fields[1]);
        e.position[0] = before.value(m, -1);
        e.position[1] = after.value(m, -1);
        step->m_entries.append(e);
    }

    // The files the import wrote: all that are there now and were not there
    // untouched before. The index knows the folder as the import left it:
    // listing a hall's photos again would keep the window waiting.
    QSet<QString> untouched = m_files;
    untouched.subtract(m_asideSet);
    QStringList written;
    for (const QString& f : m_index.names())
        if (!untouched.contains(f))
            written.append(f);
    written.sort();
    step->m_photoFiles[0] = m_aside;
    step->m_photoFiles[1] = written;
    if (!written.isEmpty() && !m_pStash)
        m_pStash = std::make_unique<PhotoStash>();

    if (m_bUnitTexts && g_pUnitDataOpt) {
        for (int id = 0; id < kSeats && id < int(m_units.size()); ++id) {
            const UnitTexts is = unitTextsOf(id);
            if (is != m_units[size_t(id)])
                step->m_unitTexts.insert(id, {m_units[size_t(id)], is});
        }
    }
    step->m_counters = {m_nCounter, g_nMemberIdCounter};
    step->m_bRenumbered = m_bReplaced;

    if (step->m_entries.isEmpty() && step->m_seats.isEmpty() && m_aside.isEmpty() && written.isEmpty()
        && step->m_unitTexts.isEmpty())
        return nullptr;
    step->m_pStash = std::move(m_pStash);
    step->m_strText = text;
    CAction_ImportMembers* recorded = step.release();
    // The history owns the step from here on (or frees it when no page took
    // it).
    recorded->recordMemberAction(order);
    return recorded;
}

// ---- The step ----

CAction_ImportMembers::CAction_ImportMembers() = default;

CAction_ImportMembers::~CAction_ImportMembers()
{
    // A member this step keeps out of the list has its photo file in the
    // stash, not in the photo folder, where a file of the same name may be
    // another member's: freeing the member must not remove that one.
    if (!g_pMemberMgr)
        return;
    const QSet<CMember*> listed(g_pMemberMgr->m_members.cbegin(), g_pMemberMgr->m_members.cend());
    for (const Entry& e : qAsConst(m_entries))
        if (!listed.contains(e.member))
            e.member->m_bKeepPhotoFile = true;
}

QString CAction_ImportMembers::keptFolder() const
{
    return m_pStash ? m_pStash->folder() : QString();
}

void CAction_ImportMembers::redo()
{
    apply(1);
}

void CAction_ImportMembers::undo()
{
    apply(0);
}

void CAction_ImportMembers::apply(int side)
{
    if (!g_pMemberMgr || side == m_nSide)
        return;
    const int other = 1 - side;
    CMemberMgr& mgr = *g_pMemberMgr;

    // The side left gives its files up first, so that a name both sides
    // use is free for the side coming back.
    int unreturned = 0;
    if (m_pStash) {
        for (const QString& f : qAsConst(m_photoFiles[size_t(other)]))
            m_pStash->takeOut(other, f);
        for (const QString& f : qAsConst(m_photoFiles[size_t(side)]))
            if (!m_pStash->putBack(side, f))
                ++unreturned;
    }

    // Each seat the import changed is freed, then given its member back.
    for (auto it = m_seats.cbegin(); it != m_seats.cend(); ++it)
        if (mgr.memberBySeat(it.key()))
            mgr.linkMember(it.key(), nullptr);
    QList<CMember*> leaving;
    QList<QPair<int, CMember*>> coming;
    for (const Entry& e : qAsConst(m_entries)) {
        CMember* m = e.member;
        // A member that sits where this side does not put it leaves that
        // seat, so the seat table never names it twice.
        const int now = m->m_nSeatId;
        if (now != e.fields[size_t(side)].seatId && mgr.memberBySeat(now) == m)
            mgr.linkMember(now, nullptr);
        if (e.position[size_t(side)] < 0 && e.position[size_t(other)] >= 0)
            leaving.append(m);
        else if (e.position[size_t(side)] >= 0 && e.position[size_t(other)] < 0)
            coming.append({e.position[size_t(side)], m});
    }
    if (!leaving.isEmpty())
        mgr.removeMembers(leaving);
    for (const Entry& e : qAsConst(m_entries)) {
        setFields(e.member, e.fields[size_t(side)]);
        // Listed again, the member owns its photo file in the folder again.
        if (e.position[size_t(side)] >= 0)
            e.member->m_bKeepPhotoFile = false;
    }
    for (auto it = m_seats.cbegin(); it != m_seats.cend(); ++it)
        if (CMember* m = it.value()[size_t(side)])
            mgr.linkMember(it.key(), m);
    if (!coming.isEmpty())
        mgr.insertMembers(coming);

    g_nMemberIdCounter = qMax(g_nMemberIdCounter, m_counters[size_t(side)]);
    if (m_bRenumbered && !coming.isEmpty())
        giveOthersFreshIds(side);

    if (g_pUnitDataOpt) {
        for (auto it = m_unitTexts.cbegin(); it != m_unitTexts.cend(); ++it) {
            const UnitTexts& t = it.value()[size_t(side)];
            g_pUnitDataOpt->setName(it.key(), t[0]);
            g_pUnitDataOpt->setCareer(it.key(), t[1]);
            g_pUnitDataOpt->setOther(it.key(), t[2]);
        }
    }
    m_nSide = side;

    MemberSeating::refreshSeats(CTwtPersonInfo::meetingPages());
    repaintCurrentScene();

    const int count = int(mgr.m_members.size());
    QString told = (side == 0 ? QCoreApplication::translate("CAction_ImportMembers", "Undone: %1.")
                              : QCoreApplication::translate("CAction_ImportMembers", "Redone: %1."))
                       .arg(m_strText);
    told += QLatin1Char(' ')
        + QCoreApplication::translate("CAction_ImportMembers", "The member list holds %n member(s).", nullptr, count);
    const int files = int(m_photoFiles[size_t(side)].size()) - unreturned;
    if (files > 0)
        told += QLatin1Char(' ')
            + QCoreApplication::translate("CAction_ImportMembers", "%n photo file(s) put back into the photo folder.",
                                          nullptr, files);
    if (unreturned > 0)
        told += QLatin1Char(' ')
            + QCoreApplication::translate(
                "CAction_ImportMembers",
                "%n photo file(s) could not be put back: a file of that name is in the photo folder.", nullptr,
                unreturned);
    SceneNotices::tellOperator(told);
}

void CAction_ImportMembers::giveOthersFreshIds(int side)
{
    // The import started IDs again, so its two sides share IDs. A member
    // that came onto the list since and carries an ID of the side coming
    // back gets a new one: two members with one ID would share one stored
    // row and one member card.
    QSet<int> ids;
    QSet<const CMember*> mine;
    for (const Entry& e : qAsConst(m_entries)) {
        mine.insert(e.member);
        if (e.position[size_t(side)] >= 0)
            ids.insert(e.member->m_nId);
    }
    for (CMember* m : qAsConst(g_pMemberMgr->m_members)) {
        if (mine.contains(m) || !ids.contains(m->m_nId))
            continue;
        if (g_nMemberIdCounter < std::numeric_limits<int>::max())
            ++g_nMemberIdCounter;
        m->m_nId = g_nMemberIdCounter;
    }
}
