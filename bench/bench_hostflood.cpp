// A host that floods the link while a vote runs: the window shown in
// meeting control with its main seat page of 3999 seats on the screen, a
// vote started from the page as the operator starts it (the seats show the
// keys pressed), and a host on a thread of its own writing bursts of vote-key
// reports over loopback as fast as the network takes them, every unit
// changing its key on every pass over the hall, so that every report changes
// a seat and the page's figures. The program's host link takes them on the
// GUI thread, and the page repaints what they changed.
//
// Seven bursts, one after the other, each after the window has had a quiet
// moment. For each the benchmark prints the longest the event loop was held
// (a zero timer notes every turn; a repeating 10 ms timer how late it fired
// at worst), the reports counted against those sent and the throughput.
// There is no baseline beside it: the figure is the gap itself, and the aim
// is that no turn lasts more than 50 ms in any burst.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_hostflood   (on the display; offscreen without one)
//   bench_hostflood -megabytes N    bytes of each burst (default 20)

#include "MeetingHall.h"
#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/CVoteOpt.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/COneRenderManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSeats = 3999;
constexpr int kUnits = 3989;
constexpr int kReportBytes = 5;
constexpr int kPieceReports = 200000; // 1 MB a write
constexpr int kBursts = 7;

// The report of the i-th of a burst: units in turn, each pass over the hall
// one key further, so every report changes its seat's key.
QByteArray voteReport(int burst, qint64 i)
{
    const int unit = int(i % kUnits) + 1;
    const int key = 1 + int((i / kUnits + burst) % 3);
    return CTestHost::unitReport(0x12, unit, key);
}

// The meeting the window reads: one main seat page of the hall, its members
// and their name cards.
bool writeMeeting()
{
    CArrangeView* view = makeMeetingHall(kSeats, [](const QString&, int) {});
    CMem_OneProject project;
    project.m_pageList.append(view);
    bool stored = false;
    {
        CDatabaseProject db(g_strProjectDir + QStringLiteral("project.db"));
        stored = project.saveTo(db) && db.commit();
    }
    delete view;
    g_pMemberMgr->clear();
    qDeleteAll(g_pSignResults->records);
    g_pSignResults->records.clear();
    qDeleteAll(g_pVoteResults->records);
    g_pVoteResults->records.clear();
    return stored;
}

// Writes a burst on its own thread when asked.
class FloodingHost : public QObject
{
public:
    void accept(QTcpServer* server)
    {
        QObject::connect(server, &QTcpServer::newConnection, this, [this, server] {
            if (QTcpSocket* link = server->nextPendingConnection())
                m_link = link;
        });
    }
    bool isLinked() const { return !m_link.isNull(); }

    void write(const QByteArray& bytes)
    {
        if (m_link)
            m_link->write(bytes);
    }

    void burst(int burst, qint64 reports)
    {
        for (qint64 i = 0; i < reports && m_link;) {
            const int n = int(std::min<qint64>(kPieceReports, reports - i));
            QByteArray piece;
            piece.reserve(n * kReportBytes);
            for (int k = 0; k < n; ++k)
                piece += voteReport(burst, i + k);
            m_link->write(piece);
            sent += piece.size();
            i += n;
        }
    }

    std::atomic<qint64> sent{0};

private:
    QPointer<QTcpSocket> m_link;
};

struct Turns {
    double longest = 0;
    double latestTick = 0;
    int paints = 0;
};

// Counts the paints of the page's view: what the reports changed reached
// the screen.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    qint64 burstBytes = 20LL * 1000 * 1000;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-megabytes") == 0)
            burstBytes = std::max(1, std::atoi(argv[i + 1])) * 1000LL * 1000;
    const qint64 reports = burstBytes / kReportBytes;

    QApplication app(argc, argv);
    QTemporaryDir dir;
    KelTest::initGlobals(dir);
    // The seat icons as they ship, beside the program in the build tree.
    g_strSeatTemplateDir = QStringLiteral(KEL_BIN_DIR "/SeatTemplate/");
    applyStartupPresets();
    const QString address = KelTest::loopbackAddress(233);
    KelTest::writeLoopbackHostIni(dir.path(), address);
    g_pHost->loadSettings();
    if (!writeMeeting()) {
        std::fprintf(stderr, "the meeting could not be written\n");
        return 1;
    }

    // The window in meeting control with the hall on the screen.
    MainWindow window;
    g_pMainWindow = &window;
    window.showMaximized();
    window.loadMeetingProject();
    g_pUserMgr->switchMode(USER_CONSUMER);
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    auto* page = qobject_cast<CArrangeScene*>(currentScene());
    if (!page || page->m_nPageKind != 1 || !page->seatById(kSeats)) {
        std::fprintf(stderr, "meeting control does not show the hall\n");
        return 1;
    }
    // As much of the hall as the operator can have on the screen: the
    // smallest zoom, the hall's middle in the middle.
    currentView()->m_nZoom = 100;
    currentView()->applyZoom();
    currentView()->centerOn(page->seatById(kSeats / 2));
    QTest::qWait(200);
    const QRectF shownRect = currentView()->mapToScene(currentView()->viewport()->rect()).boundingRect();
    int seatsShown = 0;
    for (int id = 1; id <= kSeats; ++id)
        seatsShown += shownRect.intersects(page->seatById(id)->sceneBoundingRect()) ? 1 : 0;

    // The host.
    QThread hostThread;
    hostThread.start();
    auto* server = new QTcpServer;
    auto* host = new FloodingHost;
    server->moveToThread(&hostThread);
    host->moveToThread(&hostThread);
    bool listening = false;
    QMetaObject::invokeMethod(
        server,
        [&] {
            host->accept(server);
            listening = server->listen(QHostAddress(address), CTestHost::kPort);
        },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        std::fprintf(stderr, "the host cannot listen on %s\n", qPrintable(address));
        return 1;
    }
    g_pHost->connectHost();
    QElapsedTimer waited;
    waited.start();
    bool linked = false;
    while (!linked && waited.elapsed() < 10000) {
        QTest::qWait(20);
        QMetaObject::invokeMethod(host, [&] { linked = host->isLinked(); }, Qt::BlockingQueuedConnection);
    }

    // The vote, started from its page as the operator starts it; the host
    // confirms it.
    setResultScene(page);
    // Every member is expected to vote.
    g_pVoteOpt->setVoteType(0);
    g_pVoteOpt->toggle(1);
    QMetaObject::invokeMethod(host, [host] { host->write(QByteArray::fromHex("FE020200FC")); });
    waited.restart();
    while (!g_pVoteOpt->running && waited.elapsed() < 10000)
        QTest::qWait(20);
    if (!linked || !g_pVoteOpt->running || page->seatById(1)->m_nDisplayMode != SEAT_DISPLAY_VOTE
        || g_pVoteOpt->expectedCount() != kSeats) {
        std::fprintf(stderr, "the link or the vote did not start, or the seats do not show it\n");
        return 1;
    }
    PaintCount paints(currentView()->viewport());
    QTest::qWait(200);

    qint64 received = 0;
    QEventLoop loop;
    QObject::connect(g_pHost, &CHost::si_AddOneVote, [&](int, EVoteResultKey) {
        if (++received == reports)
            loop.quit();
    });

    QList<Turns> turns;
    QList<double> speeds;
    for (int burst = 0; burst < kBursts; ++burst) {
        received = 0;
        host->sent = 0;
        Turns t;
        const int paintsBefore = paints.paints;
        QElapsedTimer clock;
        clock.start();
        qint64 lastTurn = 0;
        QTimer everyTurn;
        everyTurn.setInterval(0);
        QObject::connect(&everyTurn, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            t.longest = std::max(t.longest, (now - lastTurn) / 1e6);
            lastTurn = now;
        });
        qint64 lastTick = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            t.latestTick = std::max(t.latestTick, (now - lastTick) / 1e6 - 10.0);
            lastTick = now;
        });
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);

        clock.restart();
        everyTurn.start();
        tick.start();
        QMetaObject::invokeMethod(host, [host, burst, reports] { host->burst(burst, reports); });
        loop.exec();
        const double ms = clock.nsecsElapsed() / 1e6;
        everyTurn.stop();
        tick.stop();
        // What the last reports changed reaches the screen before the next.
        QTest::qWait(300);
        if (received != reports) {
            std::fprintf(stderr, "burst %d: %lld of %lld reports counted\n", burst + 1, received, reports);
            return 1;
        }
        t.paints = paints.paints - paintsBefore;
        turns.append(t);
        speeds.append(host->sent.load() / 1e6 / (ms / 1e3));
    }

    std::printf("host flood while a vote runs: the window shown in meeting control (%s platform), its page of %d "
                "seats with %d of them on the screen, %d bursts of %lld bytes, %lld vote-key reports each, every "
                "report changing its seat's key\n",
                qPrintable(QGuiApplication::platformName()), kSeats, seatsShown, kBursts, burstBytes, reports);
    double worst = 0;
    for (int i = 0; i < turns.size(); ++i) {
        std::printf("  burst %d: longest turn of the event loop %.1f ms; a 10 ms timer fired at worst %.1f ms late; "
                    "%.1f MB/s; the page repainted %d times\n",
                    i + 1, turns[i].longest, turns[i].latestTick, speeds[i], turns[i].paints);
        worst = std::max(worst, turns[i].longest);
    }
    std::printf("  longest turn over the %d bursts: %.1f ms (aim <= 50 in every burst); %d KiB taken per turn at "
                "most\n",
                kBursts, worst, CHost::kReceiveSliceBytes / 1024);

    g_pHost->m_socket.abort();
    QMetaObject::invokeMethod(server, [server, host] {
        delete host;
        delete server;
    }, Qt::BlockingQueuedConnection);
    hostThread.quit();
    hostThread.wait();
    g_pMainWindow = nullptr;
    return 0;
}
