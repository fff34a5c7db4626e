#include "meeting/CVoteOpt.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/LiveTally.h"
#include "meeting/RunButtonState.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeScene.h"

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
    if (g_pHost)
        connect(g_pHost, &CHost::si_AddOneVote, this, &CVoteOpt::sl_addOneVote);
}

int CVoteOpt::expectedCount() const
{
    const int type = voteType();
    if (type == 0)
        return g_pMemberMgr ? int(g_pMemberMgr->m_members.size()) : 0;
    if (type == 1)
        return g_pSignOpt ? g_pSignOpt->signedCount : 0;
    return customNum();
}

int CVoteOpt::notVotedCount() const
{
    const int n = expectedCount() - votedCount;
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
    const int oldKey = seatKeys[nID];
    if (oldKey == 0) {
        if (votedCount >= expectedCount())
            return;
        ++votedCount;
    }
    if (nKey == oldKey)
        return;
    ++keyCounts[nKey - 1];
    if (oldKey >= 1 && oldKey <= 5)
        --keyCounts[oldKey - 1];
    seatKeys[nID] = nKey;
    LiveTally::showSeatChange(nID);
}

void CVoteOpt::reset()
{
    votedCount = 0;
    for (int& c : keyCounts)
        c = 0;
    for (int& k : seatKeys)
        k = 0;
}

void CVoteOpt::start(int nKind)
{
    reset();
    if (!g_pHost)
        return;
    if (nKind >= 1 && nKind <= 3)
        g_pHost->m_nVoteMode = nKind - 1;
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
    running = false;
}

void CVoteOpt::toggle(int nKind)
{
    if (running) {
        runState = 0;
        stop();
        if (g_pMainWindow)
            g_pMainWindow->switchSeatsToMicMode();
    } else {
        runState = 2;
        start(nKind);
        if (g_pMainWindow)
            g_pMainWindow->switchSeatsToVoteMode();
    }
}

void CVoteOpt::beginRecord()
{
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    auto* scene = qobject_cast<CArrangeScene*>(g_pResultScene);
    const QString title = scene ? scene->m_strName : QString();
    if (g_pVoteResults && g_pHost)
        g_pVoteResults->addRecord(title, time, g_pHost->m_nVoteMode, g_pHost->m_bSceretVote, expectedCount());
}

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
        if (!item || item->m_nType != ITEM_DYNAMICTEXT)
            continue;
        auto* text = static_cast<CArrangeDynamicText*>(item);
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
    if (g_pVoteResults) {
        const int type = voteType();
        const bool checkinFirst = g_pHost && g_pHost->m_bCheckinBeforeVote;
        const int limit = customNum();
        // The record keeps the anonymity it was started with; changing the
        // option during the run must not reveal or hide names afterwards.
        CVoteRecord* record = g_pVoteResults->current;
        const bool secret = record ? record->secret : (g_pHost && g_pHost->m_bSceretVote);
        const QString hidden = tr("Don't record Name");
        int listed = 0;
        for (int id = 0; id < 4000 && g_pMemberMgr; ++id) {
            CMember* member = g_pMemberMgr->memberBySeat(id);
            if (!member)
                continue;
            if (type != 0 && checkinFirst && !(g_pSignOpt && g_pSignOpt->isSigned(id)))
                continue;
            if (type == 2) {
                if (id < 1 || id > 3999 || seatKeys[id] == 0 || listed >= limit)
                    continue;
                ++listed;
            }
            g_pVoteResults->addName(secret ? hidden : member->m_strName, voteKey(id));
        }
        g_pVoteResults->setVotedCount(votedCount);
        if (g_pResultScene) {
            QString captions[5];
            bool set[5];
            keyCaptionsOf(g_pResultScene, captions, set);
            for (int key = 1; key <= 5; ++key) {
                if (set[key - 1])
                    g_pVoteResults->setKeyName(key, captions[key - 1]);
            }
        }
        for (int key = 1; key <= 5; ++key)
            g_pVoteResults->setKeyCount(key, keyCounts[key - 1]);
        g_pVoteResults->clearCurrent();
    }
    RunButtonState::runEnded(RunButtonState::VoteRun);
    Q_EMIT si_notifyUpdateTreeItem(currentView());
}
