// End to end over loopback: the test host writes 4000 vote reports in one
// write; measured is the time until the last one has reached the vote tally,
// and how many arrived.

#include "peers/CTestHost.h"

#include "app/Globals.h"
#include "host/CHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    createGlobalObjects();
    createDataFolders(dir.path());
    const QString address = QStringLiteral("127.0.0.50");
    {
        QSettings ini(dir.path() + "/HostInfor.ini", QSettings::IniFormat);
        ini.setValue("/config/HostIP", address);
        ini.setValue("/config/HostBackupIP", address);
    }
    g_pHost->loadSettings();

    CTestHost host;
    host.setLifetime(120000);
    if (!host.listen(address)) {
        std::fprintf(stderr, "cannot listen on %s\n", qPrintable(address));
        return 1;
    }
    g_pHost->connectHost();
    if (!QTest::qWaitFor([&] { return host.isConnected() && !host.frames().isEmpty(); }, 5000)) {
        std::fprintf(stderr, "no link\n");
        return 1;
    }

    const int kReports = 4000;
    QByteArray burst;
    for (int i = 0; i < kReports; ++i)
        burst += CTestHost::unitReport(0x12, i % 3999 + 1, i % 5 + 1);

    // Connected after the tally, so it runs once the tally has counted.
    int received = 0;
    QElapsedTimer clock;
    qint64 lastAt = 0;
    QObject::connect(g_pHost, &CHost::si_AddOneVote, [&](int, int) {
        ++received;
        lastAt = clock.nsecsElapsed();
    });

    std::vector<double> times;
    int lost = 0;
    const int rounds = 30;
    for (int round = 0; round < rounds; ++round) {
        received = 0;
        clock.start();
        host.send(burst);
        if (!QTest::qWaitFor([&] { return received >= kReports; }, 5000))
            std::fprintf(stderr, "round %d: only %d reports arrived\n", round, received);
        lost += kReports - received;
        times.push_back(lastAt / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("4000 vote reports (%d bytes) in one write over loopback, %d rounds:\n", int(burst.size()), rounds);
    std::printf("  to the last tally update: median %.2f ms, best %.2f ms, worst %.2f ms; lost %d\n",
                times[times.size() / 2], times.front(), times.back(), lost);
    std::printf("  %.2f M reports/s at the median\n", kReports / (times[times.size() / 2] / 1e3) / 1e6);
    g_pHost->m_socket.abort();
    return lost == 0 ? 0 : 2;
}
