#include "meeting/CVoteOpt.h"

#include "app/Globals.h"
#include "host/CHost.h"
#include "meeting/CSignOpt.h"
#include "members/CMemberMgr.h"

CVoteOpt::CVoteOpt(QObject* parent)
    : QObject(parent)
    , running(false)
    , votedCount(0)
    , runState(0)
{
    for (int& c : keyCounts)
        c = 0;
}

int CVoteOpt::expectedCount() const
{
    const int type = g_pHost ? g_pHost->m_nVoteType : 0;
    if (type == 0)
        return g_pMemberMgr ? int(g_pMemberMgr->m_members.size()) : 0;
    if (type == 1)
        return g_pSignOpt ? g_pSignOpt->signedCount : 0;
    return g_pHost->m_nVoteSum;
}

int CVoteOpt::notVotedCount() const
{
    return qMax(0, expectedCount() - votedCount);
}

int CVoteOpt::voteKey(int) const { return 0; }

void CVoteOpt::reset()
{
}

void CVoteOpt::beginRecord()
{
}

void CVoteOpt::finishRecord()
{
}

void CVoteOpt::sl_addOneVote(int, EVoteResultKey)
{
}
