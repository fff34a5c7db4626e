#include "members/CMemberMgr.h"

#include "members/CMember.h"

#include <QSqlQuery>
#include <QVariant>

CMemberMgr::CMemberMgr(QObject* parent)
    : QObject(parent)
    , m_bShowName(false)
{
    for (CMember*& m : m_seatMembers)
        m = nullptr;
}

CMemberMgr::~CMemberMgr()
{
    qDeleteAll(m_members);
}

CMember* CMemberMgr::memberBySeat(int seatId) const
{
    if (seatId < 1 || seatId > 3999)
        return nullptr;
    return m_seatMembers[seatId];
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
    if (!query || !query->exec(QStringLiteral("SELECT MB_ID, MB_Name, MB_Career, MB_PhotoName, MB_SeatID, MB_Other "
                                              "FROM CMember")))
        return;
    while (query->next()) {
        auto* m = new CMember;
        m->m_nId = query->value(0).toInt();
        m->m_strName = query->value(1).toString();
        m->m_strCareer = query->value(2).toString();
        m->m_strPhotoName = query->value(3).toString();
        m->m_nSeatId = query->value(4).toInt();
        m->m_strOther = query->value(5).toString();
        m_members.append(m);
        if (m->m_nSeatId >= 1 && m->m_nSeatId <= 3999)
            m_seatMembers[m->m_nSeatId] = m;
    }
    query->finish();
}

void CMemberMgr::clear()
{
    qDeleteAll(m_members);
    m_members.clear();
    for (CMember*& m : m_seatMembers)
        m = nullptr;
}

void CMemberMgr::linkMemberById(int seatId, int memberId)
{
    if (seatId < 1 || seatId > 3999)
        return;
    CMember* member = nullptr;
    for (CMember* m : m_members) {
        if (m && m->m_nId == memberId) {
            member = m;
            break;
        }
    }
    if (!member)
        return;
    if (CMember* previous = m_seatMembers[seatId])
        previous->m_nSeatId = 0;
    if (member->m_nSeatId >= 1 && member->m_nSeatId <= 3999 && m_seatMembers[member->m_nSeatId] == member)
        m_seatMembers[member->m_nSeatId] = nullptr;
    m_seatMembers[seatId] = member;
    member->m_nSeatId = seatId;
}
