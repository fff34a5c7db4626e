#include "members/CMemberMgr.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "members/CMember.h"
#include "members/CMemberAction.h"
#include "members/MemberPhotos.h"
#include "platform/prompts/Prompts.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"

#include <QImage>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <limits>

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

namespace {

bool inSeatRange(int seatId)
{
    return seatId >= 1 && seatId < CMemberMgr::kSeatTableSize;
}

// Stored IDs: integers 0 .. 2^31 - 2, so that the next ID still fits an int.
constexpr qint64 kMaxStoredId = qint64(std::numeric_limits<int>::max()) - 1;

bool storedId(const QVariant& value, int& id)
{
    if (value.isNull()) {
        id = 0;
        return true;
    }
    qint64 v = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        bool ok = false;
        v = value.toLongLong(&ok);
        if (!ok)
            return false;
        break;
    }
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (!std::isfinite(d) || std::floor(d) != d || d < 0 || d > double(kMaxStoredId))
            return false;
        v = qint64(d);
        break;
    }
    case QMetaType::QString: {
        bool ok = false;
        v = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            return false;
        break;
    }
    default:
        return false;
    }
    if (v < 0 || v > kMaxStoredId)
        return false;
    id = int(v);
    return true;
}

}

CMemberMgr::CMemberMgr(QObject* parent)
    : QObject(parent)
    , m_bShowName(false)
{
    for (CMember*& m : m_seatMembers)
        m = nullptr;
}

CMemberMgr::~CMemberMgr() = default;

CMember* CMemberMgr::memberBySeat(int seatId) const
{
    if (!inSeatRange(seatId))
        return nullptr;
    return m_seatMembers[seatId];
}

void CMemberMgr::linkMember(int seatId, CMember* member)
{
    if (!inSeatRange(seatId))
        return;
    if (CMember* occupant = m_seatMembers[seatId])
        occupant->m_nSeatId = 0;
    if (member) {
        // The member leaves the seat it holds; a seat id the table does not
        // give to this member (a stale id from a spreadsheet) evicts nobody.
        const int previous = member->m_nSeatId;
        if (inSeatRange(previous) && m_seatMembers[previous] == member)
            linkMember(previous, nullptr);
        member->m_nSeatId = seatId;
    }
    m_seatMembers[seatId] = member;
    if (!m_bLoading)
        emit si_seatMemberChanged(seatId);
}

CMember* CMemberMgr::memberById(int id) const
{
    if (id == 0)
        return nullptr;
    for (CMember* m : m_members)
        if (m && m->m_nId == id)
            return m;
    return nullptr;
}

void CMemberMgr::linkMemberById(int seatId, int memberId)
{
    if (!inSeatRange(seatId))
        return;
    if (CMember* member = memberById(memberId))
        linkMember(seatId, member);
}

CMember* CMemberMgr::memberAt(int row) const
{
    if (row < 0 || row >= m_members.size())
        return nullptr;
    return m_members.at(row);
}

CMember* CMemberMgr::createMember()
{
    auto* member = new CMember(nullptr);
    m_members.append(member);
    return member;
}

void CMemberMgr::appendMembers(const QList<CMember*>& members)
{
    for (CMember* m : members)
        if (m)
            m_members.append(m);
    emit si_membersChanged();
}

void CMemberMgr::removeMembers(const QList<CMember*>& members)
{
    for (CMember* m : members)
        if (m)
            m_members.removeOne(m);
    emit si_membersChanged();
}

void CMemberMgr::clear(PhotoFiles photos)
{
    QSet<CMember*> doomed = CMemberAction::dropAll();
    for (CMember* m : qAsConst(m_members))
        if (m)
            doomed.insert(m);
    m_members.clear();
    for (CMember*& m : m_seatMembers)
        m = nullptr;
    for (CMember* m : qAsConst(doomed)) {
        m->m_bKeepPhotoFile = photos == PhotoFiles::Keep;
        delete m;
    }
    g_nMemberIdCounter = 1;
    emit si_membersChanged();
}

void CMemberMgr::saveAll(QSqlQuery* query)
{
    if (!query)
        return;
    // One prepared statement for every row: a meeting may have thousands.
    query->prepare(QStringLiteral("INSERT OR REPLACE INTO CMember (MB_ID, MB_Name, MB_Career, MB_PhotoName, "
                                  "MB_SeatID, MB_Other) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const CMember* m : qAsConst(m_members)) {
        query->bindValue(0, m->m_nId);
        query->bindValue(1, m->m_strName);
        query->bindValue(2, m->m_strCareer);
        query->bindValue(3, m->m_strPhotoName);
        query->bindValue(4, m->m_nSeatId);
        query->bindValue(5, m->m_strOther);
        if (!query->exec())
            return; // the error stays on the query for the caller to see
    }
}

void CMemberMgr::loadAll(QSqlQuery* query)
{
    if (!query || !query->exec(QStringLiteral("SELECT MB_ID,MB_Name,MB_Career,MB_PhotoName,MB_SeatID,MB_Other "
                                              "FROM CMember")))
        return;
    // A whole meeting of bindings: the seats repaint once at the end, and
    // each builds its tooltip when the pointer first comes over it rather
    // than all of them now, each with a look for its member's photo file.
    m_bLoading = true;
    while (query->next()) {
        int id = 0;
        int seatId = 0;
        if (!storedId(query->value(0), id) || !storedId(query->value(4), seatId)) {
            qCWarning(lcDatabase) << "CMember row skipped: ID" << query->value(0) << "seat" << query->value(4)
                                  << "is not a whole number from 0 to" << kMaxStoredId;
            continue;
        }
        auto* m = new CMember(nullptr);
        m->m_nId = id;
        m->m_strName = query->value(1).toString();
        m->m_strCareer = query->value(2).toString();
        m->m_strPhotoName = query->value(3).toString();
        m->m_strOther = query->value(5).toString();
        linkMember(seatId, m);
        g_nMemberIdCounter = qMax(g_nMemberIdCounter, id);
        m_members.append(m);
    }
    m_bLoading = false;
    query->finish();
    emit si_seatMembersLoaded();
}

int CMemberMgr::importPhotos(QList<CMember*>& added)
{
    const QStringList paths = Prompts::openFiles(
        nullptr, tr("Import Personal Picture"), QStringLiteral("./"),
        tr("All Supported Files (*.bmp *.jpg *.png *.gif);;")
            + tr("BMP Files (*.bmp);;PNG Files (*.png);;JPG Files (*.jpg);;GIF Files (*.gif)"));
    for (const QString& path : paths) {
        QString base;
        if (!MemberPhotos::copyPicture(path, &base)) {
            Prompts::warning(g_pMainWindow, QString(),
                                   path + tr("\nImage formats and file extension does not match the format can not be imported!"));
            continue;
        }
        CMember* member = createMember();
        member->m_strName = base;
        member->m_strPhotoName = base + QStringLiteral(".JPG");
        member->m_strCareer.clear();
        added.append(member);
    }
    return int(paths.size());
}
