#include "members/CMemberMgr.h"

#include "members/CMember.h"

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
