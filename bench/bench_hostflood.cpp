// A host that floods the link: 100 MB of sign-in reports in one burst over
// loopback, written by a host on a thread of its own as fast as the network
// takes them, and taken by the program's host link on the GUI thread.
//
// Prints the longest the event loop was held meanwhile (a zero timer notes
// every turn; a repeating 10 ms timer how late it fired at worst), the
// reports counted against those sent, and the throughput. There is no
// baseline beside it: the figure is the gap itself, and the goal is that
// no timer waits more than 50 ms.

#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

constexpr qint64 kBurstBytes = 100LL * 1000 * 1000;
constexpr int kReportBytes = 5;
constexpr int kPieceReports = 200000; // 1 MB a write

int unitOf(qint64 i)
{
    return int(i % 3989) + 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    KelTest::initGlobals(dir);
    const QString address = KelTest::loopbackAddress(233);
    KelTest::writeLoopbackHostIni(dir.path(), address);
    g_pHost->loadSettings();
    MainWindow window;
    g_pMainWindow = &window;

    // The host: accepts the link and writes the whole burst at once; its
    // thread hands the bytes to the network as fast as it takes them.
    const qint64 reports = kBurstBytes / kReportBytes;
    std::atomic<qint64> sent{0};
    QThread hostThread;
    hostThread.start();
    auto* server = new QTcpServer;
    server->moveToThread(&hostThread);
    bool listening = false;
    QMetaObject::invokeMethod(
        server,
        [&] {
            QObject::connect(server, &QTcpServer::newConnection, server, [&] {
                QTcpSocket* link = server->nextPendingConnection();
                if (!link)
                    return;
                for (qint64 i = 0; i < reports;) {
                    const int n = int(std::min<qint64>(kPieceReports, reports - i));
                    QByteArray piece;
                    piece.reserve(n * kReportBytes);
                    for (int k = 0; k < n; ++k)
                        piece += CTestHost::unitReport(0x03, unitOf(i + k), 3);
                    link->write(piece);
                    sent += piece.size();
                    i += n;
                }
            });
            listening = server->listen(QHostAddress(address), CTestHost::kPort);
        },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        std::fprintf(stderr, "the host cannot listen on %s\n", qPrintable(address));
        return 1;
    }

    qint64 received = 0;
    qint64 outOfOrder = 0;
    QEventLoop loop;
    QObject::connect(g_pHost, &CHost::si_AddOneSign, [&](int id) {
        if (id != unitOf(received))
            ++outOfOrder;
        if (++received == reports)
            loop.quit();
    });

    QElapsedTimer clock;
    clock.start();
    qint64 lastTurn = 0;
    double longestTurn = 0;
    QTimer everyTurn;
    everyTurn.setInterval(0);
    QObject::connect(&everyTurn, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestTurn = std::max(longestTurn, (now - lastTurn) / 1e6);
        lastTurn = now;
    });
    qint64 lastTick = 0;
    double latestTick = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        latestTick = std::max(latestTick, (now - lastTick) / 1e6 - 10.0);
        lastTick = now;
    });
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);

    g_pHost->connectHost();
    clock.restart();
    everyTurn.start();
    tick.start();
    loop.exec();
    const double totalMs = clock.nsecsElapsed() / 1e6;
    everyTurn.stop();
    tick.stop();

    std::printf("host flood: %lld bytes sent as %lld sign-in reports in one burst by a host on its own thread; %lld "
                "counted, %lld out of order\n",
                sent.load(), reports, received, outOfOrder);
    std::printf("  link up to the last report in %.0f ms (%.1f MB/s), %d KiB taken per turn of the event loop at most\n",
                totalMs, sent.load() / 1e6 / (totalMs / 1e3), CHost::kReceiveSliceBytes / 1024);
    std::printf("  longest turn of the event loop: %.1f ms; a 10 ms timer fired at worst %.1f ms late (goal <= 50)\n",
                longestTurn, latestTick);
    g_pHost->m_socket.abort();
    QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    hostThread.quit();
    hostThread.wait();
    g_pMainWindow = nullptr;
    return received == reports && outOfOrder == 0 ? 0 : 1;
}
