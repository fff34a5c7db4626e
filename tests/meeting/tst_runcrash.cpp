// The program killed at the worst moments of a run. The program under test
// runs in a child process (this test program started again in its child
// role), linked to the test host over loopback; the test kills it without
// warning, as a crash or a power cut would end it, and reads what is left
// in its meeting project's working folder.
#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/ProjectFiles.h"
#include "support/PromptAnswers.h"
#include "support/SmallDisk.h"
#include "support/TestHelpers.h"

#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/RunJournal.h"
#include "scene/CDatabaseProject.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

const char* const kChildFlag = "--meeting-child";

enum Kind { Sign, Vote, Election, Rating };

// The child: the program's start-up on the given program folder, then its
// event loop until it is killed.
int runChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    createGlobalObjects();
    createDataFolders(folder);
    setErrorReportHandler([](const QString& title, const QString& text) {
        std::fprintf(stderr, "report: %s: %s\n", qPrintable(title), qPrintable(text));
    });
    KelTest::answerBoxes([](const QString&, const QString&, const QStringList&) { return 1; });
    g_pHost->loadSettings();
    MainWindow window;
    g_pMainWindow = &window;
    window.loadMeetingProject();
    g_pHost->connectHost();
    return app.exec();
}

using KelTest::rowsOfFile;

// The runs here are the host's, on a meeting without run buttons.
const QString kHostTitle = QStringLiteral("Started at the host");

}

class TestRunCrash : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    CTestHost m_host;
    QString m_address;
    QString m_program;     // the child's program folder
    QProcess m_child;

    QString projectDb() const { return m_program + QStringLiteral("/Project/project.db"); }
    QString journal() const { return m_program + QStringLiteral("/Project/RunJournal"); }

    // Whether the child's journal comes to show what check looks for. It is
    // looked at twice a second, not at QTRY's pace: each look is a reader of
    // the journal's log, and a reader there when the child would start its
    // log over makes the child grow it instead, which a full disk refuses
    // until the next try.
    template <typename Check>
    bool journalComesToShow(Check check, int timeoutMs) const
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            if (check(RunJournal::readRuns(journal())))
                return true;
            if (deadline.hasExpired())
                return false;
            QTest::qWait(500);
        }
    }

    void startChild()
    {
        m_child.setProgram(QCoreApplication::applicationFilePath());
        m_child.setArguments({QString::fromLatin1(kChildFlag), m_program});
        m_child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_child.start();
        QVERIFY(m_child.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(m_host.isConnected(), 20000);
    }

    // Without warning: nothing of the program's own shut-down runs.
    void killChild()
    {
        m_child.kill();
        QVERIFY(m_child.waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!m_host.isConnected(), 10000);
    }

    void send(const QByteArray& bytes) { QVERIFY(m_host.send(bytes)); }
    void sendStart(Kind kind) { send(KelTest::hex(kind == Sign ? "FE 03 02 00 FC" : "FE 02 02 00 FC")); }
    void sendStop(Kind kind) { send(KelTest::hex(kind == Sign ? "FE 03 01 00 FC" : "FE 02 01 00 FC")); }
    void sendKeys(Kind kind)
    {
        // Seats 1 to 3; seat 2 changes its key.
        const QList<QPair<int, int>> keys = {{1, 1}, {2, 3}, {3, 2}, {2, 1}};
        for (const auto& [seat, key] : keys)
            send(kind == Sign ? CTestHost::unitReport(0x03, seat, 3) : CTestHost::unitReport(0x12, seat, key));
    }

    // The result row of the kind in the child's working database, or none.
    QVariantList resultRow(Kind kind) const
    {
        return rowsOfFile(projectDb(), QLatin1String(kind == Sign
                                                     ? "SELECT CSR_Title, CSR_AllSign, CSR_Signed FROM CSignResult"
                                                     : "SELECT CVR_Title, CVR_VoteMode, CVR_AllVote, CVR_Voted, "
                                                       "CVR_Key1, CVR_Key2, CVR_Key3 FROM CVoteResult"))
            .value(0);
    }

    QList<QVariantList> nameRows(Kind kind) const
    {
        return rowsOfFile(projectDb(), QLatin1String(kind == Sign
                                                     ? "SELECT CSD_Name, CSD_SignState FROM CSignDetail ORDER BY rowid"
                                                     : "SELECT CVD_VoteName, CVD_VoteKey FROM CVoteDetail ORDER BY rowid"));
    }

    void checkRecord(Kind kind, const QString& title)
    {
        const int mode = kind == Election ? 1 : kind == Rating ? 2 : 0;
        if (kind == Sign) {
            QCOMPARE(resultRow(kind), (QVariantList{title, 4, 3}));
            QCOMPARE(nameRows(kind), (QList<QVariantList>{{"Delegate 1", 1}, {"Delegate 2", 1}, {"Delegate 3", 1},
                                                          {"Delegate 4", 0}}));
        } else {
            QCOMPARE(resultRow(kind), (QVariantList{title, mode, 4, 3, 2, 1, 0}));
            QCOMPARE(nameRows(kind), (QList<QVariantList>{{"Delegate 1", 1}, {"Delegate 2", 1}, {"Delegate 3", 2},
                                                          {"Delegate 4", 0}}));
        }
    }

    // The record of a run in which all four members reported (seat 2
    // changing its key, seat 4 last).
    void checkWholeHall(Kind kind)
    {
        if (kind == Sign) {
            QCOMPARE(resultRow(kind), (QVariantList{kHostTitle, 4, 4}));
            QCOMPARE(nameRows(kind), (QList<QVariantList>{{"Delegate 1", 1}, {"Delegate 2", 1}, {"Delegate 3", 1},
                                                          {"Delegate 4", 1}}));
        } else {
            QCOMPARE(resultRow(kind), (QVariantList{kHostTitle, 0, 4, 4, 2, 1, 1}));
            QCOMPARE(nameRows(kind), (QList<QVariantList>{{"Delegate 1", 1}, {"Delegate 2", 1}, {"Delegate 3", 2},
                                                          {"Delegate 4", 3}}));
        }
    }

    // The program in a folder of the small disk, started.
    void startOnDisk(const KelTest::SmallDisk& disk, int kind)
    {
        prepareProgram(disk.path() + QStringLiteral("/program"), kind);
        startChild();
    }

    static void kinds()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("sign-in") << int(Sign);
        QTest::newRow("vote") << int(Vote);
        QTest::newRow("election") << int(Election);
        QTest::newRow("rating") << int(Rating);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_address = KelTest::loopbackAddress(46);
        QVERIFY(m_host.listen(m_address));
        m_host.setLifetime(0);
    }

    // A fresh program folder: a loopback host, every member counted, four
    // members on seats 1 to 4, and no result yet.
    void init()
    {
        QFETCH(int, kind);
        static int n = 0;
        prepareProgram(m_dir.filePath(QStringLiteral("program%1").arg(++n)), kind);
    }

    void prepareProgram(const QString& folder, int kind)
    {
        m_program = folder;
        QVERIFY(QDir().mkpath(m_program + QStringLiteral("/Project")));
        KelTest::writeLoopbackHostIni(m_program, m_address);
        QSettings ini(m_program + QStringLiteral("/HostInfor.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("/config/SignInType"), 0);
        ini.setValue(QStringLiteral("/config/VoteType"), 0);
        ini.setValue(QStringLiteral("/config/SceretVote"), false);
        ini.setValue(QStringLiteral("/config/VoteMode"), kind == Election ? 1 : kind == Rating ? 2 : 0);
        ini.sync();
        {
            CDatabaseProject db(projectDb());
            for (int seat = 1; seat <= 4; ++seat) {
                QVERIFY(db.exec(QStringLiteral("INSERT INTO CMember (MB_ID, MB_Name, MB_SeatID) VALUES (?, ?, ?)"),
                                {seat, QStringLiteral("Delegate %1").arg(seat), seat}));
            }
            QVERIFY(db.commit());
        }
    }

    void killedOnAFullDiskComesBackWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("sign-in, stopped") << int(Sign) << true;
        QTest::newRow("vote, stopped") << int(Vote) << true;
        QTest::newRow("sign-in, still running") << int(Sign) << false;
        QTest::newRow("vote, still running") << int(Vote) << false;
    }

    // The disk fills up during the run; the run stops, its record cannot be
    // stored, and the program is killed before any space comes back. The
    // next start, with space again, has the whole run: every report that
    // arrived after the disk was full, and the stop.
    void killedOnAFullDiskComesBackWhole()
    {
        QFETCH(int, kind);
        QFETCH(bool, stopped);
        const Kind k = Kind(kind);
        KelTest::SmallDisk disk(4 << 20);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        startOnDisk(disk, kind);
        sendStart(k);
        QTRY_VERIFY_WITH_TIMEOUT(!RunJournal::readRuns(journal()).isEmpty(), 10000);
        QVERIFY(disk.leaveFree(0));
        sendKeys(k);
        // Seat 4 too: every member reports.
        send(k == Sign ? CTestHost::unitReport(0x03, 4, 3) : CTestHost::unitReport(0x12, 4, 3));
        QVERIFY(journalComesToShow(
            [](const QList<JournalRun>& runs) { return runs.value(0).sign.signedCount == 4; },
            RunJournal::kIntervalMs * 10 + 5000));
        if (stopped) {
            sendStop(k);
            QVERIFY(journalComesToShow([](const QList<JournalRun>& runs) { return runs.value(0).stopped; }, 10000));
            QVERIFY(resultRow(k).isEmpty());
        }
        killChild();
        disk.release();

        startChild();
        QTRY_VERIFY_WITH_TIMEOUT(!resultRow(k).isEmpty(), 10000);
        checkWholeHall(k);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(journal()), 5000);
        killChild();
    }

    void nearlyFullDiskAtTheStartKeepsTheRun_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("freeKiB");
        for (const int kib : {64, 96, 128, 192, 256, 320, 384, 448, 512, 576, 640, 1024}) {
            QTest::addRow("sign-in, %d KiB free", kib) << int(Sign) << kib;
            if (kib % 128 == 0 || kib == 96 || kib == 320 || kib == 576)
                QTest::addRow("vote, %d KiB free", kib) << int(Vote) << kib;
        }
    }

    // The disk is nearly full when the run begins: whatever the journal can
    // or cannot take then, the record has its room when the run stops, is in
    // "project.db" at once, and the program killed right after leaves it
    // there, once, for the next start.
    void nearlyFullDiskAtTheStartKeepsTheRun()
    {
        QFETCH(int, kind);
        QFETCH(int, freeKiB);
        const Kind k = Kind(kind);
        KelTest::SmallDisk disk(4 << 20);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        startOnDisk(disk, kind);
        QVERIFY(disk.leaveFree(qint64(freeKiB) * 1024));
        sendStart(k);
        sendKeys(k);
        send(k == Sign ? CTestHost::unitReport(0x03, 4, 3) : CTestHost::unitReport(0x12, 4, 3));
        sendStop(k);
        QTRY_VERIFY_WITH_TIMEOUT(!resultRow(k).isEmpty(), 10000);
        killChild();
        checkWholeHall(k);
        disk.release();

        // The next start takes nothing twice.
        startChild();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(journal()), 5000);
        killChild();
        QCOMPARE(rowsOfFile(projectDb(), QLatin1String(k == Sign ? "SELECT count(*) FROM CSignResult"
                                                                 : "SELECT count(*) FROM CVoteResult")),
                 (QList<QVariantList>{{1}}));
        checkWholeHall(k);
    }

    void cleanup()
    {
        if (m_child.state() != QProcess::NotRunning)
            killChild();
    }

    void killedAfterStopKeepsTheRecord_data() { kinds(); }

    // The host stops the run and the program dies a moment later, before
    // anyone saved: the record is in "project.db".
    void killedAfterStopKeepsTheRecord()
    {
        QFETCH(int, kind);
        const Kind k = Kind(kind);
        startChild();
        sendStart(k);
        sendKeys(k);
        sendStop(k);
        QTRY_VERIFY_WITH_TIMEOUT(!resultRow(k).isEmpty(), 10000);
        killChild();
        checkRecord(k, kHostTitle);
        // The run's row leaves the journal right after its record is
        // stored; one the kill left there is known as stored, so the next
        // start takes nothing twice and lets the journal go.
        startChild();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(journal()), 5000);
        checkRecord(k, kHostTitle);
        QCOMPARE(rowsOfFile(projectDb(), QLatin1String(k == Sign ? "SELECT count(*) FROM CSignResult"
                                                                 : "SELECT count(*) FROM CVoteResult")),
                 (QList<QVariantList>{{1}}));
        killChild();
    }

    void killedDuringRunComesBackInterrupted_data() { kinds(); }

    // The program dies in the middle of a run: what had arrived is in the
    // journal, and the next start makes it a record marked as interrupted.
    void killedDuringRunComesBackInterrupted()
    {
        QFETCH(int, kind);
        const Kind k = Kind(kind);
        startChild();
        sendStart(k);
        sendKeys(k);
        // The journal has taken all four reports within its interval.
        QTRY_VERIFY_WITH_TIMEOUT(RunJournal::readRuns(journal()).value(0).sign.signedCount == 3,
                                 RunJournal::kIntervalMs * 10 + 5000);
        killChild();
        QVERIFY(resultRow(k).isEmpty());

        startChild();
        QTRY_VERIFY_WITH_TIMEOUT(!resultRow(k).isEmpty(), 10000);
        // The record carries its mark itself; the title is the one it began
        // with.
        checkRecord(k, kHostTitle);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(journal()), 5000);
        killChild();
    }
};

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], kChildFlag) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestRunCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runcrash.moc"
