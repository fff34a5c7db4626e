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
