/*
 * Keeps the live tally of a sign-in run: one flag per seat and a count capped at the expected
 * attendance. toggle() sends the start or stop to the host, whose reports come back through the
 * sl_ slots. beginRecord() opens a record in g_pSignResults, and finishRecord() fills it from a
 * snapshot of the tally and closes it. The counting options are read from g_pHost at each call, so
 * they can change in the middle of a run.
 */
#include "meeting/CSignOpt.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/HostStartedRun.h"
#include "meeting/LiveTally.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/RunButtonKind.h"
#include "meeting/RunButtonState.h"
#include "meeting/RunRecordStore.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"

#include <QDateTime>

CSignOpt::CSignOpt(QObject* parent)
    : QObject(parent)
    , signedCount(0)
    , running(false)
    , runState(0)
{
    for (unsigned char& f : signedFlags)
        f = 0;
}

int CSignOpt::expectedCount() const
{
    // Type 0 expects the whole member list; any other type expects the custom number.
    if (signType() != 0)
        return customNum();
    return g_pMemberMgr ? int(g_pMemberMgr->m_listMembers.size()) : 0;
}

int CSignOpt::absentCount() const
{
    const int n = expectedCount() - signedCount;
    // The expected number can drop below the count during a run: with 12 signed in and 10 expected
    // the result is 0, not -2.
    return n < 0 ? 0 : n;
}

bool CSignOpt::isSigned(int nSeatId) const
{
    // Seat numbers run from 1 to 3999. Index 0 of the 4000 flags belongs to no seat.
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
    // A seat that is already flagged is ignored, so repeated reports neither raise the count nor
    // reach noteUncounted() again.
    if (nID < 1 || nID > 3999 || signedFlags[nID])
        return;
    // When every member is expected, those who sign in are the members: a
    // unit whose seat holds no member would fill a member's place in the
    // count while the record lists no name for it.
    if (signType() == 0 && !(g_pMemberMgr && g_pMemberMgr->memberBySeat(nID)))
        return;
    // Capped at the expected count, but a new arrival never lowers the count,
    // also when the expected number was reduced during the run.
    if (signedCount < expectedCount())
        ++signedCount;
    else
        noteUncounted(nID);
    // Set for an uncounted arrival too. With 50 expected and 50 counted, the next seat leaves
    // signedCount at 50, raises m_nUncounted to 1 and still shows as signed in.
    signedFlags[nID] = 1;
    Q_EMIT si_seatChanged(nID);
}

QString CSignOpt::expectedBasis() const
{
    return signType() != 0 ? tr("the custom number") : tr("every member");
}

void CSignOpt::noteUncounted(int nID)
{
    // Needs no check for repeats, because sl_addOneSign() lets a seat through once per run.
    ++m_nUncounted;
    // Said once a run: the seats keep arriving, and the line says it for
    // all of them.
    if (m_bUncountedTold || !recordOpen())
        return;
    m_bUncountedTold = true;
    SceneNotices::tellOperator(tr("Seat %1 signed in but is not counted: the sign-in expects %2 (%3) and has "
                                  "counted %4. Arrivals beyond that are not counted in this run.")
                                   .arg(nID)
                                   .arg(expectedCount())
                                   .arg(expectedBasis())
                                   .arg(signedCount));
}

void CSignOpt::takeHostRun()
{
    HostStartedRun::takeOn(RunButtonKind::sign());
    Q_EMIT si_seatsShowRun(true);
}

void CSignOpt::sl_hostRunStarted()
{
    LiveTally::hostRunStarted(*this);
}

void CSignOpt::sl_hostRunStopped()
{
    LiveTally::hostRunStopped(*this);
}

// Leaves running and runState alone: toggle() sets runState before start() gets here, and
// beginRecord() still needs it for the title.
void CSignOpt::reset()
{
    for (unsigned char& f : signedFlags)
        f = 0;
    signedCount = 0;
    m_nUncounted = 0;
    m_bUncountedTold = false;
}

void CSignOpt::start(int nExpected)
{
    // Cleared before the host is told, so that arrivals of the new run are not wiped.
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
    // This method reads running but does not change it; runState alone is set here.
    const int expected = expectedCount();
    if (running) {
        runState = 0;
        stop();
        emit si_seatsShowRun(false);
    } else {
        runState = 2;
        start(expected);
        emit si_seatsShowRun(true);
    }
}

void CSignOpt::beginRecord()
{
    // Local time to the second, so two runs begun within one second get the same text.
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!g_pSignResults)
        return;
    // The expected count is fixed in the record as its due count here; later changes to the
    // options do not alter it.
    g_pSignResults->addRecord(HostStartedRun::recordTitle(runState), time, expectedCount());
    RunRecordStore::instance().runOpened(RecordKind::Sign);
}

bool CSignOpt::recordOpen() const
{
    return g_pSignResults && g_pSignResults->current;
}

SignTallyState CSignOpt::state() const
{
    SignTallyState tally;
    for (int id = 0; id < 4000; ++id)
        tally.signedFlags[id] = signedFlags[id];
    tally.signedCount = signedCount;
    tally.signType = signType();
    tally.customNum = customNum();
    return tally;
}

// Works from the tally passed in and not from the live members, so it can fill a record from any
// saved tally. The member list is the current one, walked in seat order; without it no names are
// added, but the count is still set.
void CSignOpt::fillRecord(CSignRecord& record, const SignTallyState& tally)
{
    const bool custom = tally.signType == 1;
    int listed = 0;
    for (int id = 0; id < 4000 && g_pMemberMgr; ++id) {
        CMember* member = g_pMemberMgr->memberBySeat(id);
        if (!member)
            continue;
        const bool isSigned = id >= 1 && tally.signedFlags[id] != 0;
        // With a custom number nobody is listed as absent, and the arrived names stop at that
        // number. If it is 2 and the members of seats 3, 5 and 9 signed in, seats 3 and 5 are
        // listed.
        if (custom) {
            if (!isSigned || listed >= tally.customNum)
                continue;
            ++listed;
        }
        (isSigned ? record.arrivedNames : record.absentNames).append(member->m_strName);
    }
    // Taken from the tally, as it can differ from the number of names: a seat without a member may
    // count under a custom number but has no name to list.
    record.signedCount = tally.signedCount;
}

void CSignOpt::finishRecord()
{
    if (g_pSignResults && g_pSignResults->current) {
        CSignRecord* record = g_pSignResults->current;
        if (signedCount == 0 && m_nUncounted > 0) {
            // Every arrival was beyond what the run expected: a record of
            // zeros would say nobody came.
            RunRecordStore::instance().runNotCounted(
                RecordKind::Sign, record->time,
                tr("The sign-in started at %1 was not counted: the host reported %n seat(s) signed in, but the "
                   "sign-in expected %2 (%3) and counted none of them. No result is stored for it; start the "
                   "sign-in again with counting settings that expect the hall.",
                   nullptr, m_nUncounted)
                    .arg(record->time)
                    .arg(expectedCount())
                    .arg(expectedBasis()));
        } else {
            fillRecord(*record, state());
            // This drops the mark of the open run, not the record, which the list owns; the
            // pointer is therefore still good for the next call.
            g_pSignResults->clearCurrent();
            // On disk at once: a crash from here on loses nothing of the run.
            RunRecordStore::instance().runStopped(RecordKind::Sign, record->time);
        }
    }
    // Done even when no record was open, so the buttons leave the running state in any case.
    RunButtonState::runEnded(RunButtonState::SignRun);
    Q_EMIT si_notifyUpdateTreeItem(currentView());
}
