// A stand-alone conference host for trying meeting control without the
// hardware: point "HostInfor.ini" at the address it listens on.
//
//   testhost [address] [--lifetime seconds] [--online-period ms] [--units n]
//            [--simulate [--signin share] [--vote p1,p2,..] [--over time] [--seed n]]
//
// It prints every frame the program sends, answers the state request and the
// unit type requests of units 1..n, acknowledges runs and microphone
// commands, and sends any line of hex typed on its input as one write
// (for example "FE 12 02 05 FC": unit 5 presses vote key 2).
// With --simulate, "start vote" and "stop vote" (or "start sign-in", "stop
// sign-in") typed on its input start and stop a run at the host itself.
// With --simulate it plays a hall of n units (60 unless given): during each
// sign-in or vote run the program starts, its units sign in or press keys
// over the given time, and it prints its own count of what it sent when the
// program stops the run.
// It listens on loopback only and quits by itself.

#include "CHallSimulation.h"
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
    QCommandLineOption units("units", "Units 1..n answer the type request (default 20; 60 with --simulate).", "n");
    QCommandLineOption simulate("simulate", "Play a hall whose units sign in and vote during the program's runs.");
    QCommandLineOption signIn("signin", "Share of the units that sign in (default 0.9).", "share", "0.9");
    QCommandLineOption vote("vote", "Percent of the units pressing key 1, 2, ... (default 60,25,15).", "p1,p2,..",
                            "60,25,15");
    QCommandLineOption over("over", "Spread a run's reports over this time: 20s, 2.5s, 800ms (default 20s).", "time",
                            "20s");
    QCommandLineOption seed("seed", "Seed of the rehearsal; the same seed repeats it exactly (default 1).", "n", "1");
    QCommandLineOption quiet("no-frames", "Do not print the frames the program sends.");
    for (const QCommandLineOption& o : {lifetime, online, units, simulate, signIn, vote, over, seed, quiet})
        parser.addOption(o);
    parser.process(app);

    auto fail = [](const char* what) {
        std::fprintf(stderr, "testhost: %s\n", what);
        return 2;
    };
    const QString address = parser.positionalArguments().value(0, QStringLiteral("127.0.0.1"));
    const bool hall = parser.isSet(simulate);
    bool ok = true;
    const int unitCount = parser.isSet(units) ? parser.value(units).toInt(&ok) : (hall ? 60 : 20);
    if (!ok || unitCount < 0 || unitCount > CHallSimulation::kMaxUnits)
        return fail("--units takes 0 to 3999");

    CTestHost host;
    host.setLifetime(qMax(1, parser.value(lifetime).toInt()) * 1000);
    host.setOnlineQueryPeriod(parser.value(online).toInt());
    host.setSimulateUnits(true);
    if (!host.listen(address)) {
        std::fprintf(stderr, "cannot listen on %s:10166 (loopback addresses only)\n", qPrintable(address));
        return 1;
    }
    QTextStream out(stdout);

    CHallSimulation* simulation = nullptr;
    if (hall) {
        CHallSimulation::Plan plan;
        plan.units = qMax(1, unitCount);
        plan.signInShare = parser.value(signIn).toDouble(&ok);
        if (!ok || plan.signInShare < 0.0 || plan.signInShare > 1.0)
            return fail("--signin takes a share from 0 to 1");
        if (!CHallSimulation::parseShares(parser.value(vote), &plan.voteShares))
            return fail("--vote takes up to five whole percentages adding up to at most 100");
        if (!CHallSimulation::parseDuration(parser.value(over), &plan.overMs))
            return fail("--over takes a time such as 20s, 2.5s or 800ms (at most one hour)");
        plan.seed = parser.value(seed).toULongLong(&ok);
        if (!ok)
            return fail("--seed takes a whole number");
        simulation = new CHallSimulation(&host, plan, &app);
        QObject::connect(simulation, &CHallSimulation::runSent, [&out](const CHallSimulation::RunCount& run) {
            out << "all reports of run " << run.number << " sent\n" << Qt::flush;
        });
        QObject::connect(simulation, &CHallSimulation::runStopped, [&out](const CHallSimulation::RunCount& run) {
            out << CHallSimulation::describe(run) << '\n' << Qt::flush;
        });
        out << "simulated hall of " << plan.units << " units, seed " << plan.seed << '\n';
    } else {
        for (int id = 1; id <= unitCount; ++id)
            host.setUnitType(id, 0x02);
    }
    out << "test host on " << address << ":10166\n" << Qt::flush;
    QObject::connect(&host, &CTestHost::clientConnected, [&out] { out << "program connected\n" << Qt::flush; });
    QObject::connect(&host, &CTestHost::clientDisconnected, [&out] { out << "program left\n" << Qt::flush; });
    if (!parser.isSet(quiet))
        QObject::connect(&host, &CTestHost::frameReceived,
                         [&out](const QByteArray& f) { out << "<- " << f.toHex(' ') << '\n' << Qt::flush; });
    QObject::connect(&host, &CTestHost::finished, &app, &QCoreApplication::quit);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&host, &input, &out, simulation] {
        char line[4096];
        if (!std::fgets(line, sizeof(line), stdin)) {
            input.setEnabled(false);
            return;
        }
        // The simulated hall's own runs, started and stopped at the host.
        const QByteArray words = QByteArray(line).simplified();
        if (simulation && (words.startsWith("start ") || words.startsWith("stop "))) {
            const bool start = words.startsWith("start ");
            const QByteArray what = words.mid(start ? 6 : 5);
            const int kind = what == "vote" ? CHallSimulation::RunCount::Vote
                : what == "sign-in"         ? CHallSimulation::RunCount::SignIn
                                            : 0;
            if (!kind) {
                out << "say start vote, stop vote, start sign-in or stop sign-in\n" << Qt::flush;
                return;
            }
            if (start)
                simulation->hostStartsRun(kind);
            else
                simulation->hostStopsRun(kind);
            out << "host " << words << '\n' << Qt::flush;
            return;
        }
        const QByteArray bytes = QByteArray::fromHex(QByteArray(line).simplified().replace(' ', ""));
        if (!bytes.isEmpty())
            out << (host.send(bytes) ? "-> " : "(no program) ") << bytes.toHex(' ') << '\n' << Qt::flush;
    });
    return app.exec();
}
