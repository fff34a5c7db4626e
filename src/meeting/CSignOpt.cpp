#include "meeting/CSignOpt.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/CSignRecordList.h"
#include "meeting/LiveTally.h"
#include "meeting/RunButtonState.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeScene.h"

#include <QDateTime>

CSignOpt::CSignOpt(QObject* parent)
    : QObject(parent)
    , signedCount(0)
    , running(false)
    , runState(0)
{
    for (unsigned char& f : signedFlags)
        f = 0;
    if (g_pHost)
        connect(g_pHost, &CHost::si_AddOneSign, this, &CSignOpt::sl_addOneSign);
}

int CSignOpt::expectedCount() const
{
    if (signType() != 0)
        return customNum();
    return g_pMemberMgr ? int(g_pMemberMgr->m_members.size()) : 0;
}

int CSignOpt::absentCount() const
{
    const int n = expectedCount() - signedCount;
    return n < 0 ? 0 : n;
}

bool CSignOpt::isSigned(int nSeatId) const
{
    if (nSeatId < 1 || nSeatId > 3999)
        return false;
    return signedFlags[nSeatId] != 0;
}

int CSignOpt::signType() const
{
    return g_pHost ? g_pHost->m_nSignInType : 0;
}

void CSignOpt::setSignType(int nType)
{
    if (g_pHost)
        g_pHost->m_nSignInType = nType;
}

int CSignOpt::customNum() const
{
    return g_pHost ? g_pHost->m_nSignInSum : 0;
}

void CSignOpt::setCustomNum(int nNum)
{
    if (g_pHost)
        g_pHost->m_nSignInSum = nNum;
}

void CSignOpt::sl_addOneSign(int nID)
{
    if (nID < 1 || nID > 3999 || signedFlags[nID])
        return;
    // Capped at the expected count, but a new arrival never lowers the count,
    // also when the expected number was reduced during the run.
    if (signedCount < expectedCount())
        ++signedCount;
    signedFlags[nID] = 1;
    LiveTally::showSeatChange(nID);
}

void CSignOpt::reset()
{
    for (unsigned char& f : signedFlags)
        f = 0;
    signedCount = 0;
}

void CSignOpt::start(int nExpected)
{
    reset();
    if (g_pHost)
        g_pHost->sendSignInStart(nExpected);
}

void CSignOpt::stop()
{
    if (g_pHost)
        g_pHost->sendSignInStop();
}

void CSignOpt::toggle()
{
    const int expected = expectedCount();
    if (running) {
        runState = 0;
        stop();
        if (g_pMainWindow)
            g_pMainWindow->switchSeatsToMicMode();
    } else {
        runState = 2;
        start(expected);
        if (g_pMainWindow)
            g_pMainWindow->switchSeatsToSignMode();
    }
}

static QString resultSceneName()
{
    auto* scene = qobject_cast<CArrangeScene*>(g_pResultScene);
    return scene ? scene->m_strName : QString();
}

void CSignOpt::beginRecord()
{
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (g_pSignResults)
        g_pSignResults->addRecord(resultSceneName(), time, expectedCount());
}

void CSignOpt::finishRecord()
{
    if (g_pSignResults) {
        const bool custom = signType() == 1;
        const int limit = customNum();
        int listed = 0;
        for (int id = 0; id < 4000 && g_pMemberMgr; ++id) {
            CMember* member = g_pMemberMgr->memberBySeat(id);
            if (!member)
                continue;
            if (custom) {
                if (!isSigned(id) || listed >= limit)
                    continue;
                ++listed;
            }
            g_pSignResults->addName(member->m_strName, isSigned(id));
        }
        g_pSignResults->setSignedCount(signedCount);
        g_pSignResults->clearCurrent();
    }
    RunButtonState::runEnded(RunButtonState::SignRun);
    Q_EMIT si_notifyUpdateTreeItem(currentView());
}
