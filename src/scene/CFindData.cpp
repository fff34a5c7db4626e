#include "scene/CFindData.h"

#include "app/Globals.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "members/CMemberMgr.h"

QStringList g_dynamicTypeNames;

CFindData::CFindData(QObject* parent)
    : QObject(parent)
{
}

int CFindData::findData(int kind) const
{
    switch (kind) {
    case 0:
        return g_pMemberMgr ? int(g_pMemberMgr->m_members.size()) : 0;
    case 1:
        return g_pSignOpt ? g_pSignOpt->expectedCount() : 0;
    case 2:
        return g_pSignOpt ? g_pSignOpt->signedCount : 0;
    case 3:
        return g_pSignOpt ? g_pSignOpt->absentCount() : 0;
    case 4:
        return g_pVoteOpt ? g_pVoteOpt->expectedCount() : 0;
    case 5:
        return g_pVoteOpt ? g_pVoteOpt->votedCount : 0;
    case 6:
        return g_pVoteOpt ? g_pVoteOpt->notVotedCount() : 0;
    default:
        break;
    }
    if (kind < 7 || kind > 19 || !g_pVoteOpt)
        return 0;
    // Vote (7..9), election (10..14) and rating (15..19) read the same five
    // key counters.
    int key;
    if (kind <= 9)
        key = kind - 7;
    else if (kind <= 14)
        key = kind - 10;
    else
        key = kind - 15;
    return g_pVoteOpt->keyCounts[key];
}

int CFindData::dueCount(int kind) const
{
    if (kind == 0)
        return findData(0);
    if (kind >= 1 && kind <= 3)
        return findData(1);
    if (kind >= 4 && kind <= 19)
        return findData(4);
    return 0;
}

int CFindData::largestDue(const QList<int>& kinds) const
{
    int largest = 0;
    for (int kind : kinds)
        largest = qMax(largest, dueCount(kind));
    return largest;
}

void CFindData::initTypeNames()
{
    // Built once at start-up; a repeated call rebuilds the list rather than
    // appending a second set of captions.
    g_dynamicTypeNames.clear();
    if (g_nLanguage == 0) {
        g_dynamicTypeNames << tr("与会总人数") << tr("应到人数") << tr("已到人数") << tr("未到人数")
                           << tr("应表决人数") << tr("已表决人数") << tr("未表决人数") << tr("赞成人数")
                           << tr("弃权人数") << tr("反对人数") << tr("候选人1") << tr("候选人2")
                           << tr("候选人3") << tr("候选人4") << tr("候选人5") << tr("--") << tr("-")
                           << tr("0") << tr("+") << tr("++");
    } else if (g_nLanguage == 1) {
        g_dynamicTypeNames << tr("Total Attendance") << tr("Due Attendance") << tr("Signed-in Attendance")
                           << tr("Absent Attendance") << tr("Due Voting Attendance") << tr("Voted Attendance")
                           << tr("Not Voted Attendance") << tr("Affirmative Vote") << tr("Abstention Vote")
                           << tr("Veto") << tr("candidate 1") << tr("candidate 2") << tr("candidate 3")
                           << tr("candidate 4") << tr("candidate 5") << tr("--") << tr("-") << tr("0")
                           << tr("+") << tr("++");
    }
}
