// A stand-alone electronic name plate for trying the name-plate dialogs
// without the hardware: give a name-plate item this address in
// "Set Network", then upload, switch or send a MAC from the program.
//
//   testplate [address] [--lifetime seconds] [--answer mode] [--delay ms]
//             [--cabinets n]
//
// It prints every frame it receives; after each data frame it draws the
// dots of cabinets 0 .. n-1 as it would show them ('#' lit, '.' dark).
// Answer modes: at-once (default), delay, never, reject, refuse-once,
// other-cabinet, split, joined, junk-first; the switch and MAC frames are
// answered too (accepted, refused by reject and refuse-once, unanswered by
// never). Any line of hex typed on its input is sent as
// one datagram to the last sender. It binds loopback only and quits by itself.

#include "CTestPlate.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMap>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Test name plate on a loopback address, UDP port 8889.");
    parser.addHelpOption();
    parser.addPositionalArgument("address", "Loopback address to listen on (default 127.0.0.1).");
    QCommandLineOption lifetime("lifetime", "Quit after this many seconds (default 600).", "seconds", "600");
    QCommandLineOption answer("answer",
                              "How frames are answered: at-once, delay, never, reject, refuse-once, "
                              "other-cabinet, split, joined, junk-first (default at-once).",
                              "mode", "at-once");
    QCommandLineOption delay("delay", "Delay of the answer in ms for --answer delay (default 500).", "ms", "500");
    QCommandLineOption cabinets("cabinets", "Cabinets drawn after each data frame (default 1).", "n", "1");
    parser.addOption(lifetime);
    parser.addOption(answer);
    parser.addOption(delay);
    parser.addOption(cabinets);
    parser.process(app);

    const QMap<QString, CTestPlate::Answer> modes{
        {"at-once", CTestPlate::AnswerAtOnce},   {"delay", CTestPlate::AnswerAfterDelay},
        {"never", CTestPlate::AnswerNever},      {"reject", CTestPlate::AnswerReject},
        {"refuse-once", CTestPlate::AnswerRefuseOnce},
        {"other-cabinet", CTestPlate::AnswerOtherCabinet}, {"split", CTestPlate::AnswerSplit},
        {"joined", CTestPlate::AnswerJoined},    {"junk-first", CTestPlate::AnswerJunkFirst},
    };
    const QString mode = parser.value(answer);
    if (!modes.contains(mode)) {
        std::fprintf(stderr, "unknown answer mode %s\n", qPrintable(mode));
        return 1;
    }

    const QString address = parser.positionalArguments().value(0, QStringLiteral("127.0.0.1"));
    CTestPlate plate;
    plate.setAnswer(modes.value(mode), qMax(0, parser.value(delay).toInt()));
    plate.setLifetime(qMax(1, parser.value(lifetime).toInt()) * 1000);
    if (!plate.bind(address)) {
        std::fprintf(stderr, "cannot bind %s:8889 (loopback addresses only)\n", qPrintable(address));
        return 1;
    }
    const int shown = qBound(1, parser.value(cabinets).toInt(), 99);

    QTextStream out(stdout);
    out << "test name plate on " << address << ":8889, answering " << mode << "\n" << Qt::flush;
    QObject::connect(&plate, &CTestPlate::datagramReceived, [&](const CTestPlate::Datagram& d) {
        out << d.msecs << " ms from " << d.senderAddress << ':' << d.senderPort << ": "
            << CTestPlate::kindName(d.kind);
        if (d.kind == CTestPlate::FrameData)
            out << " cabinet " << d.cabinet << ", " << d.data.size() << " bytes";
        else if (d.kind == CTestPlate::FrameMac)
            out << ' ' << d.mac.toHex(':').toUpper();
        else
            out << ' ' << d.bytes.left(32).toHex(' ');
        out << '\n';
        if (d.kind == CTestPlate::FrameData) {
            const QImage dots = plate.dotImage(shown);
            for (int y = 0; y < dots.height(); ++y) {
                QByteArray line(dots.width(), '.');
                for (int x = 0; x < dots.width(); ++x) {
                    if (dots.pixel(x, y) == qRgb(255, 255, 255))
                        line[x] = '#';
                }
                out << line << '\n';
            }
        }
        out << Qt::flush;
    });
    QObject::connect(&plate, &CTestPlate::finished, &app, &QCoreApplication::quit);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&plate, &input, &out] {
        char line[4096];
        if (!std::fgets(line, sizeof(line), stdin)) {
            input.setEnabled(false);
            return;
        }
        const QByteArray bytes = QByteArray::fromHex(QByteArray(line).simplified().replace(' ', ""));
        if (!bytes.isEmpty())
            out << (plate.sendToLastSender(bytes) ? "-> " : "(no sender yet) ") << bytes.toHex(' ') << '\n'
                << Qt::flush;
    });
    return app.exec();
}
