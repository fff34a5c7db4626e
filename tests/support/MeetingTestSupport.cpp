#include "MeetingTestSupport.h"

#include "app/Globals.h"
#include "host/CHost.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/RunButtonState.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"

#include <QSqlQuery>

namespace MeetingTest {

QSqlDatabase openDatabase(const QString& path, const QString& connection)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    db.open();
    return db;
}

void createMeetingTables(QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CSignResult (CSR_Time VCHAR, CSR_Title VCHAR, "
                          "CSR_AllSign INTEGER, CSR_Signed INTEGER)"));
    q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CSignDetail (CSD_Time VCHAR, CSD_Name VCHAR, "
                          "CSD_SignState INTEGER)"));
    q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CVoteResult (CVR_Time VCHAR, CVR_Title VCHAR, "
                          "CVR_VoteMode INTEGER, CVR_SceretVote INTEGER, CVR_AllVote INTEGER, CVR_Voted INTEGER, "
                          "CVR_MapKey1 VCHAR, CVR_Key1 INTEGER, CVR_MapKey2 VCHAR, CVR_Key2 INTEGER, "
                          "CVR_MapKey3 VCHAR, CVR_Key3 INTEGER, CVR_MapKey4 VCHAR, CVR_Key4 INTEGER, "
                          "CVR_MapKey5 VCHAR, CVR_Key5 INTEGER)"));
    q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CVoteDetail (CVD_Time VCHAR, CVD_VoteName VCHAR, "
                          "CVD_VoteKey INTEGER)"));
    q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CArrangeSign (SIGN_ID INTEGER PRIMARY KEY, SIGN_X INTEGER, "
                          "SIGN_Y INTEGER, SIGN_TYPE INTEGER, SIGN_NUM INTEGER, SIGN_JUMPVIEW VCHAR, "
                          "SIGN_SCENEID INTEGER, SIGN_Width DOUBLE, SIGN_Height DOUBLE)"));
    q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CArrangeVote (VOTE_ID INTEGER PRIMARY KEY, VOTE_X INTEGER, "
                          "VOTE_Y INTEGER, VOTE_TYPE INTEGER, VOTE_NUM INTEGER, VOTE_JUMPVIEW VCHAR, "
                          "VOTE_ITEMTYPE INTEGER, VOTE_SCENEID INTEGER, VOTE_Width DOUBLE, VOTE_Height DOUBLE)"));
}

void clearMembers()
{
    qDeleteAll(g_pMemberMgr->m_members);
    g_pMemberMgr->m_members.clear();
    for (CMember*& m : g_pMemberMgr->m_seatMembers)
        m = nullptr;
}

void addMember(int id, const QString& name, int seatId)
{
    auto* m = new CMember;
    m->m_nId = id;
    m->m_strName = name;
    m->m_nSeatId = seatId;
    g_pMemberMgr->m_members.append(m);
    if (seatId >= 1 && seatId <= 3999)
        g_pMemberMgr->m_seatMembers[seatId] = m;
}

void resetMeetingState()
{
    g_pSignOpt->reset();
    g_pSignOpt->running = false;
    g_pSignOpt->runState = 0;
    g_pVoteOpt->reset();
    g_pVoteOpt->running = false;
    g_pVoteOpt->runState = 0;
    g_pSignResults->clear();
    g_pVoteResults->clear();
    g_pHost->m_nSignInType = 0;
    g_pHost->m_nSignInSum = 1;
    g_pHost->m_nVoteType = 0;
    g_pHost->m_nVoteSum = 1;
    g_pHost->m_nVoteMode = 0;
    g_pHost->m_bSceretVote = false;
    g_pHost->m_bCheckinBeforeVote = false;
    g_nRunningButtonId = -1;
    g_pResultScene = nullptr;
    clearMembers();
}

}
