// The run journal at its edges: a run begun beside a journal the start could
// not set aside, a reserved journal opened again without its log on a disk
// that fills during the run, a reservation cut short beside a run the
// journal holds, a disk with room for the journal but not for the record
// beside it, runs alike but for their start, and recovered figures just
// inside and just outside what a tally can give. The meeting's objects are the program's,
// without its window; the program's start is the meeting read back from
// "project.db" and the runs a journal left turned into records, as the start
// does it; its end is the files as it leaves them.
#include "peers/CTestHost.h"
#include "support/MeetingTestSupport.h"
#include "support/ProjectFiles.h"
#include "support/PromptAnswers.h"
#include "support/SceneTestSupport.h"
#include "support/SmallDisk.h"
#include "support/TestHelpers.h"

#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/RunJournal.h"
#include "meeting/RunRecordStore.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

using KelTest::fileBytes;
using KelTest::rowsOfFile;
using MeetingTest::hostSends;

enum Kind { Sign, Vote };

void hostReportsStart(Kind kind) { hostSends(KelTest::hex(kind == Sign ? "FE 03 02 00 FC" : "FE 02 02 00 FC")); }
void hostReportsStop(Kind kind) { hostSends(KelTest::hex(kind == Sign ? "FE 03 01 00 FC" : "FE 02 01 00 FC")); }

// A seat signs in, or presses its key: keys 2, 3, 1 for seats 1, 2, 3.
void seatReports(Kind kind, int seat)
{
    hostSends(kind == Sign ? CTestHost::unitReport(0x03, seat, 3) : CTestHost::unitReport(0x12, seat, 1 + seat % 3));
}

QString dbPath() { return g_strProjectDir + QStringLiteral("project.db"); }

QStringList asideFiles()
{
    return QDir(RunJournal::asideFolder()).entryList({QStringLiteral("RunJournal-*")}, QDir::Files, QDir::Name);
}

// The refusal a full file or a broken disk gives the record's store.
QString refuseInserts(const QString& table)
{
    return QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'no room'); END")
        .arg(table);
}

} // namespace

class TestJournalEdges : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    int m_nFolder = 0;
    int m_nRealRetryMs = 0;

    QString newFolder() { return m_dir.filePath(QStringLiteral("program%1").arg(++m_nFolder)); }

    // A fresh program folder with members on seats 1..members, saved.
    static void useProgramFolder(const QString& folder, int members)
    {
        QVERIFY(RunRecordStore::instance().projectReplaced());
        QVERIFY(QDir().mkpath(folder));
        KelTest::pointFoldersAt(folder);
        MeetingTest::resetMeetingState();
        for (int seat = 1; seat <= members; ++seat)
            MeetingTest::addMember(seat, QStringLiteral("Delegate %1").arg(seat), seat);
        QVERIFY(MeetingTest::saveMeeting());
    }

    // Nothing the program held in memory survives; the files stay as they
    // were taken before (the journal is moved aside by the end, and put back
    // by the test).
    static void programEnds()
    {
        QVERIFY(RunRecordStore::instance().projectReplaced());
        MeetingTest::resetMeetingState();
    }

    // A sign-in of seats 1 to 3, written: the journal's file as the program
    // would leave it ending now (a flush leaves nothing in the log).
    static QByteArray interruptedSignIn()
    {
        hostReportsStart(Sign);
        for (int seat = 1; seat <= 3; ++seat)
            seatReports(Sign, seat);
        if (!RunJournal::instance().flush())
            QTest::qFail("the journal was not written", __FILE__, __LINE__);
        const QByteArray journal = fileBytes(RunJournal::path());
        programEnds();
        return journal;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        MeetingTest::initMeeting(m_dir);
        m_nRealRetryMs = RunRecordStore::retryMs();
        RunRecordStore::setRetryMs(50);
    }

    void cleanupTestCase()
    {
        RunRecordStore::instance().projectReplaced();
        RunRecordStore::setRetryMs(m_nRealRetryMs);
    }

    void init()
    {
        KelTest::answerPromptsByDefault();
        useProgramFolder(newFolder(), 4);
    }

    // A case that failed leaves no file in the way of the next one's end.
    void cleanup()
    {
        const QString blocker = QDir::cleanPath(RunJournal::asideFolder());
        if (QFileInfo(blocker).isFile())
            QFile::remove(blocker);
    }

    void runBesideAJournalTheStartLeft_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::addColumn<bool>("asideFolderMended");
        for (const char* journal : {"another meeting's", "damaged, its runs readable", "damaged through"}) {
            QTest::addRow("%s, set aside when the run begins", journal) << journal << true;
            QTest::addRow("%s, still no folder to set it aside", journal) << journal << false;
        }
    }

    // The start could not move aside a journal it must not take in: the
    // folder for journals set aside cannot be made. A run begun beside it
    // moves it there once it can, never deletes it and never writes this
    // meeting's run into it; while it cannot, the run goes on in memory,
    // told, and the file stays as it was.
    void runBesideAJournalTheStartLeft()
    {
        QFETCH(QString, journal);
        QFETCH(bool, asideFolderMended);
        const QString here = g_strAppDir;
        QByteArray left;
        if (journal.startsWith(QLatin1String("another"))) {
            useProgramFolder(newFolder(), 4);
            left = interruptedSignIn();
            useProgramFolder(here, 4);
            // This meeting has an id of its own: a run of it was stored.
            hostReportsStart(Sign);
            hostReportsStop(Sign);
            QCOMPARE(RunRecordStore::instance().pendingCount(), 0);
        } else {
            left = interruptedSignIn();
            QRandomGenerator random(5);
            if (journal.contains(QLatin1String("readable"))) {
                // An index of the journal's own table, beside the runs.
                const QString copy = m_dir.filePath(QStringLiteral("copy%1").arg(m_nFolder));
                QVERIFY(KelTest::writeFileBytes(copy, left));
                const int page = rowsOfFile(copy, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = "
                                                                 "'sqlite_autoindex_Journal_1'"))
                                     .value(0).value(0).toInt();
                QVERIFY(page > 1);
                for (int i = (page - 1) * 4096; i < page * 4096; ++i)
                    left[i] = char(random.bounded(256));
            } else {
                for (int i = 100; i < left.size(); ++i)
                    left[i] = char(random.bounded(256));
            }
        }
        // Where journals go aside (the end moved this meeting's there), a
        // file is in the way.
        QVERIFY(QDir(RunJournal::asideFolder()).removeRecursively());
        const QString blocker = QDir::cleanPath(RunJournal::asideFolder());
        QVERIFY(KelTest::writeFileBytes(blocker, "in the way"));
        QVERIFY(KelTest::writeFileBytes(RunJournal::path(), left));

        KelTest::SceneReportCatcher catcher;
        MeetingTest::loadMeeting();
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY2(catcher.reports.first().contains(QStringLiteral("could not be moved aside")),
                 qPrintable(catcher.reports.first()));
        QCOMPARE(fileBytes(RunJournal::path()), left);
        const QString thisId = RunRecordStore::storedProjectId();
        QVERIFY(!thisId.isEmpty());

        if (asideFolderMended)
            QVERIFY(QFile::remove(blocker));
        catcher.reports.clear();
        QSignalSpy notices(SceneNotices::instance(), &SceneNotices::operatorNotice);
        hostReportsStart(Vote);
        seatReports(Vote, 1);
        if (asideFolderMended) {
            QVERIFY(RunJournal::instance().flush());
            const QStringList aside = asideFiles();
            QCOMPARE(aside.size(), 1);
            const QString movedTo = RunJournal::asideFolder() + aside.first();
            QCOMPARE(fileBytes(movedTo), left);
            QStringList told;
            for (const QList<QVariant>& notice : qAsConst(notices))
                told << notice.first().toString();
            QVERIFY2(told.filter(QDir::toNativeSeparators(movedTo)).size() == 1, qPrintable(told.join('\n')));
            // The journal of this run is this meeting's, and holds this run alone.
            const JournalContents now = RunJournal::read(RunJournal::path());
            QCOMPARE(now.projectId, thisId);
            QCOMPARE(now.runs.size(), 1);
            QCOMPARE(now.runs.first().kind, RecordKind::Vote);
            QCOMPARE(now.runs.first().vote.votedCount, 1);
            QVERIFY(catcher.reports.isEmpty());
        } else {
            QVERIFY(!RunJournal::instance().flush());
            QCoreApplication::processEvents();
            QCOMPARE(catcher.reports.size(), 1);
            QVERIFY2(catcher.reports.first().startsWith(QStringLiteral("Run journal|"))
                         && catcher.reports.first().contains(QStringLiteral("kept in memory only")),
                     qPrintable(catcher.reports.first()));
            QCOMPARE(fileBytes(RunJournal::path()), left);
            QCOMPARE(fileBytes(blocker), QByteArray("in the way"));
        }
        hostReportsStop(Vote);
        QTRY_COMPARE(RunRecordStore::instance().pendingCount(), 0);
        QCOMPARE(g_pVoteResults->records.size(), 1);
        QCOMPARE(g_pVoteResults->records.first()->votedCount, 1);
        if (!asideFolderMended) {
            // Still the other file, whole, after the run's end.
            QCOMPARE(fileBytes(RunJournal::path()), left);
            QVERIFY(QFile::remove(blocker));
        }
    }

    // The journal's room is taken again when a journal that holds a run is
    // opened again: SQLite drops the log when the file is let go, while the
    // free pages stay in it. A disk that fills up during the next run then
    // cannot stop the journal, which must grow its log again to write it.
    void reopenedJournalTakesItsRoomAgain()
    {
        KelTest::SmallDisk disk(4 << 20);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        useProgramFolder(disk.path() + QStringLiteral("/program"), 600);
        // The vote's record cannot be stored: its run stays in the journal.
        // The sign-in during it is stored, and its row leaves the journal,
        // so the free pages are all there again.
        QVERIFY(KelTest::execOnFile(dbPath(), {refuseInserts(QStringLiteral("CVoteResult"))}));
        KelTest::SceneReportCatcher catcher;
        hostReportsStart(Vote);
        seatReports(Vote, 1);
        hostReportsStart(Sign);
        seatReports(Sign, 1);
        hostReportsStop(Sign);
        hostReportsStop(Vote);
        QCOMPARE(RunRecordStore::instance().pendingCount(), 1);
        QVERIFY(RunJournal::instance().flush());
        const QByteArray journal = fileBytes(RunJournal::path());
        const QByteArray database = fileBytes(dbPath());
        programEnds();
        for (const QString& aside : asideFiles())
            RunJournal::removeFile(RunJournal::asideFolder() + aside);
        QVERIFY(KelTest::writeFileBytes(RunJournal::path(), journal));
        QVERIFY(KelTest::writeFileBytes(dbPath(), database));

        MeetingTest::loadMeeting();
        QCOMPARE(RunRecordStore::instance().pendingCount(), 1);
        QCOMPARE(RunJournal::readRuns(RunJournal::path()).size(), 1);
        // The room the journal took is in the file; its log is gone.
        const int freePages = rowsOfFile(RunJournal::path(), QStringLiteral("PRAGMA freelist_count")).value(0).value(0).toInt();
        const int pageSize = rowsOfFile(RunJournal::path(), QStringLiteral("PRAGMA page_size")).value(0).value(0).toInt();
        QVERIFY2(qint64(freePages) * pageSize >= RunJournal::kReservedBytes, qPrintable(QString::number(freePages)));
        QVERIFY(QFileInfo(RunJournal::path() + QStringLiteral("-wal")).size() < RunJournal::kReservedBytes);

        hostReportsStart(Sign);
        QVERIFY(disk.leaveFree(0));
        QVERIFY(disk.freeBytes() < 4096);
        catcher.reports.clear();
        for (int seat = 1; seat <= 600; ++seat) {
            seatReports(Sign, seat);
            if (seat % 20 == 0)
                QVERIFY2(RunJournal::instance().flush(), qPrintable(QString::number(seat)));
        }
        QVERIFY(RunJournal::instance().flush());
        QCoreApplication::processEvents();
        QVERIFY2(catcher.reports.filter(QStringLiteral("Run journal|")).isEmpty(), qPrintable(catcher.reports.join('\n')));
        const QList<JournalRun> runs = RunJournal::readRuns(RunJournal::path());
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(0).kind, RecordKind::Vote);
        QVERIFY(runs.at(0).stopped);
        QCOMPARE(runs.at(1).sign.signedCount, 600);
        disk.release();
        QVERIFY(KelTest::execOnFile(dbPath(), {QStringLiteral("DROP TRIGGER refuse")}));
        hostReportsStop(Sign);
        QTRY_COMPARE(RunRecordStore::instance().pendingCount(), 0);
    }

    // A stopped vote whose record could not be stored is held by the
    // journal alone. A sign-in begun beside it, whose reservation is cut
    // short (here a limit on the size of any file the program writes),
    // gives back only what a journal holding no run would: the file with
    // the vote stays, and after a kill the vote comes back from it.
    void aReservationCutShortKeepsTheRunsTheJournalHolds()
    {
        QVERIFY(KelTest::execOnFile(dbPath(), {refuseInserts(QStringLiteral("CVoteResult"))}));
        hostReportsStart(Vote);
        seatReports(Vote, 1);
        seatReports(Vote, 2);
        hostReportsStop(Vote);
        QCOMPARE(RunRecordStore::instance().pendingCount(), 1);
        QVERIFY(RunJournal::instance().flush());

        KelTest::SceneReportCatcher catcher;
        {
            struct rlimit before;
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
            const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit small = before;
            small.rlim_cur = 160 * 1024;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
            const auto restore = qScopeGuard([&] {
                ::setrlimit(RLIMIT_FSIZE, &before);
                std::signal(SIGXFSZ, signalBefore);
            });
            hostReportsStart(Sign);
        }
        QCoreApplication::processEvents();
        const QStringList told = catcher.reports.filter(QStringLiteral("Run journal|"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QStringLiteral("kept in memory only")), qPrintable(told.first()));
        QVERIFY(QFileInfo(RunJournal::path()).isFile());
        const QList<JournalRun> held = RunJournal::readRuns(RunJournal::path());
        QCOMPARE(held.size(), 1);
        QCOMPARE(held.first().kind, RecordKind::Vote);
        QVERIFY(held.first().stopped);
        QCOMPARE(held.first().vote.votedCount, 2);

        // Killed now: the next start has the vote from the journal.
        seatReports(Sign, 1);
        QVERIFY(!RunJournal::instance().flush());
        const QByteArray journal = fileBytes(RunJournal::path());
        const QByteArray log = fileBytes(RunJournal::path() + QStringLiteral("-wal"));
        const QByteArray database = fileBytes(dbPath());
        programEnds();
        for (const QString& aside : asideFiles())
            RunJournal::removeFile(RunJournal::asideFolder() + aside);
        RunJournal::removeFile(RunJournal::path());
        QVERIFY(KelTest::writeFileBytes(RunJournal::path(), journal));
        if (!log.isEmpty())
            QVERIFY(KelTest::writeFileBytes(RunJournal::path() + QStringLiteral("-wal"), log));
        QVERIFY(KelTest::writeFileBytes(dbPath(), database));
        QVERIFY(KelTest::execOnFile(dbPath(), {QStringLiteral("DROP TRIGGER refuse")}));
        MeetingTest::loadMeeting();
        QCOMPARE(g_pVoteResults->records.size(), 1);
        QCOMPARE(g_pVoteResults->records.first()->votedCount, 2);
        QCOMPARE(rowsOfFile(dbPath(), QStringLiteral("SELECT CVR_Voted FROM CVoteResult")), (QList<QVariantList>{{2}}));
    }

    // The journal takes its room only where the disk keeps the room the
    // run's record needs beside it: a disk with room for the journal alone
    // (here the room a journal was seen to take, and half the record's)
    // is refused at the run's start and the operator is told; the journal
    // takes nothing, and the record is stored when the run stops.
    void roomForTheJournalAloneIsRefused()
    {
        KelTest::SmallDisk disk(12 << 20);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        useProgramFolder(disk.path() + QStringLiteral("/program"), 3999);
        KelTest::SceneReportCatcher catcher;
        const qint64 freeBefore = disk.freeBytes();
        hostReportsStart(Sign);
        QVERIFY(QFileInfo(RunJournal::path()).isFile());
        const qint64 journalTakes = freeBefore - disk.freeBytes();
        QVERIFY2(journalTakes >= RunJournal::kReservedBytes, qPrintable(QString::number(journalTakes)));
        seatReports(Sign, 2);
        hostReportsStop(Sign);
        QCOMPARE(RunRecordStore::instance().pendingCount(), 0);
        QVERIFY(!QFile::exists(RunJournal::path()));
        QCoreApplication::processEvents();
        QVERIFY2(catcher.reports.isEmpty(), qPrintable(catcher.reports.join('\n')));

        const qint64 record = RunJournal::roomForRecord();
        QVERIFY(disk.leaveFree(journalTakes + record / 2));
        hostReportsStart(Sign);
        QCoreApplication::processEvents();
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY2(catcher.reports.first().startsWith(QStringLiteral("Run journal|"))
                     && catcher.reports.first().contains(QStringLiteral("its record needs")),
                 qPrintable(catcher.reports.first()));
        for (const char* suffix : {"", "-wal", "-shm"})
            QVERIFY2(!QFile::exists(RunJournal::path() + QLatin1String(suffix)), suffix);
        seatReports(Sign, 1);
        hostReportsStop(Sign);
        QCOMPARE(RunRecordStore::instance().pendingCount(), 0);
        QCOMPARE(rowsOfFile(dbPath(), QStringLiteral("SELECT CSR_Signed FROM CSignResult")),
                 (QList<QVariantList>{{1}, {1}}));
        disk.release();
    }

    void runsAlikeButForTheirStartAreTwo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sameStart");
        QTest::newRow("sign-ins a second apart") << int(Sign) << false;
        QTest::newRow("votes a second apart") << int(Vote) << false;
        QTest::newRow("a sign-in's row written twice") << int(Sign) << true;
        QTest::newRow("a vote's row written twice") << int(Vote) << true;
    }

    // Two runs of the same page that received the same reports differ in
    // their start alone: the journal holds two runs, each recovered as a
    // record of its own. Only a row that is the same run again, its start
    // included, is taken once (and the file set aside).
    void runsAlikeButForTheirStartAreTwo()
    {
        QFETCH(int, kind);
        QFETCH(bool, sameStart);
        const Kind k = Kind(kind);
        hostReportsStart(k);
        for (int seat = 1; seat <= 3; ++seat)
            seatReports(k, seat);
        QVERIFY(RunJournal::instance().flush());
        const QByteArray journal = fileBytes(RunJournal::path());
        programEnds();
        for (const QString& aside : asideFiles())
            RunJournal::removeFile(RunJournal::asideFolder() + aside);
        QVERIFY(KelTest::writeFileBytes(RunJournal::path(), journal));
        const QString start = rowsOfFile(RunJournal::path(), QStringLiteral("SELECT Time FROM Runs")).value(0).value(0).toString();
        QVERIFY(!start.isEmpty());
        const QString again = sameStart ? start : QStringLiteral("2031-01-01 09:00:01");
        QVERIFY(KelTest::execOnFile(
            RunJournal::path(),
            {QStringLiteral("INSERT INTO Runs (Kind, Time, Title, Mode, Secret, Due, Stopped, CountType, CustomNum, "
                            "CheckinFirst, Counted, Key1, Key2, Key3, Key4, Key5, Caption1, Caption2, Caption3, "
                            "Caption4, Caption5, CaptionSet, Seats, SignFlags) SELECT Kind, '%1', Title, Mode, Secret, "
                            "Due, Stopped, CountType, CustomNum, CheckinFirst, Counted, Key1, Key2, Key3, Key4, Key5, "
                            "Caption1, Caption2, Caption3, Caption4, Caption5, CaptionSet, Seats, SignFlags FROM Runs")
                 .arg(again)}));
        const JournalContents read = RunJournal::read(RunJournal::path());
        QCOMPARE(read.runs.size(), sameStart ? 1 : 2);
        QCOMPARE(read.damage.isEmpty(), !sameStart);

        MeetingTest::loadMeeting();
        QStringList times;
        if (k == Sign) {
            for (const CSignRecord* r : g_pSignResults->records) {
                times << r->time;
                QCOMPARE(r->signedCount, 3);
            }
        } else {
            for (const CVoteRecord* r : g_pVoteResults->records) {
                times << r->time;
                QCOMPARE(r->votedCount, 3);
            }
        }
        times.sort();
        QCOMPARE(times, (sameStart ? QStringList{start} : QStringList{start, again}));
        QCOMPARE(asideFiles().size(), sameStart ? 1 : 0);
    }

    void recoveredVoteFigures_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("fails");
        // Seats 1, 2, 3 pressed keys 2, 3, 1; four members are due.
        auto seatByte = [](int seat, const char* byte) {
            // Cast back: the concatenation alone gives text, cut at the first zero byte.
            return QStringLiteral("UPDATE Runs SET Seats = CAST(substr(Seats, 1, %1) || X'%2' || substr(Seats, %3) AS BLOB)")
                .arg(seat)
                .arg(QLatin1String(byte))
                .arg(seat + 2);
        };
        QTest::newRow("as written") << "" << false;
        QTest::newRow("voted one below the seats on a key") << "UPDATE Runs SET Counted = 2" << true;
        QTest::newRow("voted one above the seats on a key") << "UPDATE Runs SET Counted = 4" << true;
        QTest::newRow("voted none of three") << "UPDATE Runs SET Counted = 0" << true;
        QTest::newRow("a key counted once below its seats") << "UPDATE Runs SET Key2 = 0" << true;
        QTest::newRow("a key counted once above its seats") << "UPDATE Runs SET Key1 = 2" << true;
        QTest::newRow("key 5, the last key, on seat 4")
            << seatByte(4, "05") + QStringLiteral(", Counted = 4, Key5 = 1") << false;
        QTest::newRow("6, one past the last key, on seat 4") << seatByte(4, "06") << true;
        QTest::newRow("6 on seat 4, counted as a key") << seatByte(4, "06") + QStringLiteral(", Counted = 4") << true;
        QTest::newRow("255 on seat 4") << seatByte(4, "FF") << true;
        QTest::newRow("0, no key, on seat 4") << seatByte(4, "00") << false;
        QTest::newRow("key 1 on seat 3999, the last seat")
            << seatByte(3999, "01") + QStringLiteral(", Counted = 4, Key1 = 2") << false;
        QTest::newRow("key 1 on seat 3999, not counted") << seatByte(3999, "01") << true;
        QTest::newRow("a key on seat id 0, which no seat has") << seatByte(0, "01") << true;
    }

    // Recovered figures are checked against the seats the journal shows:
    // a vote whose counts leave the range its seats allow on either side,
    // or whose seats hold a byte outside the keys, is kept and marked as
    // failing the check; one at the edges of the range is trusted.
    void recoveredVoteFigures()
    {
        QFETCH(QString, change);
        QFETCH(bool, fails);
        hostReportsStart(Vote);
        for (int seat = 1; seat <= 3; ++seat)
            seatReports(Vote, seat);
        QVERIFY(RunJournal::instance().flush());
        const QByteArray journal = fileBytes(RunJournal::path());
        programEnds();
        QVERIFY(KelTest::writeFileBytes(RunJournal::path(), journal));
        if (!change.isEmpty())
            QVERIFY(KelTest::execOnFile(RunJournal::path(), {change}));

        KelTest::SceneReportCatcher catcher;
        MeetingTest::loadMeeting();
        QCOMPARE(g_pVoteResults->records.size(), 1);
        const CVoteRecord* r = g_pVoteResults->records.first();
        QVERIFY(r->interrupted);
        QCOMPARE(r->failedCheck, fails);
        if (fails) {
            QCOMPARE(catcher.reports.size(), 1);
            QVERIFY2(catcher.reports.first().contains(QStringLiteral("fail the check")),
                     qPrintable(catcher.reports.first()));
            QVERIFY(catcher.news.isEmpty());
        } else {
            QVERIFY2(catcher.reports.isEmpty(), qPrintable(catcher.reports.join('\n')));
            QCOMPARE(catcher.news.size(), 1);
            QVERIFY(catcher.news.first().startsWith(QStringLiteral("Results recovered|")));
        }
        QCOMPARE(rowsOfFile(dbPath(), QStringLiteral("SELECT count(*) FROM CVoteResult")), (QList<QVariantList>{{1}}));
    }
};

QTEST_MAIN(TestJournalEdges)
#include "tst_journaledges.moc"
