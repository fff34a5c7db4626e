// How much of a run a kill loses. A child process runs the program on a
// hall of 3999 seats with a member on each (the page shown in meeting
// control, offscreen), linked over loopback to the test host, which sends
// the sign-in reports of seats 1, 2, 3, ... at a steady rate. Mid-run the
// child is killed without warning and started again; the record its next
// start recovers from the run journal is compared with what had been sent.
//
// Baseline, in rounds of its own beside the program's: a bare program
// (journalloss_bare: Qt Core, Network and SQLite only) reads the same
// reports from the same host and commits every read into an SQLite file as
// durably as the run journal does, back to back. For the floor, the same
// program writes each seat to a file the moment it reads it: what the link
// and the loaded machine lose anyway.
//
//   build/bench/bench_journalloss [--rounds 5] [--rate 300] [--load 32]
//
// --load N keeps N processes busy-looping during the rounds (the issue's
// figures were taken at a load average of 30 to 60); the load average is
// printed with each round.
#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"
#include "MeetingHall.h"
#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/RunJournal.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSeats = 3999;
const char* const kOldRecordTime = "2026-12-17 08:00:00"; // the hall's own sign-in record

// The program, as main starts it, on the given program folder, showing the
// hall in meeting control until it is killed.
int runChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    createGlobalObjects();
    createDataFolders(QString::fromLocal8Bit(argv[2]));
    setErrorReportHandler([](const QString& title, const QString& text) {
        std::fprintf(stderr, "report: %s: %s\n", qPrintable(title), qPrintable(text));
    });
    // The second button: "No" to making the layout the main page, which
    // would let the members go.
    KelTest::answerBoxes([](const QString&, const QString&, const QStringList&) { return 1; });
    g_pHost->loadSettings();
    MainWindow window;
    g_pMainWindow = &window;
    window.show();
    window.loadMeetingProject();
    g_pUserMgr->switchMode(USER_CONSUMER);
    g_pHost->connectHost();
    return app.exec();
}

int runBurn()
{
    volatile unsigned long long n = 0;
    for (;;)
        n = n + 1;
}

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

bool makeProgramFolder(QTemporaryDir& dir, const QString& address)
{
    KelTest::initGlobals(dir);
    KelTest::writeLoopbackHostIni(dir.path(), address);
    QSettings ini(dir.path() + QStringLiteral("/HostInfor.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("/config/SignInType"), 0);
    ini.sync();
    copyFolder(QStringLiteral(KEL_BIN_DIR "/SeatTemplate"), dir.path() + QStringLiteral("/SeatTemplate"));
    CArrangeView* view = makeMeetingHall(kSeats, [](const QString&, int) {});
    CMem_OneProject project;
    project.m_pageList.append(view);
    CDatabaseProject db(g_strProjectDir + QStringLiteral("project.db"));
    project.saveTo(db);
    return db.commit();
}

// Polls every pollMs; the program's own files are read no more often than
// that, so the reading does not keep the program from writing them.
template <class Condition>
bool waitFor(Condition done, int ms, int pollMs = 2)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QElapsedTimer pause;
        pause.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        } while (pause.elapsed() < pollMs);
    }
    return true;
}

double loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').value(0).toDouble();
}

// The recovered sign-in's count in the child's working database, -1 until
// it is there.
int recoveredCount(const QString& db)
{
    int count = -1;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-read"));
        c.setDatabaseName(db);
        if (c.open()) {
            QSqlQuery q(c);
            q.prepare(QStringLiteral("SELECT CSR_Signed FROM CSignResult WHERE CSR_Time <> ?"));
            q.addBindValue(QString::fromLatin1(kOldRecordTime));
            if (q.exec() && q.next())
                count = q.value(0).toInt();
        }
        c.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-read"));
    return count;
}

// The seats flagged in a bare SQLite journal.
int keptFlags(const QString& file)
{
    int kept = 0;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-bare"));
        c.setDatabaseName(file);
        if (c.open()) {
            QSqlQuery q(c);
            if (q.exec(QStringLiteral("SELECT Flags FROM Seats")) && q.next())
                kept = int(q.value(0).toByteArray().count('\x01'));
        }
        c.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-bare"));
    return kept;
}

// Sends seat reports 1, 2, 3, ... at the rate until killAtMs, then kills
// the child. Returns how many were sent.
int streamUntilKill(CTestHost& host, QProcess& child, int rate, int killAtMs)
{
    QElapsedTimer t;
    t.start();
    int sent = 0;
    while (t.elapsed() < killAtMs && sent < kSeats) {
        const int due = std::min(kSeats, int(t.elapsed() * rate / 1000) + 1);
        while (sent < due) {
            ++sent;
            host.send(CTestHost::unitReport(0x03, sent, 3));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(500);
    }
    child.kill();
    child.waitForFinished(10000);
    return sent;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double mean(const std::vector<double>& v)
{
    double sum = 0;
    for (double x : v)
        sum += x;
    return sum / double(v.size());
}

double worst(const std::vector<double>& v)
{
    return *std::max_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--burn") == 0)
        return runBurn();

    int rounds = 5;
    int rate = 300;
    int load = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (qstrcmp(argv[i], "--rate") == 0)
            rate = std::max(10, std::atoi(argv[i + 1]));
        else if (qstrcmp(argv[i], "--load") == 0)
            load = std::max(0, std::atoi(argv[i + 1]));
    }

    QApplication app(argc, argv);
    const QString address = KelTest::loopbackAddress(93);
    QTemporaryDir dir;
    if (!makeProgramFolder(dir, address)) {
        std::fprintf(stderr, "the program folder could not be written\n");
        return 1;
    }
    const QString folder = dir.path();
    const QString projectDb = folder + QStringLiteral("/Project/project.db");
    const QString journal = folder + QStringLiteral("/Project/RunJournal");
    const QByteArray pristine = [&] {
        QFile f(projectDb);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/journalloss_bare");

    CTestHost host;
    if (!host.listen(address)) {
        std::fprintf(stderr, "the test host cannot listen on %s\n", qPrintable(address));
        return 1;
    }
    host.setLifetime(0);
    host.setOnlineQueryPeriod(0);

    std::vector<QProcess*> burners;
    for (int i = 0; i < load; ++i) {
        auto* p = new QProcess;
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--burn")});
        burners.push_back(p);
    }
    auto stopBurners = [&burners] {
        for (QProcess* p : burners) {
            p->kill();
            p->waitForFinished(5000);
            delete p;
        }
        burners.clear();
    };

    std::vector<double> programMs, bareMs, floorMs;
    bool ok = true;
    for (int round = 0; round < rounds && ok; ++round) {
        // A kill at a different moment of the run each round.
        const int killAtMs = 2500 + (round * 1300) % 4000;

        // The program.
        {
            for (const char* beside : {"", "-wal", "-shm", "-journal"})
                QFile::remove(journal + QLatin1String(beside));
            QDir(folder + QStringLiteral("/journals")).removeRecursively();
            QFile db(projectDb);
            ok = db.open(QIODevice::WriteOnly | QIODevice::Truncate) && db.write(pristine) == pristine.size();
            db.close();
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), folder});
            ok = ok && child.waitForStarted(10000) && waitFor([&] { return host.isConnected(); }, 60000);
            if (!ok) {
                std::fprintf(stderr, "the program did not connect\n");
                break;
            }
            host.send(KelTest::hex("FE 03 02 00 FC"));
            ok = waitFor([&] { return QFileInfo::exists(journal); }, 20000, 20);
            if (!ok) {
                std::fprintf(stderr, "the run did not begin\n");
                break;
            }
            const double loadNow = loadAverage();
            const int sent = streamUntilKill(host, child, rate, killAtMs);
            waitFor([&] { return !host.isConnected(); }, 10000);
            // The next start recovers the run and stores it.
            QProcess again;
            again.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            again.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), folder});
            int kept = -1;
            ok = again.waitForStarted(10000)
                && waitFor([&] { return (kept = recoveredCount(projectDb)) >= 0; }, 60000, 250);
            again.kill();
            again.waitForFinished(10000);
            waitFor([&] { return !host.isConnected(); }, 10000);
            if (!ok) {
                std::fprintf(stderr, "the next start recovered nothing\n");
                break;
            }
            const double lost = (sent - kept) * 1000.0 / rate;
            programMs.push_back(lost);
            std::printf("round %d, program: load %.1f, killed after %d ms, %d reports sent, %d recovered, %d lost "
                        "= %.0f ms of reports\n",
                        round + 1, loadNow, killAtMs, sent, kept, sent - kept, lost);
        }
        // The bare programs, killed at the same moment.
        for (const char* mode : {"sqlite", "write"}) {
            const bool journalled = qstrcmp(mode, "sqlite") == 0;
            const QString out = folder + QStringLiteral("/bare-%1-%2").arg(round).arg(QLatin1String(mode));
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(bare, {address, QString::number(CTestHost::kPort), out, QLatin1String(mode)});
            ok = child.waitForStarted(10000) && waitFor([&] { return host.isConnected(); }, 20000);
            if (!ok) {
                std::fprintf(stderr, "the bare program did not connect (%s)\n", qPrintable(bare));
                break;
            }
            const double loadNow = loadAverage();
            const int sent = streamUntilKill(host, child, rate, killAtMs);
            waitFor([&] { return !host.isConnected(); }, 10000);
            const int kept = journalled ? keptFlags(out) : int(QFileInfo(out).size() / 2);
            const double lost = (sent - kept) * 1000.0 / rate;
            (journalled ? bareMs : floorMs).push_back(lost);
            std::printf("round %d, %s: load %.1f, killed after %d ms, %d reports sent, %d kept, %d lost "
                        "= %.0f ms of reports\n",
                        round + 1, journalled ? "baseline (bare SQLite journal)" : "floor (bare reader)", loadNow,
                        killAtMs, sent, kept, sent - kept, lost);
        }
        std::fflush(stdout);
    }
    stopBurners();
    if (!ok || programMs.empty() || bareMs.empty() || floorMs.empty())
        return 1;
    std::printf("journal loss under load: a sign-in of %d seats at %d reports/s, killed 2.5 to 6.4 s into the run, "
                "%d extra busy processes, %d rounds\n",
                kSeats, rate, load, int(programMs.size()));
    std::printf("  program (hall shown in meeting control), reports a kill lost: median %.0f ms, mean %.0f ms, worst "
                "%.0f ms (aim: at most %d ms)\n",
                median(programMs), mean(programMs), worst(programMs), RunJournal::kIntervalMs);
    std::printf("  baseline, a bare program committing every read to an SQLite file the same way: median %.0f ms, "
                "mean %.0f ms, worst %.0f ms\n",
                median(bareMs), mean(bareMs), worst(bareMs));
    std::printf("  floor, a bare reader writing each report at once: median %.0f ms, mean %.0f ms, worst %.0f ms\n",
                median(floorMs), mean(floorMs), worst(floorMs));
    if (mean(bareMs) > 0)
        std::printf("  ratio of the means, program / baseline: %.2f\n", mean(programMs) / mean(bareMs));
    else
        std::printf("  ratio: the baseline lost nothing\n");
    return 0;
}
