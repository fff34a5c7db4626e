// What happens to a run's record between the host's reports and the disk:
// one record per run however often the host reports the start, the record in
// "project.db" as soon as the run stops (without a save, and without the
// package changing), the run journal that keeps an open run, and the record
// made from a journal that the program's end left behind.
#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/ProjectFiles.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include "app/CMem_OneProject.h"
#include "app/CZipFileMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/RunJournal.h"
#include "meeting/RunRecordStore.h"
#include "scene/CDatabaseProject.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

enum Kind { Sign, Vote, Election, Rating };

void hostSends(const QByteArray& bytes)
{
    QCOMPARE(g_pHost->appendReceived(bytes.constData(), int(bytes.size())), int(bytes.size()));
    g_pHost->parseReceived();
    QCOMPARE(g_pHost->m_nReadPos, g_pHost->m_nWritePos);
}

void hostReportsStart(Kind kind) { hostSends(KelTest::hex(kind == Sign ? "FE 03 02 00 FC" : "FE 02 02 00 FC")); }
void hostReportsStop(Kind kind) { hostSends(KelTest::hex(kind == Sign ? "FE 03 01 00 FC" : "FE 02 01 00 FC")); }

// A seat's sign-in, or its key in a vote, election or rating.
void seatReports(Kind kind, int seat, int key)
{
    hostSends(kind == Sign ? CTestHost::unitReport(0x03, seat, 3) : CTestHost::unitReport(0x12, seat, key));
}

using KelTest::fileBytes;
using KelTest::rowsOfFile;

const char* const kSignRows = "SELECT CSR_Time, CSR_Title, CSR_AllSign, CSR_Signed FROM CSignResult ORDER BY rowid";
const char* const kSignNames = "SELECT CSD_Time, CSD_Name, CSD_SignState FROM CSignDetail ORDER BY rowid";
const char* const kVoteRows = "SELECT CVR_Time, CVR_Title, CVR_VoteMode, CVR_SceretVote, CVR_AllVote, CVR_Voted, "
                              "CVR_Key1, CVR_Key2, CVR_Key3, CVR_Key4, CVR_Key5 FROM CVoteResult ORDER BY rowid";
const char* const kVoteNames = "SELECT CVD_Time, CVD_VoteName, CVD_VoteKey FROM CVoteDetail ORDER BY rowid";

}

class TestRunRecords : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    MainWindow* m_window = nullptr;
    // Waiting stores are tried again this often here; one test waits the
    // real interval.
    static constexpr int kRetryMs = 50;
    int m_nRealRetryMs = 0;

    QString dbPath() const { return g_strProjectDir + QStringLiteral("project.db"); }

    // The meeting's results as stored: result rows, then name rows.
    QList<QVariantList> stored(Kind kind) const
    {
        const QString path = dbPath();
        return rowsOfFile(path, QLatin1String(kind == Sign ? kSignRows : kVoteRows))
            + rowsOfFile(path, QLatin1String(kind == Sign ? kSignNames : kVoteNames));
    }

    // What a save of the lists in memory writes into those tables.
    QList<QVariantList> asSaved(Kind kind)
    {
        const QString path = m_dir.filePath(QStringLiteral("saved.db"));
        QFile::remove(path);
        {
            CDatabaseProject db(path);
            if (kind == Sign)
                g_pSignResults->saveAll(db.query());
            else
                g_pVoteResults->saveAll(db.query());
            db.commit();
        }
        return rowsOfFile(path, QLatin1String(kind == Sign ? kSignRows : kVoteRows))
            + rowsOfFile(path, QLatin1String(kind == Sign ? kSignNames : kVoteNames));
    }

    static int recordCount(Kind kind)
    {
        return int(kind == Sign ? g_pSignResults->records.size() : g_pVoteResults->records.size());
    }

    // A run with keys (or sign-ins) on seats 1 to 3, seat 2 pressing twice.
    static void runReports(Kind kind)
    {
        seatReports(kind, 1, 1);
        seatReports(kind, 2, 3);
        seatReports(kind, 3, 2);
        seatReports(kind, 2, 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_nRealRetryMs = RunRecordStore::retryMs();
        RunRecordStore::setRetryMs(kRetryMs);
        KelTest::initGlobals(m_dir);
        m_window = new MainWindow;
        g_pMainWindow = m_window;
        m_window->loadMeetingProject();
        m_window->m_bTemplateAsked = true;
    }

    void cleanupTestCase()
    {
        RunRecordStore::instance().projectReplaced();
        RunRecordStore::setRetryMs(m_nRealRetryMs);
        g_pMainWindow = nullptr;
        delete m_window;
    }

    void init()
    {
        RunRecordStore::instance().projectReplaced();
        MeetingTest::resetMeetingState();
        for (int seat = 1; seat <= 4; ++seat)
            MeetingTest::addMember(seat, QStringLiteral("Delegate %1").arg(seat), seat);
        QFile::remove(dbPath());
        QVERIFY(m_window->meetingProject()->save());
    }

    void stopPutsRecordOnDiskAtOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("sign-in") << int(Sign);
        QTest::newRow("vote") << int(Vote);
        QTest::newRow("election") << int(Election);
        QTest::newRow("rating") << int(Rating);
    }

    // Stopped by the host, the run is in "project.db" in the very rows a save
    // writes, while nothing else of the meeting is written and the package
    // keeps what it holds.
    void stopPutsRecordOnDiskAtOnce()
    {
        QFETCH(int, kind);
        const Kind k = Kind(kind);
        const QString package = m_dir.filePath(QStringLiteral("meeting.kel"));
        QVERIFY(g_pZipFileMgr->save(g_strProjectDir, package));
        m_window->m_strProjectFile = package;
        const QByteArray packageBefore = fileBytes(package);
        MeetingTest::addMember(9, QStringLiteral("Not saved"), 0);
        g_pHost->m_nVoteMode = k == Election ? 1 : k == Rating ? 2 : 0;

        hostReportsStart(k);
        runReports(k);
        QVERIFY(stored(k).isEmpty());
        hostReportsStop(k);

        QCOMPARE(recordCount(k), 1);
        const QList<QVariantList> onDisk = stored(k);
        QVERIFY(!onDisk.isEmpty());
        QCOMPARE(onDisk, asSaved(k));
        if (k == Sign) {
            QCOMPARE(onDisk.first().mid(2), (QVariantList{5, 3}));
        } else {
            QCOMPARE(onDisk.first().mid(2), (QVariantList{g_pHost->m_nVoteMode, 0, 5, 3, 2, 1, 0, 0, 0}));
        }
        QCOMPARE(rowsOfFile(dbPath(), QStringLiteral("SELECT count(*) FROM CMember")).value(0).value(0).toInt(), 4);
        QVERIFY(fileBytes(package) == packageBefore);
        QVERIFY(!QFile::exists(RunJournal::path()));
        m_window->m_strProjectFile.clear();
    }

    void repeatedStartReportKeepsOneRecord_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fromButton");
        QTest::newRow("sign-in from a button") << int(Sign) << true;
        QTest::newRow("sign-in from the host") << int(Sign) << false;
        QTest::newRow("vote from a button") << int(Vote) << true;
        QTest::newRow("vote from the host") << int(Vote) << false;
    }

    // However often the host confirms a run, it has one record, and what
    // arrived before a repeated report stays counted.
    void repeatedStartReportKeepsOneRecord()
    {
        QFETCH(int, kind);
        QFETCH(bool, fromButton);
        const Kind k = Kind(kind);
        if (fromButton) {
            if (k == Sign)
                g_pSignOpt->toggle();
            else
                g_pVoteOpt->toggle(1);
        }
        hostReportsStart(k);
        seatReports(k, 1, 1);
        seatReports(k, 2, 2);
        hostReportsStart(k);
        hostReportsStart(k);
        seatReports(k, 3, 1);
        QCOMPARE(recordCount(k), 1);
        hostReportsStop(k);

        QCOMPARE(recordCount(k), 1);
        if (k == Sign) {
            const CSignRecord* r = g_pSignResults->records.first();
            QCOMPARE(r->signedCount, 3);
            QCOMPARE(r->arrivedNames.size(), 3);
        } else {
            const CVoteRecord* r = g_pVoteResults->records.first();
            QCOMPARE(r->votedCount, 3);
            QCOMPARE(r->keyCount1, 2);
            QCOMPARE(r->keyCount2, 1);
        }
        QCOMPARE(rowsOfFile(dbPath(), QLatin1String(k == Sign ? kSignRows : kVoteRows)).size(), 1);
    }

    // A save during the run writes the record unfilled; the stop replaces
    // that row, and the next save writes the record once.
    void recordSavedOpenIsStoredOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("sign-in") << int(Sign);
        QTest::newRow("vote") << int(Vote);
    }

    void recordSavedOpenIsStoredOnce()
    {
        QFETCH(int, kind);
        const Kind k = Kind(kind);
        hostReportsStart(k);
        runReports(k);
        QVERIFY(m_window->meetingProject()->save());
        QCOMPARE(rowsOfFile(dbPath(), QLatin1String(k == Sign ? kSignRows : kVoteRows)).size(), 1);
        hostReportsStop(k);
        QCOMPARE(stored(k), asSaved(k));
        QCOMPARE(rowsOfFile(dbPath(), QLatin1String(k == Sign ? kSignRows : kVoteRows)).size(), 1);
        QVERIFY(m_window->meetingProject()->save());
        QCOMPARE(stored(k), asSaved(k));
        QCOMPARE(rowsOfFile(dbPath(), QLatin1String(k == Sign ? kSignRows : kVoteRows)).size(), 1);
    }

    // Two runs begun within one second share their time text; storing the
    // second keeps the first, and each reads its own names back.
    void recordsSharingATimeKeepTheirNames()
    {
        const QString t = QStringLiteral("2031-05-05 10:00:00");
        g_pSignResults->addRecord(QStringLiteral("first"), t, 4);
        g_pSignResults->addName(QStringLiteral("Delegate 1"), true);
        g_pSignResults->clearCurrent();
        QVERIFY(RunRecordStore::instance().store(RecordKind::Sign, t));
        g_pSignResults->addRecord(QStringLiteral("second"), t, 4);
        g_pSignResults->addName(QStringLiteral("Delegate 2"), false);
        g_pSignResults->clearCurrent();
        QVERIFY(RunRecordStore::instance().store(RecordKind::Sign, t));
        QCOMPARE(stored(Sign), asSaved(Sign));

        CSignRecordList back;
        {
            CDatabaseProject db(dbPath());
            back.loadAll(db.query());
        }
        QCOMPARE(back.records.size(), 2);
        QCOMPARE(back.records[0]->arrivedNames, QStringList{"Delegate 1"});
        QVERIFY(back.records[0]->absentNames.isEmpty());
        QCOMPARE(back.records[1]->absentNames, QStringList{"Delegate 2"});
        QVERIFY(back.records[1]->arrivedNames.isEmpty());
    }

    // While the record is open the journal holds what arrived, written
    // within its interval; it goes with the stored record.
    void journalFollowsTheOpenRun()
    {
        hostReportsStart(Vote);
        runReports(Vote);
        QTRY_VERIFY_WITH_TIMEOUT(RunJournal::readRuns(RunJournal::path()).value(0).vote.votedCount == 3,
                                 RunJournal::kIntervalMs * 5);
        const JournalRun run = RunJournal::readRuns(RunJournal::path()).first();
        QCOMPARE(run.kind, RecordKind::Vote);
        QCOMPARE(run.time, g_pVoteResults->current->time);
        QCOMPARE(run.vote.seatKeys[1], 1);
        QCOMPARE(run.vote.seatKeys[2], 1);
        QCOMPARE(run.vote.seatKeys[3], 2);
        QCOMPARE(run.vote.keyCounts[0], 2);
        QVERIFY(!run.stopped);
        hostReportsStop(Vote);
        QVERIFY(!QFile::exists(RunJournal::path()));
    }

    void interruptedRunComesBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("savedDuringRun");
        QTest::newRow("sign-in") << int(Sign) << false;
        QTest::newRow("sign-in saved during the run") << int(Sign) << true;
        QTest::newRow("vote") << int(Vote) << false;
        QTest::newRow("vote saved during the run") << int(Vote) << true;
    }

    // The files as a crash during the run leaves them: the next load makes
    // the run a record of its own, marked as interrupted, in place of an
    // unfilled record a save during the run wrote.
    void interruptedRunComesBack()
    {
        QFETCH(int, kind);
        QFETCH(bool, savedDuringRun);
        const Kind k = Kind(kind);
        hostReportsStart(k);
        runReports(k);
        if (savedDuringRun)
            QVERIFY(m_window->meetingProject()->save());
        QVERIFY(RunJournal::instance().flush());
        const QByteArray journal = fileBytes(RunJournal::path());
        const QByteArray database = fileBytes(dbPath());
        const QString time = k == Sign ? g_pSignResults->current->time : g_pVoteResults->current->time;

        // The program ends: nothing of it stays but the files.
        RunRecordStore::instance().projectReplaced();
        MeetingTest::resetMeetingState();
        QVERIFY(KelTest::writeFileBytes(RunJournal::path(), journal));
        QVERIFY(KelTest::writeFileBytes(dbPath(), database));

        KelTest::ReportCatcher catcher;
        QList<Prompts::Box> told;
        const Prompts::BoxHandler answerer = Prompts::setBoxHandler([&told](const Prompts::Box& box) {
            told.append(box);
            return 0;
        });
        m_window->loadMeetingProject();
        Prompts::setBoxHandler(answerer);
        // News, not a failure: an information box and no error.
        QVERIFY2(catcher.reports.isEmpty(), qPrintable(catcher.reports.join('\n')));
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().icon, QMessageBox::Information);
        QCOMPARE(told.first().title, QStringLiteral("Results recovered"));
        QVERIFY(KelTest::boxText(told.first()).contains(QStringLiteral("marked as interrupted")));
        QCOMPARE(recordCount(k), 1);
        if (k == Sign) {
            const CSignRecord* r = g_pSignResults->records.first();
            QCOMPARE(r->time, time);
            // The mark is the record's own; the title stays the one it began
            // with (no page holds a run button: the host's).
            QCOMPARE(r->title, QStringLiteral("Started at the host"));
            QVERIFY(r->interrupted);
            QVERIFY(!r->failedCheck);
            QCOMPARE(r->signedCount, 3);
            QCOMPARE(r->arrivedNames, (QStringList{"Delegate 1", "Delegate 2", "Delegate 3"}));
            QCOMPARE(r->absentNames, QStringList{"Delegate 4"});
        } else {
            const CVoteRecord* r = g_pVoteResults->records.first();
            QCOMPARE(r->time, time);
            QCOMPARE(r->title, QStringLiteral("Started at the host"));
            QVERIFY(r->interrupted);
            QVERIFY(!r->failedCheck);
            QCOMPARE(r->votedCount, 3);
            QCOMPARE(r->keyCount1, 2);
            QCOMPARE(r->keyCount2, 1);
            QCOMPARE(r->voterNames[0], (QStringList{"Delegate 1", "Delegate 2"}));
            QCOMPARE(r->voterNames[1], QStringList{"Delegate 3"});
            QCOMPARE(r->voterNames[CVoteRecord::kNotVotedList], QStringList{"Delegate 4"});
        }
        QCOMPARE(stored(k), asSaved(k));
        QVERIFY(!QFile::exists(RunJournal::path()));
        // Loading again finds nothing more to recover.
        KelTest::ReportCatcher again;
        MeetingTest::resetMeetingState();
        m_window->loadMeetingProject();
        QVERIFY(again.reports.isEmpty());
        QCOMPARE(recordCount(k), 1);
    }

    void firstAndLastSeatsComeBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("sign-in") << int(Sign);
        QTest::newRow("vote") << int(Vote);
    }

    // The seats at both ends of the range, 1 and 3999, keep what they sent
    // through the journal and the record made from it; seat 0, just outside
    // it, counts for nobody whatever a damaged journal holds for it.
    void firstAndLastSeatsComeBack()
    {
        QFETCH(int, kind);
        const Kind k = Kind(kind);
        MeetingTest::resetMeetingState();
        MeetingTest::addMember(1, QStringLiteral("First"), 1);
        MeetingTest::addMember(2, QStringLiteral("Second"), 2);
        MeetingTest::addMember(3, QStringLiteral("Next to last"), 3998);
        MeetingTest::addMember(4, QStringLiteral("Last"), 3999);
        QVERIFY(m_window->meetingProject()->save());
        hostReportsStart(k);
        seatReports(k, 1, 1);
        seatReports(k, 3999, 3);
        QVERIFY(RunJournal::instance().flush());

        const QList<JournalRun> kept = RunJournal::readRuns(RunJournal::path());
        QCOMPARE(kept.size(), 1);
        QList<int> marked;
        for (int seat = 0; seat < 4000; ++seat) {
            if (k == Sign ? kept.first().sign.signedFlags[seat] != 0 : kept.first().vote.seatKeys[seat] != 0)
                marked << seat;
        }
        QCOMPARE(marked, (QList<int>{1, 3999}));
        if (k == Vote)
            QCOMPARE(kept.first().vote.seatKeys[3999], 3);

        const QByteArray journal = fileBytes(RunJournal::path());
        const QByteArray database = fileBytes(dbPath());
        RunRecordStore::instance().projectReplaced();
        MeetingTest::resetMeetingState();
        QVERIFY(KelTest::writeFileBytes(RunJournal::path(), journal));
        QVERIFY(KelTest::writeFileBytes(dbPath(), database));
        // A journal keeps a byte for every seat id from 0: the byte of seat
        // 0, which no unit has, is set as a damaged journal might hold it.
        // (Seat 4000 has no byte: a longer row is a damaged journal, set
        // aside whole.)
        QVERIFY(KelTest::execOnFile(RunJournal::path(),
                                    {QStringLiteral("UPDATE Runs SET Seats = X'02' || substr(Seats, 2)")}));

        KelTest::ReportCatcher catcher;
        m_window->loadMeetingProject();
        QCOMPARE(catcher.reports.size(), 1);
        QCOMPARE(recordCount(k), 1);
        if (k == Sign) {
            const CSignRecord* r = g_pSignResults->records.first();
            QCOMPARE(r->signedCount, 2);
            QCOMPARE(r->arrivedNames, (QStringList{"First", "Last"}));
            QCOMPARE(r->absentNames, (QStringList{"Second", "Next to last"}));
        } else {
            const CVoteRecord* r = g_pVoteResults->records.first();
            QCOMPARE(r->votedCount, 2);
            QCOMPARE(r->keyCount1, 1);
            QCOMPARE(r->keyCount3, 1);
            QCOMPARE(r->voterNames[0], QStringList{"First"});
            QCOMPARE(r->voterNames[1], QStringList());
            QCOMPARE(r->voterNames[2], QStringList{"Last"});
            QCOMPARE(r->voterNames[CVoteRecord::kNotVotedList], (QStringList{"Second", "Next to last"}));
        }
        QCOMPARE(stored(k), asSaved(k));
    }

    // Another meeting opened during a run takes none of the old journal,
    // and a package saved during a run carries no journal.
    void openedPackageLeavesTheJournalBehind()
    {
        hostReportsStart(Sign);
        runReports(Sign);
        QVERIFY(RunJournal::instance().flush());
        QVERIFY(QFile::exists(RunJournal::path()));
        QVERIFY(m_window->meetingProject()->save());
        const QString package = m_dir.filePath(QStringLiteral("during-run.kel"));
        QVERIFY(g_pZipFileMgr->save(g_strProjectDir, package));
        QStringList packed;
        g_pZipFileMgr->listFiles(g_strProjectDir, packed);
        QVERIFY(!packed.isEmpty());
        for (const QString& name : packed)
            QVERIFY2(!name.contains(QStringLiteral("RunJournal")), qPrintable(name));

        const Prompts::FileHandler chooser =
            KelTest::answerFiles([package](const QString&, const QString&, const QString&) { return package; });
        // The open run is named before the open; its result is let go.
        const Prompts::BoxHandler answerer =
            KelTest::answerBoxes([](const QString& title, const QString&, const QStringList& buttons) {
                return title == QLatin1String("Results in no package") ? int(buttons.indexOf("Drop Them")) : 0;
            });
        KelTest::ReportCatcher catcher;
        m_window->sl_clickToolEditOpen();
        Prompts::setFileHandler(chooser);
        Prompts::setBoxHandler(answerer);
        QVERIFY2(catcher.reports.isEmpty(), qPrintable(catcher.reports.join('\n')));
        QVERIFY(!QFile::exists(RunJournal::path()));
        QVERIFY(!RunJournal::instance().isFollowing());
        // The record saved open comes back as it was saved, nothing more.
        QCOMPARE(g_pSignResults->records.size(), 1);
        QCOMPARE(g_pSignResults->records.first()->signedCount, 0);
        hostReportsStop(Sign);
        QCOMPARE(g_pSignResults->records.first()->signedCount, 0);
    }

    // A save holding the file when the run stops: the store waits and is
    // done as soon as the file is free, without troubling the operator. It
    // is tried again every second.
    void storeWaitsForTheFile()
    {
        QCOMPARE(m_nRealRetryMs, 1000);
        RunRecordStore::setRetryMs(m_nRealRetryMs);
        const auto restore = qScopeGuard([] { RunRecordStore::setRetryMs(kRetryMs); });
        hostReportsStart(Sign);
        runReports(Sign);
        KelTest::ReportCatcher catcher;
        {
            QSqlDatabase db = MeetingTest::openDatabase(dbPath(), QStringLiteral("holder"));
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
            hostReportsStop(Sign);
            QCOMPARE(RunRecordStore::instance().pendingCount(), 1);
            QVERIFY(RunRecordStore::instance().retryTimer()->isActive());
            QCOMPARE(RunRecordStore::instance().retryTimer()->interval(), 1000);
            QVERIFY(rowsOfFile(dbPath(), QLatin1String(kSignRows)).isEmpty());
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QTRY_COMPARE_WITH_TIMEOUT(RunRecordStore::instance().pendingCount(), 0, m_nRealRetryMs * 5);
        QCOMPARE(stored(Sign), asSaved(Sign));
        QVERIFY(!QFile::exists(RunJournal::path()));
        QVERIFY2(catcher.reports.isEmpty(), qPrintable(catcher.reports.join('\n')));
    }

    // A store the file refuses is reported once; the journal keeps the
    // stopped run meanwhile, and the operator hears when it is stored.
    void refusedStoreIsReportedAndKept()
    {
        {
            QSqlDatabase db = MeetingTest::openDatabase(dbPath(), QStringLiteral("refuser"));
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral(
                "CREATE TRIGGER refuse BEFORE INSERT ON CVoteResult BEGIN SELECT RAISE(ABORT, 'no room'); END")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("refuser"));
        KelTest::ReportCatcher catcher;
        hostReportsStart(Vote);
        runReports(Vote);
        hostReportsStop(Vote);
        QTRY_COMPARE(catcher.reports.size(), 1);
        QVERIFY(catcher.reports.first().contains(QStringLiteral("no room")));
        const QList<JournalRun> kept = RunJournal::readRuns(RunJournal::path());
        QCOMPARE(kept.size(), 1);
        QVERIFY(kept.first().stopped);
        QCOMPARE(kept.first().vote.votedCount, 3);
        {
            QSqlDatabase db = MeetingTest::openDatabase(dbPath(), QStringLiteral("refuser"));
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("DROP TRIGGER refuse")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("refuser"));
        QTRY_COMPARE_WITH_TIMEOUT(RunRecordStore::instance().pendingCount(), 0, m_nRealRetryMs * 5);
        QCOMPARE(catcher.reports.size(), 2);
        QCOMPARE(stored(Vote), asSaved(Vote));
        QVERIFY(!QFile::exists(RunJournal::path()));
    }

    // Results put back after the program ended during a run are news, not
    // a failure: the operator is told in an information box, and the record
    // reads as cut short.
    void recoveryIsToldAsInformation()
    {
        hostReportsStart(Sign);
        runReports(Sign);
        QVERIFY(RunJournal::instance().flush());
        const QByteArray journal = fileBytes(RunJournal::path());
        const QByteArray database = fileBytes(dbPath());
        RunRecordStore::instance().projectReplaced();
        MeetingTest::resetMeetingState();
        QVERIFY(KelTest::writeFileBytes(RunJournal::path(), journal));
        QVERIFY(KelTest::writeFileBytes(dbPath(), database));

        const ErrorReportHandler reporter = setErrorReportHandler(nullptr);
        QList<Prompts::Box> boxes;
        const Prompts::BoxHandler answerer = Prompts::setBoxHandler([&boxes](const Prompts::Box& box) {
            boxes.append(box);
            return 0;
        });
        m_window->loadMeetingProject();
        Prompts::setBoxHandler(answerer);
        setErrorReportHandler(reporter);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Results recovered"));
        QCOMPARE(boxes.first().icon, QMessageBox::Information);
        QCOMPARE(recordCount(Sign), 1);
        QVERIFY(g_pSignResults->records.first()->isInterrupted());
    }
};

QTEST_MAIN(TestRunRecords)
#include "tst_runrecords.moc"
