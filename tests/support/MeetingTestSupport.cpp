/*
 * Sets up and drives the meeting part for tests: it creates the globals, feeds host bytes in, and
 * saves and reloads the project. initMeeting() has to run first, because the other functions,
 * apart from the two database helpers, use its globals without checking them. Bytes given to
 * hostSends() pass through g_pHost, whose signals carry the results to g_pSignOpt and g_pVoteOpt.
 * saveMeeting() and loadMeeting() work on the same project.db in the current project folder.
 */
#include "MeetingTestSupport.h"
#include "TestHelpers.h"

#include "HostTestSupport.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/MeetingCommands.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/RunButtonState.h"
#include "meeting/RunButtonStore.h"
#include "meeting/RunRecordStore.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "scene/CDatabaseProject.h"
#include "scene/SceneGlobals.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace MeetingTest {

QSqlDatabase openDatabase(const QString& path, const QString& connection)
{
    // Each open database needs its own connection name, as Qt replaces an existing connection of
    // the same name. A failed open is not reported here; the caller can see it from isOpen() on
    // the returned object.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    db.open();
    return db;
}

void createMeetingTables(QSqlDatabase& db)
{
    KelTest::createProjectTables(db, {QStringLiteral("CSignResult"), QStringLiteral("CSignDetail"),
                                      QStringLiteral("CVoteResult"), QStringLiteral("CVoteDetail"),
                                      QStringLiteral("CArrangeSign"), QStringLiteral("CArrangeVote")});
}

void resetMeetingState()
{
    // Returns the shared globals to one starting point, so a run in one test does not show in the
    // next. The objects themselves stay, which keeps the connections made by initMeeting() intact.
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
    // Only the pointer is dropped; the scene is not deleted here.
    g_pResultScene = nullptr;
    clearMembers();
}

void initMeeting(QTemporaryDir& programDir)
{
    // g_pSignOpt marks the set-up as done; a second pass would connect each signal twice and
    // deliver every report twice.
    if (g_pSignOpt)
        return;
    // g_pHost must exist once this returns, since the connections below use it.
    initMembers(programDir);
    g_pSignOpt = new CSignOpt(nullptr);
    g_pVoteOpt = new CVoteOpt(nullptr);
    g_pSignResults = new CSignRecordList;
    g_pVoteResults = new CVoteRecordList;
    // The run buttons the scene loads and adds without knowing them, and
    // the meeting's commands.
    registerRunButtonItems();
    registerMeetingCommands();
    // What the host reports reaches the tallies as the program connects it:
    // a run's start or stop directly, before anything repaints.
    QObject::connect(g_pHost, &CHost::si_AddOneSign, g_pSignOpt, &CSignOpt::sl_addOneSign);
    QObject::connect(g_pHost, &CHost::si_AddOneVote, g_pVoteOpt, &CVoteOpt::sl_addOneVote);
    QObject::connect(g_pHost, &CHost::si_signRunStarted, g_pSignOpt, &CSignOpt::sl_hostRunStarted,
                     Qt::DirectConnection);
    QObject::connect(g_pHost, &CHost::si_signRunStopped, g_pSignOpt, &CSignOpt::sl_hostRunStopped,
                     Qt::DirectConnection);
    QObject::connect(g_pHost, &CHost::si_voteRunStarted, g_pVoteOpt, &CVoteOpt::sl_hostRunStarted,
                     Qt::DirectConnection);
    QObject::connect(g_pHost, &CHost::si_voteRunStopped, g_pVoteOpt, &CVoteOpt::sl_hostRunStopped,
                     Qt::DirectConnection);
}

void hostSends(const QByteArray& bytes)
{
    // The buffer must take all the bytes. If it does not, QCOMPARE fails the test and leaves this
    // function before anything is parsed, though the caller runs on.
    QCOMPARE(g_pHost->appendReceived(bytes.constData(), int(bytes.size())), int(bytes.size()));
    g_pHost->parseReceived();
}

bool saveMeeting()
{
    // The file name is appended directly, so g_strProjectDir must end with a separator.
    CDatabaseProject db(g_strProjectDir + QStringLiteral("project.db"));
    if (!db.clearTables())
        return false;
    // No result is taken from this call, so the check() after it is what catches a failed write;
    // the two record lists report theirs directly.
    g_pMemberMgr->saveAll(db.query());
    if (!db.check(QStringLiteral("Writing the members")))
        return false;
    if (!g_pSignResults->saveAll(db.query()) || !g_pVoteResults->saveAll(db.query()))
        return false;
    if (!db.commit())
        return false;
    // Reached only after a successful commit, so the run record store is never told of a save that
    // failed halfway.
    RunRecordStore::instance().projectSaved();
    return true;
}

void loadMeeting()
{
    {
        CDatabaseProject db(g_strProjectDir + QStringLiteral("project.db"));
        g_pMemberMgr->loadAll(db.query());
        g_pSignResults->loadAll(db.query());
        g_pVoteResults->loadAll(db.query());
        db.commit();
    }
    // Runs after the block above has ended the database object and the saved results are in
    // memory.
    RunRecordStore::instance().recoverInterrupted();
}

}
