// A stand-alone conference host for trying meeting control without the
// hardware: point "HostInfor.ini" at the address it listens on.
//
//   testhost [address] [--lifetime seconds] [--online-period ms] [--units n]
//
// It prints every frame the program sends, answers the state request and the
// unit type requests of units 1..n, acknowledges runs and microphone
// commands, and sends any line of hex typed on its input as one write
// (for example "FE 12 02 05 FC": unit 5 presses vote key 2).
// It listens on loopback only and quits by itself.

#include "CTestHost.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Test conference host on a loopback address, port 10166.");
    parser.addHelpOption();
    parser.addPositionalArgument("address", "Loopback address to listen on (default 127.0.0.1).");
    QCommandLineOption lifetime("lifetime", "Quit after this many seconds (default 600).", "seconds", "600");
    QCommandLineOption online("online-period", "Online query period in ms, 0 for none (default 3000).", "ms", "3000");
    QCommandLineOption units("units", "Units 1..n answer the type request (default 20).", "n", "20");
    parser.addOption(lifetime);
    parser.addOption(online);
    parser.addOption(units);
    parser.process(app);

    const QString address = parser.positionalArguments().value(0, QStringLiteral("127.0.0.1"));
    CTestHost host;
    host.setLifetime(qMax(1, parser.value(lifetime).toInt()) * 1000);
    host.setOnlineQueryPeriod(parser.value(online).toInt());
    host.setSimulateUnits(true);
    for (int id = 1; id <= parser.value(units).toInt() && id <= 3999; ++id)
        host.setUnitType(id, 0x02);
    if (!host.listen(address)) {
        std::fprintf(stderr, "cannot listen on %s:10166 (loopback addresses only)\n", qPrintable(address));
        return 1;
    }
    QTextStream out(stdout);
    out << "test host on " << address << ":10166\n" << Qt::flush;
    QObject::connect(&host, &CTestHost::clientConnected, [&out] { out << "program connected\n" << Qt::flush; });
    QObject::connect(&host, &CTestHost::clientDisconnected, [&out] { out << "program left\n" << Qt::flush; });
    QObject::connect(&host, &CTestHost::frameReceived,
                     [&out](const QByteArray& f) { out << "<- " << f.toHex(' ') << '\n' << Qt::flush; });
    QObject::connect(&host, &CTestHost::finished, &app, &QCoreApplication::quit);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&host, &input, &out] {
        char line[4096];
        if (!std::fgets(line, sizeof(line), stdin)) {
            input.setEnabled(false);
            return;
        }
        const QByteArray bytes = QByteArray::fromHex(QByteArray(line).simplified().replace(' ', ""));
        if (!bytes.isEmpty())
            out << (host.send(bytes) ? "-> " : "(no program) ") << bytes.toHex(' ') << '\n' << Qt::flush;
    });
    return app.exec();
}
