// The run journal when things go wrong: a disk that fills up during a run or
// is full when it begins, a journal that is damaged or another project's,
// figures no tally gives, a store that has to wait, and another meeting
// opened while results are in no package. The full-disk cases fill a small
// file system of their own (support/SmallDisk.h); the program's end is the
// files as it leaves them, read by a fresh load.
#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/ProjectFiles.h"
#include "support/PromptAnswers.h"
#include "support/SmallDisk.h"
#include "support/TestHelpers.h"

#include "app/CMem_OneProject.h"
#include "app/CZipFileMgr.h"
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
#include "members/CMemberMgr.h"
#include "scene/CDatabaseProject.h"
#include "scene/SceneNotices.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

enum Kind { Sign, Vote };

void hostSends(const QByteArray& bytes)
{
    QCOMPARE(g_pHost->appendReceived(bytes.constData(), int(bytes.size())), int(bytes.size()));
    g_pHost->parseReceived();
}

void hostReportsStart(Kind kind) { hostSends(KelTest::hex(kind == Sign ? "FE 03 02 00 FC" : "FE 02 02 00 FC")); }
void hostReportsStop(Kind kind) { hostSends(KelTest::hex(kind == Sign ? "FE 03 01 00 FC" : "FE 02 01 00 FC")); }

// A seat signs in, or presses its key: keys 1, 2, 3 in turn by seat.
void seatReports(Kind kind, int seat)
{
    hostSends(kind == Sign ? CTestHost::unitReport(0x03, seat, 3) : CTestHost::unitReport(0x12, seat, 1 + seat % 3));
}

using KelTest::fileBytes;
using KelTest::rowsOfFile;

// Every box asked, answered by a function of the box.
struct BoxCatcher
{
    QList<Prompts::Box> boxes;
    std::function<int(const Prompts::Box&)> answer = [](const Prompts::Box&) { return 0; };
    Prompts::BoxHandler previous;
    BoxCatcher()
    {
        previous = Prompts::setBoxHandler([this](const Prompts::Box& box) {
            boxes.append(box);
            return answer(box);
        });
    }
    ~BoxCatcher() { Prompts::setBoxHandler(previous); }
    QList<Prompts::Box> titled(const QString& title) const
    {
        QList<Prompts::Box> found;
        for (const Prompts::Box& b : boxes) {
            if (b.title == title)
                found.append(b);
        }
        return found;
    }
};

int buttonIndex(const Prompts::Box& box, const QString& text)
{
    return int(KelTest::buttonTexts(box).indexOf(text));
}

// What the program leaves on disk when it is killed: the journal and the
// project's database.
struct FilesLeft
{
    QByteArray journal;
    // SQLite's log beside the journal: the writes not yet copied into it.
    QByteArray journalLog;
    QByteArray database;
    bool hasJournal = false;
};

}

class TestRunJournal : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    MainWindow* m_window = nullptr;
    int m_nRealRetryMs = 0;
    int m_nRealNoticeMs = 0;
    int m_nFolder = 0;

    static QString dbPath() { return g_strProjectDir + QStringLiteral("project.db"); }

    // A fresh program folder with members on seats 1..members, saved.
    void useProgramFolder(const QString& folder, int members)
    {
        RunRecordStore::instance().projectReplaced();
        QVERIFY(QDir().mkpath(folder));
        createDataFolders(folder);
        m_window->m_strProjectFile.clear();
        MeetingTest::resetMeetingState();
        for (int seat = 1; seat <= members; ++seat)
            MeetingTest::addMember(seat, QStringLiteral("Delegate %1").arg(seat), seat);
        QVERIFY(m_window->meetingProject()->save());
    }

    QString newFolder() { return m_dir.filePath(QStringLiteral("program%1").arg(++m_nFolder)); }

    static FilesLeft filesLeft()
    {
        FilesLeft left;
        left.hasJournal = QFile::exists(RunJournal::path());
        left.journal = fileBytes(RunJournal::path());
        left.journalLog = fileBytes(RunJournal::path() + QStringLiteral("-wal"));
        left.database = fileBytes(dbPath());
        return left;
    }

    // Nothing the program held in memory survives; the files stay as the
    // end left them (the journal of the ended program is put back).
    static void programEnds()
    {
        RunRecordStore::instance().projectReplaced();
        MeetingTest::resetMeetingState();
    }

    static void putBack(const FilesLeft& left)
    {
        if (left.hasJournal)
            QVERIFY(KelTest::writeFileBytes(RunJournal::path(), left.journal));
        if (left.hasJournal && !left.journalLog.isEmpty())
            QVERIFY(KelTest::writeFileBytes(RunJournal::path() + QStringLiteral("-wal"), left.journalLog));
        QVERIFY(KelTest::writeFileBytes(dbPath(), left.database));
    }

    void programStarts() { m_window->loadMeetingProject(); }

    static QStringList asideFiles()
    {
        return QDir(RunJournal::asideFolder()).entryList({QStringLiteral("RunJournal-*")}, QDir::Files, QDir::Name);
    }

    // A sign-in of seats 1 to 3 of four members, flushed: the journal of a
    // program that ends now.
    FilesLeft interruptedSignIn()
    {
        hostReportsStart(Sign);
        for (int seat = 1; seat <= 3; ++seat)
            seatReports(Sign, seat);
        if (!RunJournal::instance().flush())
            QTest::qFail("the journal was not written", __FILE__, __LINE__);
        const FilesLeft left = filesLeft();
        programEnds();
        return left;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_nRealRetryMs = RunRecordStore::retryMs();
        m_nRealNoticeMs = RunRecordStore::waitNoticeMs();
        RunRecordStore::setRetryMs(50);
        RunRecordStore::setWaitNoticeMs(150);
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
        RunRecordStore::setWaitNoticeMs(m_nRealNoticeMs);
        g_pMainWindow = nullptr;
        delete m_window;
    }

    void init()
    {
        KelTest::answerPromptsByDefault();
        useProgramFolder(newFolder(), 4);
    }

    void fullDiskDuringRunKeepsEveryReport_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("sign-in") << int(Sign);
        QTest::newRow("vote") << int(Vote);
    }

    // The disk fills up as a run of a full hall begins: the room the
    // journal took when the run began holds every unit's report, the stop
    // is kept in the journal when the record cannot be stored, and after
    // the program's end the run comes back whole.
    void fullDiskDuringRunKeepsEveryReport()
    {
        QFETCH(int, kind);
        const Kind k = Kind(kind);
        KelTest::SmallDisk disk(6 << 20);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        useProgramFolder(disk.path() + QStringLiteral("/program"), 3999);
        hostReportsStart(k);
        QVERIFY(disk.leaveFree(0));
        QVERIFY(disk.freeBytes() < 4096);
        for (int seat = 1; seat <= 3999; ++seat) {
            seatReports(k, seat);
            // Written as the run goes, not in one write at its end.
            if (seat % 100 == 0)
                QVERIFY(RunJournal::instance().flush());
        }
        QVERIFY(RunJournal::instance().flush());

        KelTest::ReportCatcher catcher;
        hostReportsStop(k);
        QCOMPARE(RunRecordStore::instance().pendingCount(), 1);
        QTRY_COMPARE(catcher.reports.size(), 1);
        QVERIFY2(catcher.reports.first().contains(QStringLiteral("kept in memory and in the run journal")),
                 qPrintable(catcher.reports.first()));
        const JournalRun held = RunJournal::readRuns(RunJournal::path()).value(0);
        QVERIFY(held.stopped);
        QCOMPARE(k == Sign ? held.sign.signedCount : held.vote.votedCount, 3999);

        const FilesLeft left = filesLeft();
        programEnds();
        disk.release();
        putBack(left);
        BoxCatcher boxes;
        programStarts();
        QCOMPARE(boxes.titled(QStringLiteral("Results recovered")).size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Information);
        if (k == Sign) {
            QCOMPARE(g_pSignResults->records.size(), 1);
            const CSignRecord* r = g_pSignResults->records.first();
            QCOMPARE(r->signedCount, 3999);
            QCOMPARE(r->arrivedNames.size(), 3999);
            QCOMPARE(r->arrivedNames.last(), QStringLiteral("Delegate 3999"));
            QVERIFY(!r->interrupted);
            QVERIFY(!r->failedCheck);
        } else {
            QCOMPARE(g_pVoteResults->records.size(), 1);
            const CVoteRecord* r = g_pVoteResults->records.first();
            QCOMPARE(r->votedCount, 3999);
            QCOMPARE(r->keyCount1 + r->keyCount2 + r->keyCount3, 3999);
            QCOMPARE(r->keyCount2, 1333); // seats 1, 4, ..., 3997
            QVERIFY(!r->interrupted);
            QVERIFY(!r->failedCheck);
        }
        QCOMPARE(rowsOfFile(dbPath(), k == Sign ? QStringLiteral("SELECT CSR_Signed FROM CSignResult")
                                                : QStringLiteral("SELECT CVR_Voted FROM CVoteResult")),
                 (QList<QVariantList>{{3999}}));
        QVERIFY(!QFile::exists(RunJournal::path()));
    }

    // A record stored during another run leaves that run's room in place:
    // taking the stored run's row out of the journal gives back nothing the
    // journal took (its log stays at its size).
    void storeDuringAnotherRunKeepsItsRoom()
    {
        KelTest::SmallDisk disk(6 << 20);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        useProgramFolder(disk.path() + QStringLiteral("/program"), 3999);
        hostReportsStart(Vote);
        hostReportsStart(Sign);
        seatReports(Sign, 1);
        hostReportsStop(Sign);
        QCOMPARE(RunRecordStore::instance().pendingCount(), 0);
        QVERIFY(disk.leaveFree(0));
        for (int seat = 1; seat <= 3999; ++seat)
            seatReports(Vote, seat);
        QVERIFY(RunJournal::instance().flush());
        QCOMPARE(RunJournal::readRuns(RunJournal::path()).value(0).vote.votedCount, 3999);
        disk.release();
        hostReportsStop(Vote);
        QCOMPARE(RunRecordStore::instance().pendingCount(), 0);
    }

    void journalThatCannotBeWrittenIsNotClaimed_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("its place taken by a folder") << false;
        QTest::newRow("disk full before the run") << true;
    }

    // The journal cannot be written when the run begins: the operator hears
    // it at once, and when the record cannot be stored either, no message
    // says that the journal keeps it.
    void journalThatCannotBeWrittenIsNotClaimed()
    {
        QFETCH(bool, fullDisk);
        KelTest::SmallDisk disk(4 << 20);
        if (fullDisk) {
            if (!disk.isValid())
                QSKIP(qPrintable(disk.why()));
            useProgramFolder(disk.path() + QStringLiteral("/program"), 4);
            QVERIFY(disk.leaveFree(0));
        } else {
            QVERIFY(QDir().mkpath(RunJournal::path()));
            // The record is refused by the project's file as well.
            QVERIFY(KelTest::execOnFile(dbPath(), {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CSignResult "
                                                                  "BEGIN SELECT RAISE(ABORT, 'no room'); END")}));
        }
        KelTest::ReportCatcher catcher;
        hostReportsStart(Sign);
        // At once: as soon as the host link's handling returns, before any
        // second try.
        QCoreApplication::processEvents();
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY2(catcher.reports.first().startsWith(QStringLiteral("Run journal|")), qPrintable(catcher.reports.first()));
        QVERIFY(catcher.reports.first().contains(QStringLiteral("kept in memory only")));
        seatReports(Sign, 1);
        QVERIFY(!RunJournal::instance().flush());
        hostReportsStop(Sign);
        QCOMPARE(RunRecordStore::instance().pendingCount(), 1);
        QTRY_COMPARE(catcher.reports.size(), 2);
        QVERIFY2(catcher.reports.at(1).contains(QStringLiteral("kept in memory only")), qPrintable(catcher.reports.at(1)));
        QVERIFY(!catcher.reports.at(1).contains(QStringLiteral("in the run journal")));
        if (!fullDisk)
            QVERIFY(QDir(RunJournal::path()).removeRecursively());
        QVERIFY(RunRecordStore::instance().projectReplaced());
    }

    // The disk's free room is enough, but the journal's files cannot grow to
    // the reservation (here a limit on the size of any file the program
    // writes): the reservation cut short gives back all it took, the file
    // with its log, and the operator hears that the journal is not written.
    void aReservationCutShortIsGivenBack()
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
        KelTest::ReportCatcher catcher;
        hostReportsStart(Sign);
        QCoreApplication::processEvents();
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY2(catcher.reports.first().startsWith(QStringLiteral("Run journal|")), qPrintable(catcher.reports.first()));
        for (const char* suffix : {"", "-wal", "-shm"})
            QVERIFY2(!QFile::exists(RunJournal::path() + QLatin1String(suffix)), suffix);
        seatReports(Sign, 1);
        hostReportsStop(Sign);
        QCOMPARE(RunRecordStore::instance().pendingCount(), 0);
        QCOMPARE(rowsOfFile(dbPath(), QStringLiteral("SELECT CSR_Signed FROM CSignResult")), (QList<QVariantList>{{1}}));
    }

    // A write of the journal that fails during the run is told at once;
    // once the journal can be written again the operator hears that too.
    void failedWriteDuringRunIsTold()
    {
        hostReportsStart(Vote);
        seatReports(Vote, 1);
        QVERIFY(RunJournal::instance().flush());
        QVERIFY(KelTest::execOnFile(RunJournal::path(), {QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Runs "
                                                                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END")}));
        KelTest::ReportCatcher catcher;
        QSignalSpy notices(SceneNotices::instance(), &SceneNotices::operatorNotice);
        seatReports(Vote, 2);
        QVERIFY(!RunJournal::instance().flush());
        QTRY_COMPARE(catcher.reports.size(), 1);
        QVERIFY(catcher.reports.first().contains(QStringLiteral("disk full")));
        QVERIFY(KelTest::execOnFile(RunJournal::path(), {QStringLiteral("DROP TRIGGER refuse")}));
        QVERIFY(RunJournal::instance().flush());
        QCOMPARE(RunJournal::readRuns(RunJournal::path()).value(0).vote.votedCount, 2);
        QVERIFY(!notices.isEmpty());
        QVERIFY(notices.last().first().toString().contains(QStringLiteral("written again")));
        hostReportsStop(Vote);
    }

    // The program ends right after a run's record is stored, before its row
    // left the journal: the next start knows the row as stored and takes
    // nothing twice.
    void rowStoredJustBeforeTheEndIsNotTakenTwice()
    {
        hostReportsStart(Vote);
        for (int seat = 1; seat <= 3; ++seat)
            seatReports(Vote, seat);
        QVERIFY(RunJournal::instance().flush());
        const FilesLeft beforeStop = filesLeft();
        hostReportsStop(Vote);
        QVERIFY(!QFile::exists(RunJournal::path()));
        FilesLeft left = filesLeft();
        left.journal = beforeStop.journal;
        left.journalLog = beforeStop.journalLog;
        left.hasJournal = true;
        programEnds();
        putBack(left);
        KelTest::ReportCatcher catcher;
        BoxCatcher boxes;
        programStarts();
        QCOMPARE(g_pVoteResults->records.size(), 1);
        QVERIFY(!g_pVoteResults->records.first()->interrupted);
        QCOMPARE(g_pVoteResults->records.first()->votedCount, 3);
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(catcher.reports.isEmpty());
        QVERIFY(!QFile::exists(RunJournal::path()));
        QCOMPARE(rowsOfFile(dbPath(), QStringLiteral("SELECT count(*) FROM CVoteResult")), (QList<QVariantList>{{1}}));
    }

    // Once a run's record is stored its journal goes, and with it every
    // handle on it: a connection left open would hold the deleted file (and
    // its log) for the rest of the program, one more with every run.
    void storedRunLeavesNothingOpen_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("sign-in") << int(Sign);
        QTest::newRow("vote") << int(Vote);
    }

    void storedRunLeavesNothingOpen()
    {
        QFETCH(int, kind);
        const Kind k = Kind(kind);
        const QString journal = QFileInfo(RunJournal::path()).absoluteFilePath();
        for (int run = 0; run < 3; ++run) {
            hostReportsStart(k);
            for (int seat = 1; seat <= 3; ++seat)
                seatReports(k, seat);
            QVERIFY(RunJournal::instance().flush());
            hostReportsStop(k);
            QTRY_COMPARE(RunRecordStore::instance().pendingCount(), 0);
        }
        QVERIFY(!QFile::exists(journal));
        QStringList open;
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = fd.symLinkTarget();
            if (target.startsWith(journal))
                open.append(target);
        }
        QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char(' '))));
    }

    void damagedJournalIsSetAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut to nothing") << "cut:0";
        QTest::newRow("cut after its header") << "cut:100";
        QTest::newRow("cut to its first page") << "cut:4096";
        QTest::newRow("cut in the middle") << "cut:half";
        QTest::newRow("cut short by a page") << "cut:-4096";
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("zeros") << "zeros";
        QTest::newRow("its second to fourth page scribbled") << "scribble";
    }

    // A journal that cannot be read whole is moved aside, never deleted,
    // and the operator hears what came back and what did not.
    void damagedJournalIsSetAside()
    {
        QFETCH(QString, damage);
        FilesLeft left = interruptedSignIn();
        // The flush left everything in the file itself; the damage is its.
        left.journalLog.clear();
        QByteArray& bytes = left.journal;
        const int size = int(bytes.size());
        QRandomGenerator random(7);
        if (damage.startsWith(QLatin1String("cut:"))) {
            const QString at = damage.mid(4);
            bytes.truncate(at == QLatin1String("half") ? size / 2 : at.toInt() < 0 ? size + at.toInt() : at.toInt());
        } else if (damage == QLatin1String("garbage")) {
            for (int i = 0; i < size; ++i)
                bytes[i] = char(random.bounded(256));
        } else if (damage == QLatin1String("zeros")) {
            bytes.fill('\0');
        } else {
            for (int i = 4096; i < 4 * 4096 && i < size; ++i)
                bytes[i] = char(random.bounded(256));
        }
        putBack(left);
        KelTest::ReportCatcher catcher;
        BoxCatcher boxes;
        programStarts();
        QVERIFY(!QFile::exists(RunJournal::path()));
        const QStringList aside = asideFiles();
        QCOMPARE(aside.filter(QStringLiteral("-damaged-")).size(), 1);
        const QString movedTo = RunJournal::asideFolder() + aside.filter(QStringLiteral("-damaged-")).first();
        QCOMPARE(fileBytes(movedTo), bytes);
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY2(catcher.reports.first().contains(QStringLiteral("could not be read whole")),
                 qPrintable(catcher.reports.first()));
        QVERIFY(catcher.reports.first().contains(QDir::toNativeSeparators(movedTo)));
        QVERIFY(catcher.reports.first().contains(QStringLiteral("Not recovered:")));
        QVERIFY(boxes.titled(QStringLiteral("Results recovered")).isEmpty());
        // What came back is named in the same message and never trusted blindly.
        for (const CSignRecord* r : qAsConst(g_pSignResults->records))
            QVERIFY(catcher.reports.first().contains(r->time));
    }

    // Damage where no run is kept (an index of the journal's own table):
    // the runs come back whole, and the file still goes aside, reported.
    void damageBesideTheRunsStillSetsAside()
    {
        FilesLeft left = interruptedSignIn();
        left.journalLog.clear();
        const QString copy = m_dir.filePath(QStringLiteral("index-copy%1").arg(m_nFolder));
        QVERIFY(KelTest::writeFileBytes(copy, left.journal));
        const int page = rowsOfFile(copy, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = "
                                                         "'sqlite_autoindex_Journal_1'"))
                             .value(0).value(0).toInt();
        QVERIFY(page > 1);
        QRandomGenerator random(11);
        for (int i = (page - 1) * 4096; i < page * 4096; ++i)
            left.journal[i] = char(random.bounded(256));
        putBack(left);
        KelTest::ReportCatcher catcher;
        programStarts();
        QCOMPARE(g_pSignResults->records.size(), 1);
        QCOMPARE(g_pSignResults->records.first()->arrivedNames, (QStringList{"Delegate 1", "Delegate 2", "Delegate 3"}));
        QVERIFY(!QFile::exists(RunJournal::path()));
        QCOMPARE(asideFiles().filter(QStringLiteral("-damaged-")).size(), 1);
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY(catcher.reports.first().contains(QStringLiteral("could not be read whole")));
        QVERIFY(catcher.reports.first().contains(g_pSignResults->records.first()->time));
    }

    void rowsTheReaderCannotTakeAreSetAside_data()
    {
        const QString columns = QStringLiteral(
            "Time, Title, Mode, Secret, Due, Stopped, CountType, CustomNum, CheckinFirst, Counted, Key1, Key2, "
            "Key3, Key4, Key5, Caption1, Caption2, Caption3, Caption4, Caption5, CaptionSet, Seats, SignFlags");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("rowsAside");
        QTest::addColumn<QString>("told");
        QTest::newRow("its run made a kind the program does not know")
            << QStringLiteral("UPDATE Runs SET Kind = 7") << 0 << 1 << "of a kind the program does not know";
        QTest::newRow("a row of a kind the program does not know beside its run")
            << QStringLiteral("INSERT INTO Runs (Kind, %1) SELECT 7, %1 FROM Runs").arg(columns) << 1 << 2
            << "of a kind the program does not know";
        QTest::newRow("its run's row twice")
            << QStringLiteral("INSERT INTO Runs (Kind, %1) SELECT Kind, %1 FROM Runs").arg(columns) << 1 << 2
            << "more than once";
    }

    // Rows the reader cannot take as they are, a row of a kind it does not
    // know or a second copy of a run's row, are neither deleted nor taken
    // twice: the journal goes aside whole and the operator hears of it, and
    // one run gives one record.
    void rowsTheReaderCannotTakeAreSetAside()
    {
        QFETCH(QString, change);
        QFETCH(int, records);
        QFETCH(int, rowsAside);
        QFETCH(QString, told);
        putBack(interruptedSignIn());
        QVERIFY(KelTest::execOnFile(RunJournal::path(), {change}));
        KelTest::ReportCatcher catcher;
        programStarts();
        QVERIFY(!QFile::exists(RunJournal::path()));
        const QStringList aside = asideFiles().filter(QStringLiteral("-damaged-"));
        QCOMPARE(aside.size(), 1);
        QCOMPARE(rowsOfFile(RunJournal::asideFolder() + aside.first(), QStringLiteral("SELECT count(*) FROM Runs")),
                 (QList<QVariantList>{{rowsAside}}));
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY2(catcher.reports.first().contains(told), qPrintable(catcher.reports.first()));
        QCOMPARE(int(g_pSignResults->records.size()), records);
        QCOMPARE(rowsOfFile(dbPath(), QStringLiteral("SELECT count(*) FROM CSignResult")),
                 (QList<QVariantList>{{records}}));
        if (records > 0)
            QCOMPARE(g_pSignResults->records.first()->arrivedNames,
                     (QStringList{"Delegate 1", "Delegate 2", "Delegate 3"}));
    }

    void foreignJournalIsSetAside_data()
    {
        QTest::addColumn<QString>("journalFrom");
        QTest::addColumn<bool>("adopted");
        QTest::newRow("another project") << "other" << false;
        QTest::newRow("a journal naming no project, this project has an id") << "unnamed" << false;
        QTest::newRow("this project") << "same" << true;
        QTest::newRow("a journal written before journals named a project, this project has none") << "old" << true;
    }

    // A journal is taken in only by the project it names.
    void foreignJournalIsSetAside()
    {
        QFETCH(QString, journalFrom);
        QFETCH(bool, adopted);
        const FilesLeft left = interruptedSignIn();
        QByteArray journal = left.journal;
        QByteArray database = left.database;
        if (journalFrom == QLatin1String("other")) {
            // Another project's folder whose run ended the same way.
            useProgramFolder(newFolder(), 4);
            journal = interruptedSignIn().journal;
            useProgramFolder(newFolder(), 4);
            hostReportsStart(Sign);
            hostReportsStop(Sign); // this project gets its id
            database = filesLeft().database;
            programEnds();
        } else if (journalFrom == QLatin1String("unnamed")) {
            const QString path = m_dir.filePath(QStringLiteral("unnamed-journal"));
            QVERIFY(KelTest::writeFileBytes(path, journal));
            QVERIFY(KelTest::execOnFile(path, {QStringLiteral("DROP TABLE Journal")}));
            journal = fileBytes(path);
        }
        QVERIFY(KelTest::writeFileBytes(RunJournal::path(), journal));
        QVERIFY(KelTest::writeFileBytes(dbPath(), database));
        if (journalFrom == QLatin1String("old")) {
            // As the journal of a program from before project ids left it.
            QVERIFY(QFile::remove(RunJournal::path()));
            QVERIFY(KelTest::execOnFile(dbPath(), {QStringLiteral("DROP TABLE ProjectIdentity")}));
            QVERIFY(KelTest::execOnFile(RunJournal::path(), {
                QStringLiteral("CREATE TABLE Runs (Kind INTEGER PRIMARY KEY, Time TEXT, Title TEXT, Mode INTEGER, "
                               "Secret INTEGER, Due INTEGER, Stopped INTEGER, CountType INTEGER, CustomNum INTEGER, "
                               "CheckinFirst INTEGER, Counted INTEGER, Key1 INTEGER, Key2 INTEGER, Key3 INTEGER, "
                               "Key4 INTEGER, Key5 INTEGER, Caption1 TEXT, Caption2 TEXT, Caption3 TEXT, "
                               "Caption4 TEXT, Caption5 TEXT, CaptionSet INTEGER)"),
                QStringLiteral("CREATE TABLE Seats (Kind INTEGER, Seat INTEGER, Value INTEGER, PRIMARY KEY (Kind, Seat))"),
                QStringLiteral("INSERT INTO Runs (Kind, Time, Title, Mode, Secret, Due, Stopped, CountType, CustomNum, "
                               "CheckinFirst, Counted) VALUES (0, '2031-05-05 10:00:00', '', 0, 0, 4, 0, 0, 1, 0, 3)"),
                QStringLiteral("INSERT INTO Seats VALUES (0, 1, 1), (0, 2, 1), (0, 3, 1)")}));
            journal = fileBytes(RunJournal::path());
        }
        const int stored = rowsOfFile(dbPath(), QStringLiteral("SELECT count(*) FROM CSignResult")).value(0).value(0).toInt();
        KelTest::ReportCatcher catcher;
        BoxCatcher boxes;
        programStarts();
        QVERIFY(!QFile::exists(RunJournal::path()));
        const QStringList setAside = asideFiles().filter(QStringLiteral("-other-project-"));
        if (adopted) {
            QCOMPARE(g_pSignResults->records.size(), stored + 1);
            QVERIFY(g_pSignResults->records.last()->interrupted);
            QCOMPARE(g_pSignResults->records.last()->arrivedNames,
                     (QStringList{"Delegate 1", "Delegate 2", "Delegate 3"}));
            QVERIFY2(catcher.reports.isEmpty(), qPrintable(catcher.reports.join('\n')));
            QVERIFY(setAside.isEmpty());
            // Taken once: loaded again, nothing more comes back.
            MeetingTest::resetMeetingState();
            programStarts();
            QCOMPARE(g_pSignResults->records.size(), stored + 1);
            return;
        }
        QCOMPARE(g_pSignResults->records.size(), stored);
        QCOMPARE(setAside.size(), 1);
        QCOMPARE(fileBytes(RunJournal::asideFolder() + setAside.first()), journal);
        QCOMPARE(catcher.reports.size(), 1);
        QVERIFY2(catcher.reports.first().contains(QStringLiteral("belongs to another meeting project")),
                 qPrintable(catcher.reports.first()));
        QVERIFY(boxes.titled(QStringLiteral("Results recovered")).isEmpty());
    }

    void implausibleFiguresAreKeptMarked_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("fails");
        QTest::newRow("as written") << "" << false;
        QTest::newRow("two billion signed of four due") << "UPDATE Runs SET Counted = 2000000000" << true;
        QTest::newRow("a count below zero") << "UPDATE Runs SET Counted = -1" << true;
        QTest::newRow("more counted than seats reported") << "UPDATE Runs SET Counted = 4" << true;
        QTest::newRow("a count beyond any int") << "UPDATE Runs SET Counted = 9000000000" << true;
        QTest::newRow("a seat flag no tally sets") << "UPDATE Runs SET Seats = X'00' || substr(Seats, 2, 5) || X'07' "
                                                      "|| substr(Seats, 8)" << true;
        QTest::newRow("seats cut short") << "UPDATE Runs SET Seats = substr(Seats, 1, 100)" << true;
        QTest::newRow("due below zero") << "UPDATE Runs SET Due = -5" << true;
        QTest::newRow("a start time that is no time") << "UPDATE Runs SET Time = '../../x'" << true;
    }

    // Recovered figures are checked against the run's units: a record that
    // fails the check is kept and marked, never trusted silently.
    void implausibleFiguresAreKeptMarked()
    {
        QFETCH(QString, change);
        QFETCH(bool, fails);
        FilesLeft left = interruptedSignIn();
        putBack(left);
        if (!change.isEmpty())
            QVERIFY(KelTest::execOnFile(RunJournal::path(), {change}));
        KelTest::ReportCatcher catcher;
        BoxCatcher boxes;
        programStarts();
        QCOMPARE(g_pSignResults->records.size(), 1);
        const CSignRecord* r = g_pSignResults->records.first();
        QVERIFY(r->interrupted);
        QCOMPARE(r->failedCheck, fails);
        if (fails) {
            QCOMPARE(catcher.reports.size(), 1);
            QVERIFY2(catcher.reports.first().contains(QStringLiteral("fail the check")), qPrintable(catcher.reports.first()));
            QVERIFY(boxes.titled(QStringLiteral("Results recovered")).isEmpty());
        } else {
            QVERIFY(catcher.reports.isEmpty());
            QCOMPARE(r->signedCount, 3);
            QCOMPARE(boxes.titled(QStringLiteral("Results recovered")).size(), 1);
            QCOMPARE(boxes.boxes.first().icon, QMessageBox::Information);
        }
        // The record is stored as it came back, marked or not.
        QCOMPARE(rowsOfFile(dbPath(), QStringLiteral("SELECT count(*) FROM CSignResult")), (QList<QVariantList>{{1}}));
        QVERIFY(!QFile::exists(RunJournal::path()));
    }

    // The waits the store makes: one second before the status line tells,
    // a retry every second.
    void waitsAreASecond()
    {
        QCOMPARE(m_nRealNoticeMs, 1000);
        QCOMPARE(RunRecordStore::kWaitNoticeMs, 1000);
        QCOMPARE(m_nRealRetryMs, 1000);
        QVERIFY(RunJournal::kIntervalMs <= 100);
        QVERIFY(RunJournal::kHandOffMs < RunJournal::kIntervalMs);
    }

    // Another connection holds "project.db" when the run stops: nothing is
    // said at once, the status line says the result waits once it has
    // waited a while and keeps saying it, and the stored confirmation ends it.
    void waitingStoreSaysSo()
    {
        hostReportsStart(Sign);
        seatReports(Sign, 1);
        QSignalSpy notices(SceneNotices::instance(), &SceneNotices::operatorNotice);
        auto waitNotices = [&notices] {
            int n = 0;
            for (const QList<QVariant>& args : qAsConst(notices))
                n += args.first().toString().contains(QStringLiteral("waits for")) ? 1 : 0;
            return n;
        };
        KelTest::ReportCatcher catcher;
        QElapsedTimer held;
        {
            QSqlDatabase db = MeetingTest::openDatabase(dbPath(), QStringLiteral("holder"));
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
            held.start();
            hostReportsStop(Sign);
            QCOMPARE(RunRecordStore::instance().pendingCount(), 1);
            QCOMPARE(waitNotices(), 0);
            QTRY_VERIFY_WITH_TIMEOUT(waitNotices() >= 2, 5000);
            QVERIFY(held.elapsed() >= RunRecordStore::waitNoticeMs());
            QVERIFY(notices.last().first().toString().contains(QStringLiteral("in the run journal")));
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QTRY_COMPARE_WITH_TIMEOUT(RunRecordStore::instance().pendingCount(), 0, 5000);
        QVERIFY(notices.last().first().toString().contains(QStringLiteral("is stored in")));
        QVERIFY(!RunRecordStore::instance().retryTimer()->isActive());
        QVERIFY2(catcher.reports.isEmpty(), qPrintable(catcher.reports.join('\n')));
    }

    void openAfterRecoveryAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("withPackage");
        QTest::addColumn<bool>("opened");
        QTest::newRow("cancel") << "Cancel" << false << false;
        QTest::newRow("box closed") << "" << false << false;
        QTest::newRow("drop them") << "Drop Them" << false << true;
        QTest::newRow("save into the working package") << "Save into working.kel" << true << true;
        QTest::newRow("save as a package") << "Save as Package..." << false << true;
        QTest::newRow("save as the package being opened") << "Save as Package...|opening" << false << false;
        QTest::newRow("save as, chooser cancelled") << "Save as Package...|cancel" << false << false;
        QTest::newRow("export") << "Export..." << false << true;
        QTest::newRow("export, chooser cancelled") << "Export...|cancel" << false << false;
        QTest::newRow("export, into a folder that is gone") << "Export...|gone" << false << false;
    }

    // A run recovered after the program's end lives in "project.db" alone:
    // opening another meeting asks first, names it, and keeps it as the
    // operator chooses before anything is replaced.
    void openAfterRecoveryAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, withPackage);
        QFETCH(bool, opened);
        const QString working = m_dir.filePath(QStringLiteral("working.kel"));
        QFile::remove(working);
        if (withPackage) {
            QVERIFY(g_pZipFileMgr->save(g_strProjectDir, working));
            m_window->m_strProjectFile = working;
        }
        const QString packageWorking = m_window->m_strProjectFile;
        putBack(interruptedSignIn());
        programStarts();
        m_window->m_strProjectFile = packageWorking;
        QCOMPARE(g_pSignResults->records.size(), 1);
        const QString time = g_pSignResults->records.first()->time;

        // The meeting to open: another folder's, with no result.
        const QString other = newFolder();
        QVERIFY(QDir().mkpath(other));
        QVERIFY(KelTest::execOnFile(other + QStringLiteral("/project.db"),
                                    {QStringLiteral("CREATE TABLE CMember (MB_ID INTEGER PRIMARY KEY, MB_Name VCHAR, "
                                                    "MB_Career VCHAR, MB_PhotoName VCHAR, MB_SeatID INTEGER, "
                                                    "MB_Other VCHAR)"),
                                     QStringLiteral("INSERT INTO CMember (MB_ID, MB_Name) VALUES (1, 'Other')")}));
        const QString opening = m_dir.filePath(QStringLiteral("opening%1.kel").arg(m_nFolder));
        QVERIFY(g_pZipFileMgr->save(other, opening));
        const QByteArray openingBefore = fileBytes(opening);
        const QByteArray databaseBefore = fileBytes(dbPath());

        const QString choice = answer.section(QLatin1Char('|'), 0, 0);
        const QString chooser = answer.section(QLatin1Char('|'), 1);
        const QString savedAs = m_dir.filePath(QStringLiteral("kept%1.kel").arg(m_nFolder));
        const QString exportFolder = m_dir.filePath(QStringLiteral("exported%1").arg(m_nFolder));
        QVERIFY(QDir().mkpath(exportFolder));
        BoxCatcher boxes;
        boxes.answer = [&choice](const Prompts::Box& box) {
            if (box.title == QLatin1String("Results in no package"))
                return choice.isEmpty() ? -1 : buttonIndex(box, choice);
            return 0;
        };
        const Prompts::FileHandler files = Prompts::setFileHandler([&](const Prompts::FileQuestion& q) {
            if (q.kind == Prompts::FileKind::OpenFile)
                return QStringList{opening};
            if (chooser == QLatin1String("cancel"))
                return QStringList();
            if (q.kind == Prompts::FileKind::Folder)
                return QStringList{chooser == QLatin1String("gone") ? exportFolder + QStringLiteral("/gone")
                                                                    : exportFolder};
            return QStringList{chooser == QLatin1String("opening") ? opening : savedAs};
        });
        KelTest::ReportCatcher catcher;
        m_window->sl_clickToolEditOpen();
        Prompts::setFileHandler(files);

        const QList<Prompts::Box> asked = boxes.titled(QStringLiteral("Results in no package"));
        QCOMPARE(asked.size(), 1);
        QVERIFY(KelTest::boxText(asked.first()).contains(QStringLiteral("1 result")));
        QVERIFY2(asked.first().informativeText.contains(QStringLiteral("the sign-in started at ") + time),
                 qPrintable(asked.first().informativeText));
        QVERIFY(asked.first().informativeText.contains(QStringLiteral("cut short before its stop")));
        QCOMPARE(KelTest::buttonTexts(asked.first()).last(), QStringLiteral("Cancel"));
        QVERIFY(KelTest::buttonTexts(asked.first()).at(asked.first().defaultButton) != QStringLiteral("Drop Them"));
        QCOMPARE(fileBytes(opening), openingBefore);

        if (!opened) {
            QCOMPARE(g_pSignResults->records.size(), 1);
            QCOMPARE(fileBytes(dbPath()), databaseBefore);
            QCOMPARE(m_window->m_strProjectFile, packageWorking);
            QVERIFY(!QFile::exists(savedAs));
            if (chooser == QLatin1String("opening"))
                QCOMPARE(catcher.reports.size(), 1);
            // The failure stands in the status line, not an earlier success.
            if (chooser == QLatin1String("gone")) {
                QCOMPARE(catcher.reports.size(), 1);
                QVERIFY2(m_window->statusBar()->currentMessage().startsWith(
                             QStringLiteral("The results could not be exported to")),
                         qPrintable(m_window->statusBar()->currentMessage()));
            }
            return;
        }
        QVERIFY2(catcher.reports.isEmpty(), qPrintable(catcher.reports.join('\n')));
        QCOMPARE(m_window->m_strProjectFile, opening);
        QVERIFY(g_pSignResults->records.isEmpty());
        QCOMPARE(g_pMemberMgr->m_listMembers.size(), 1);
        // Where the result went, it is whole.
        if (choice.startsWith(QLatin1String("Save"))) {
            const QString kept = withPackage ? working : savedAs;
            const QString unpacked = newFolder();
            QVERIFY(g_pZipFileMgr->openPackage(kept, unpacked));
            QCOMPARE(rowsOfFile(unpacked + QStringLiteral("/project.db"),
                                QStringLiteral("SELECT CSR_Time, CSR_Signed FROM CSignResult")),
                     (QList<QVariantList>{{time, 3}}));
        } else if (choice == QLatin1String("Export...")) {
            const QStringList written = QDir(exportFolder).entryList(QDir::Files);
            QCOMPARE(written, QStringList{QStringLiteral("Sign-in ") + QString(time).replace(':', '.') + ".xlsx"});
        }
        // Opened, the new meeting asks nothing about the old one's results.
        QVERIFY(RunRecordStore::instance().recordsNotPacked().isEmpty());
    }

    void openingKeepsAJournalThatHoldsRuns_data()
    {
        QTest::addColumn<bool>("packageOpens");
        QTest::newRow("the package opens") << true;
        QTest::newRow("a file of the package cannot be made") << false;
    }

    // A run whose record could not be stored is in the journal alone when
    // another meeting is opened and its result dropped: the journal is moved
    // aside, never deleted; an open that fails brings it back with the old
    // meeting, and the run with it.
    void openingKeepsAJournalThatHoldsRuns()
    {
        QFETCH(bool, packageOpens);
        QVERIFY(KelTest::execOnFile(dbPath(), {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CSignResult "
                                                              "BEGIN SELECT RAISE(ABORT, 'no room'); END")}));
        KelTest::ReportCatcher catcher;
        hostReportsStart(Sign);
        seatReports(Sign, 2);
        hostReportsStop(Sign);
        QCOMPARE(RunRecordStore::instance().pendingCount(), 1);
        QTRY_COMPARE(catcher.reports.size(), 1);
        const QString time = g_pSignResults->records.first()->time;

        const QString other = newFolder();
        QVERIFY(QDir().mkpath(other));
        QVERIFY(KelTest::writeFileBytes(other + QStringLiteral("/notes.txt"), "another meeting"));
        {
            CDatabaseProject db(other + QStringLiteral("/project.db"));
            QVERIFY(db.commit());
        }
        const QString opening = m_dir.filePath(QStringLiteral("other%1.kel").arg(m_nFolder));
        QVERIFY(g_pZipFileMgr->save(other, opening));
        if (!packageOpens) {
            // A meeting whole to its end, one of whose files no disk can
            // make: its name is longer than a file name may be.
            const QByteArray name = QByteArray(300, 'n') + ".txt";
            QByteArray bytes = fileBytes(opening);
            bytes += QByteArray(1, char(name.size() & 0xff)) + char(name.size() >> 8) + QByteArray(2, '\0') + name
                + QByteArray(4, '\0');
            QVERIFY(KelTest::writeFileBytes(opening, bytes));
        }
        BoxCatcher boxes;
        boxes.answer = [](const Prompts::Box& box) {
            return box.title == QLatin1String("Results in no package") ? buttonIndex(box, QStringLiteral("Drop Them"))
                                                                      : 0;
        };
        const Prompts::FileHandler files =
            KelTest::answerFiles([&opening](const QString&, const QString&, const QString&) { return opening; });
        m_window->sl_clickToolEditOpen();
        Prompts::setFileHandler(files);
        QCOMPARE(boxes.titled(QStringLiteral("Results in no package")).size(), 1);
        QVERIFY(boxes.titled(QStringLiteral("Results in no package")).first().informativeText.contains(
            QStringLiteral("not yet stored in project.db")));
        const QStringList aside = asideFiles().filter(QStringLiteral("-replaced-"));
        if (packageOpens) {
            QVERIFY(!QFile::exists(RunJournal::path()));
            QCOMPARE(aside.size(), 1);
            const JournalRun kept = RunJournal::readRuns(RunJournal::asideFolder() + aside.first()).value(0);
            QCOMPARE(kept.time, time);
            QVERIFY(kept.stopped);
            QCOMPARE(kept.sign.signedCount, 1);
            QVERIFY(g_pSignResults->records.isEmpty());
            return;
        }
        // The old meeting is back, its journal too, and the run from it.
        QVERIFY(aside.isEmpty());
        QCOMPARE(g_pSignResults->records.size(), 1);
        QCOMPARE(g_pSignResults->records.first()->time, time);
        QCOMPARE(g_pSignResults->records.first()->signedCount, 1);
        QVERIFY(QFile::exists(RunJournal::path()));
        QVERIFY(RunJournal::readRuns(RunJournal::path()).value(0).stopped);
    }

    // Results stored at a run's stop are in no package either, until the
    // working meeting is packed; a save into its package settles them.
    void resultsAreInAPackageOnceSaved()
    {
        const QString working = m_dir.filePath(QStringLiteral("settled.kel"));
        QVERIFY(g_pZipFileMgr->save(g_strProjectDir, working));
        m_window->m_strProjectFile = working;
        hostReportsStart(Vote);
        seatReports(Vote, 1);
        QCOMPARE(RunRecordStore::instance().recordsNotPacked().size(), 1);
        QVERIFY(RunRecordStore::instance().recordsNotPacked().first().running);
        hostReportsStop(Vote);
        QCOMPARE(RunRecordStore::instance().recordsNotPacked().size(), 1);
        QVERIFY(!RunRecordStore::instance().recordsNotPacked().first().running);
        m_window->sl_clickToolEditSave();
        QVERIFY(RunRecordStore::instance().recordsNotPacked().isEmpty());
        m_window->m_strProjectFile.clear();
    }
};

QTEST_MAIN(TestRunJournal)
#include "tst_runjournal.moc"
