#include "app/CommandLine.h"

#include "platform/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Qt's own start-up options, taken by QApplication; listed so the program's
// parser lets them through. Those of the first list take a value.
const char* const kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                       "qwindowgeometry", "qwindowtitle", "qwindowicon", "style",
                                       "stylesheet", "session", "display", "geometry", "title", "name",
                                       "visual", "qmljsdebugger"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

}

void setUpCommandLine(QCommandLineParser& parser)
{
    // Qt's options come with one dash ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "The operator's program of a digital conference system: lay out the meeting hall, "
                       "prepare meetings and run the conference host."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("CommandLine",
                                    "A project to open: a meeting (.kel) or a scene layout (.Ikel)."),
        QStringLiteral("[file]"));
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

CommandLineRequest readCommandLine(const QStringList& arguments)
{
    CommandLineRequest request;
    QCommandLineParser parser;
    setUpCommandLine(parser);
    if (!parser.parse(arguments)) {
        request.action = CommandLineRequest::Error;
        request.error = parser.errorText();
        return request;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        request.action = CommandLineRequest::Help;
        return request;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        request.action = CommandLineRequest::Version;
        return request;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        request.action = CommandLineRequest::Error;
        request.error = QCoreApplication::translate("CommandLine", "Only one project can be opened at a time.");
        return request;
    }
    request.file = files.value(0);
    return request;
}

int answerOnTerminal(const CommandLineRequest& request)
{
    switch (request.action) {
    case CommandLineRequest::Help: {
        QCommandLineParser parser;
        setUpCommandLine(parser);
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    case CommandLineRequest::Version:
        std::fprintf(stdout, "kel %s\n", qPrintable(kelVersion()));
        return 0;
    case CommandLineRequest::Error:
        std::fprintf(stderr, "kel: %s\n%s\n", qPrintable(request.error),
                     qPrintable(QCoreApplication::translate("CommandLine", "Try 'kel --help' for the options.")));
        return 1;
    case CommandLineRequest::Start:
        break;
    }
    return 0;
}
