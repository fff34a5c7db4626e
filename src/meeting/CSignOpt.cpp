#include "meeting/CSignOpt.h"

#include "app/Globals.h"
#include "host/CHost.h"
#include "members/CMemberMgr.h"

CSignOpt::CSignOpt(QObject* parent)
    : QObject(parent)
    , signedCount(0)
    , running(false)
    , runState(0)
{
}

int CSignOpt::expectedCount() const
{
    if (g_pHost && g_pHost->m_nSignInType != 0)
        return g_pHost->m_nSignInSum;
    return g_pMemberMgr ? int(g_pMemberMgr->m_members.size()) : 0;
}

int CSignOpt::absentCount() const
{
    return qMax(0, expectedCount() - signedCount);
}

bool CSignOpt::isSigned(int) const { return false; }

void CSignOpt::reset()
{
}

void CSignOpt::beginRecord()
{
}

void CSignOpt::finishRecord()
{
}

void CSignOpt::sl_addOneSign(int)
{
}
