/*
 * Keeps the live tally of a vote, election or rating: the last key of each seat, a count per key
 * and the number of voters, capped at the expected count. toggle() drives the host, whose reports
 * arrive through the sl_ slots. beginRecord() opens a record in g_pVoteResults, and finishRecord()
 * fills it from a snapshot, adds the key captions of the result scene and closes it. Options come
 * from g_pHost at each call, and the sign-in tally supplies the expected number for vote type 1.
 */
#include "meeting/CVoteOpt.h"

#include "host/HostGlobals.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/HostStartedRun.h"
#include "meeting/LiveTally.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/RunButtonItem.h"
#include "meeting/RunButtonState.h"
#include "meeting/RunRecordStore.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeScene.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"

#include <QDateTime>

CVoteOpt::CVoteOpt(QObject* parent)
    : QObject(parent)
    , running(false)
    , votedCount(0)
    , runState(0)
{
    for (int& k : seatKeys)
        k = 0;
    for (int& c : keyCounts)
        c = 0;
}

int CVoteOpt::expectedCount() const
{
    const int type = voteType();
    if (type == 0)
        return g_pMemberMgr ? int(g_pMemberMgr->m_listMembers.size()) : 0;
    // Follows the live sign-in count, so the number of expected voters can still grow while the
    // vote runs.
    if (type == 1)
        return g_pSignOpt ? g_pSignOpt->signedCount : 0;
    return customNum();
}

int CVoteOpt::notVotedCount() const
{
    const int n = expectedCount() - votedCount;
    // Never below zero, even if the expected number was lowered after the keys were counted.
    return n < 0 ? 0 : n;
}

int CVoteOpt::voteKey(int nSeatId) const
{
    if (nSeatId < 1 || nSeatId > 3999)
        return 0;
    return seatKeys[nSeatId];
}

int CVoteOpt::keyCount(int nKey) const
{
    if (nKey < 1 || nKey > 5)
        return 0;
    // Keys are numbered from 1 but stored from 0: key 1 is keyCounts[0], key 5 is keyCounts[4].
    return keyCounts[nKey - 1];
}

int CVoteOpt::voteType() const
{
    return g_pHost ? g_pHost->m_nVoteType : 0;
}

void CVoteOpt::setVoteType(int nType)
{
    if (g_pHost)
        g_pHost->m_nVoteType = nType;
}

int CVoteOpt::customNum() const
{
    return g_pHost ? g_pHost->m_nVoteSum : 0;
}

void CVoteOpt::setCustomNum(int nNum)
{
    if (g_pHost)
        g_pHost->m_nVoteSum = nNum;
}

void CVoteOpt::sl_addOneVote(int nID, EVoteResultKey nKey)
{
    // Keys outside the keypad's 1..5 would count on no key while still
    // counting a voter; they are ignored.
    if (nID < 1 || nID > 3999 || nKey < 1 || nKey > 5)
        return;
    // When every member is due, the voters are the members: a unit whose
    // seat holds no member would take a member's place in the count, and
    // the record would list that member as not voted while the figures say
    // everyone voted.
    if (voteType() == 0 && !(g_pMemberMgr && g_pMemberMgr->memberBySeat(nID)))
        return;
    const int oldKey = seatKeys[nID];
    // Key 0 means the seat has no counted key yet. The cap applies to first keys alone, so a seat
    // that has voted can change its key even when the count is full.
    if (oldKey == 0) {
        if (votedCount >= expectedCount()) {
            noteUncounted(nID);
            // A refused seat keeps key 0 and is tried again at its next key press, which succeeds
            // if more voters are expected by then.
            return;
        }
        ++votedCount;
        // The seat was refused earlier and is counted now, so it must leave the uncounted ones or
        // it would stand in both figures.
        if (m_uncountedSeats[nID]) {
            m_uncountedSeats[nID] = 0;
            --m_nUncounted;
        }
    }
    // The same key again changes nothing and is not signalled.
    if (nKey == oldKey)
        return;
    // Moves the seat from its old key to the new one, which keeps the sum of keyCounts equal to
    // votedCount. If seat 7 changes from key 1 to key 3, keyCounts[0] drops by one, keyCounts[2]
    // rises by one and votedCount stays.
    ++keyCounts[nKey - 1];
    if (oldKey >= 1 && oldKey <= 5)
        --keyCounts[oldKey - 1];
    seatKeys[nID] = nKey;
    Q_EMIT si_seatChanged(nID);
}

QString CVoteOpt::expectedBasis() const
{
    switch (voteType()) {
    case 0: return tr("every member");
    case 1: return tr("those signed in");
    default: return tr("the custom number");
    }
}

QString CVoteOpt::runName()
{
    int mode = g_pHost ? g_pHost->m_nVoteMode : 0;
    // An open record's mode takes precedence, as the host option may have been changed since the
    // run began.
    if (g_pVoteResults && g_pVoteResults->current)
        mode = g_pVoteResults->current->mode;
    return RunButtonItem::runNameOf(HostStartedRun::kindOfVoteMode(mode));
}

void CVoteOpt::noteUncounted(int nID)
{
    // A refused seat gets no key, so sl_addOneVote() comes here at each further press. The flag
    // per seat keeps m_nUncounted a number of seats, not of presses.
    if (!m_uncountedSeats[nID]) {
        m_uncountedSeats[nID] = 1;
        ++m_nUncounted;
    }
    // Said once a run: the keys keep coming, and the line says it for all
    // of them.
    if (m_bUncountedTold || !recordOpen())
        return;
    m_bUncountedTold = true;
    SceneNotices::tellOperator(tr("The key of seat %1 is not counted: the %2 expects %3 voters (%4) and has "
                                  "counted %5. Further first keys are not counted in this run.")
                                   .arg(nID)
                                   .arg(runName())
                                   .arg(expectedCount())
                                   .arg(expectedBasis())
                                   .arg(votedCount));
}

void CVoteOpt::takeHostRun()
{
    HostStartedRun::takeOn(HostStartedRun::kindOfVoteMode(g_pHost ? g_pHost->m_nVoteMode : 0));
    Q_EMIT si_seatsShowRun(true);
}

void CVoteOpt::sl_hostRunStarted()
{
    LiveTally::hostRunStarted(*this);
}

void CVoteOpt::sl_hostRunStopped()
{
    LiveTally::hostRunStopped(*this);
}

// Clears the tally and the uncounted seats but not runState, which toggle() has already set for
// the record's title.
void CVoteOpt::reset()
{
    votedCount = 0;
    for (int& c : keyCounts)
        c = 0;
    for (int& k : seatKeys)
        k = 0;
    for (unsigned char& f : m_uncountedSeats)
        f = 0;
    m_nUncounted = 0;
    m_bUncountedTold = false;
}

void CVoteOpt::start(int nKind)
{
    reset();
    if (!g_pHost)
        return;
    // Kinds 1 to 3 become modes 0 to 2. Any other kind leaves the host's mode as it was.
    if (nKind >= 1 && nKind <= 3)
        g_pHost->m_nVoteMode = nKind - 1;
    // The options and the mode go out ahead of the start, so that the run begins with them.
    g_pHost->sendVoteOptions();
    g_pHost->sendVoteMode();
    g_pHost->sendVoteStart();
}

void CVoteOpt::stop()
{
    if (g_pHost) {
        g_pHost->sendVoteEnd();
        g_pHost->sendVoteStop();
    }
    // Cleared at once, without waiting for the host's report, and also when there is no host.
    running = false;
}

void CVoteOpt::toggle(int nKind)
{
    if (running) {
        runState = 0;
        stop();
        emit si_seatsShowRun(false);
    } else {
        runState = 2;
        // runState is set first because the record opened for this run takes its title from it.
        // running is not raised here.
        start(nKind);
        emit si_seatsShowRun(true);
    }
}

void CVoteOpt::beginRecord()
{
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const QString title = HostStartedRun::recordTitle(runState);
    // The mode and the secrecy are read from the host, so no record is opened without one.
    if (!g_pVoteResults || !g_pHost)
        return;
    // Mode, secrecy and expected count are fixed in the record now; later option changes leave
    // them as they are.
    g_pVoteResults->addRecord(title, time, g_pHost->m_nVoteMode, g_pHost->m_bSceretVote, expectedCount());
    RunRecordStore::instance().runOpened(RecordKind::Vote);
}

bool CVoteOpt::recordOpen() const
{
    return g_pVoteResults && g_pVoteResults->current;
}

// Copies the tally together with the options, so that fillRecord() depends on no live run. The
// sign-in flags go along because the option to check in before voting can leave out members who
// did not sign in.
VoteTallyState CVoteOpt::state() const
{
    VoteTallyState tally;
    for (int id = 0; id < 4000; ++id)
        tally.seatKeys[id] = seatKeys[id];
    tally.votedCount = votedCount;
    for (int k = 0; k < 5; ++k)
        tally.keyCounts[k] = keyCounts[k];
    tally.voteType = voteType();
    tally.customNum = customNum();
    tally.checkinFirst = g_pHost && g_pHost->m_bCheckinBeforeVote;
    if (g_pSignOpt) {
        for (int id = 0; id < 4000; ++id)
            tally.signedFlags[id] = g_pSignOpt->signedFlags[id];
    }
    return tally;
}

// Sorts the members into the record's name lists by key, in seat order, and then copies the
// figures. The names come from the current member list, the figures from the tally alone.
void CVoteOpt::fillRecord(CVoteRecord& record, const VoteTallyState& tally)
{
    const QString hidden = tr("Don't record Name");
    int listed = 0;
    for (int id = 0; id < 4000 && g_pMemberMgr; ++id) {
        CMember* member = g_pMemberMgr->memberBySeat(id);
        if (!member)
            continue;
        const bool isSigned = id >= 1 && tally.signedFlags[id] != 0;
        // Members who did not sign in are left out, except for vote type 0, where every member is
        // due and the missing ones have to appear.
        if (tally.voteType != 0 && tally.checkinFirst && !isSigned)
            continue;
        // A member at seat 0 has no keypad in the tally and counts as having given no key.
        const int key = id >= 1 ? tally.seatKeys[id] : 0;
        // With a custom number just the members with a key are listed, up to that number, and
        // nobody appears as not voted. If it is 2 and the members of seats 4, 6 and 8 voted, seats
        // 4 and 6 are listed.
        if (tally.voteType == 2) {
            if (id < 1 || key == 0 || listed >= tally.customNum)
                continue;
            ++listed;
        }
        // The record keeps the anonymity it was started with; changing the
        // option during the run must not reveal or hide names afterwards.
        if (QStringList* names = record.namesOfKey(key))
            names->append(record.secret ? hidden : member->m_strName);
    }
    // Not derived from the lists: under vote types 1 and 2 a seat without a member can count as a
    // voter but has no name to list.
    record.votedCount = tally.votedCount;
    record.keyCount1 = tally.keyCounts[0];
    record.keyCount2 = tally.keyCounts[1];
    record.keyCount3 = tally.keyCounts[2];
    record.keyCount4 = tally.keyCounts[3];
    record.keyCount5 = tally.keyCounts[4];
}

// Collects the key captions from the dynamic texts of a scene. set tells the caller which keys got
// one, so that an empty caption differs from none; when several texts serve one key, the last in
// the scene's item order wins.
void CVoteOpt::keyCaptionsOf(QGraphicsScene* scene, QString captions[5], bool set[5])
{
    for (int i = 0; i < 5; ++i)
        set[i] = false;
    if (!scene)
        return;
    auto put = [&](int key, const QString& text) {
        captions[key - 1] = text;
        set[key - 1] = true;
    };
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* gi : items) {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        // The type check is what allows the static_cast below.
        if (!item || item->m_nType != ITEM_DYNAMICTEXT)
            continue;
        auto* text = static_cast<CArrangeDynamicText*>(item);
        // The numbers form three runs that each start at key 1: 7 to 9 for three keys, 10 to 14
        // and 15 to 19 for five keys. Type 13, for example, is the fourth of its run and gives key
        // 4.
        switch (text->m_nDynamicType) {
        case 7: case 10: case 15: put(1, text->m_strText); break;
        case 8: case 11: case 16: put(2, text->m_strText); break;
        case 9: case 12: case 17: put(3, text->m_strText); break;
        case 13: case 18: put(4, text->m_strText); break;
        case 14: case 19: put(5, text->m_strText); break;
        default:
            put(1, tr("Agree"));
            put(2, tr("Give up"));
            put(3, tr("Disagree"));
            break;
        }
    }
}

void CVoteOpt::finishRecord()
{
    if (g_pVoteResults && g_pVoteResults->current && votedCount == 0 && m_nUncounted > 0) {
        // Every first key was beyond what the run expected: a record of
        // zeros would say nobody voted.
        const QString time = g_pVoteResults->current->time;
        RunRecordStore::instance().runNotCounted(
            RecordKind::Vote, time,
            tr("The %1 started at %2 was not counted: the host reported the keys of %n seat(s), but the %1 "
               "expected %3 voters (%4) and counted none of them. No result is stored for it; start the %1 again "
               "with counting settings that expect the hall.",
               nullptr, m_nUncounted)
                .arg(runName(), time)
                .arg(expectedCount())
                .arg(expectedBasis()));
    } else if (g_pVoteResults && g_pVoteResults->current) {
        CVoteRecord* record = g_pVoteResults->current;
        // Filled while the record is still marked as current; the key names below are set before
        // the mark goes, too.
        fillRecord(*record, state());
        if (g_pResultScene) {
            QString captions[5];
            bool set[5];
            keyCaptionsOf(g_pResultScene, captions, set);
            for (int key = 1; key <= 5; ++key) {
                // A key without a caption in the scene keeps the name the record already has.
                if (set[key - 1])
                    g_pVoteResults->setKeyName(key, captions[key - 1]);
            }
        }
        // From here current no longer leads to the record, so the pointer taken above is used for
        // its time.
        g_pVoteResults->clearCurrent();
        // On disk at once: a crash from here on loses nothing of the run.
        RunRecordStore::instance().runStopped(RecordKind::Vote, record->time);
    }
    // Reached with or without an open record, so the run buttons and the tree are brought up to
    // date either way.
    RunButtonState::runEnded(RunButtonState::VoteRun);
    Q_EMIT si_notifyUpdateTreeItem(currentView());
}
