#include "app/CommandLine.h"

#include "app/CIni_LanguageSetting.h"
#include "app/DataPlaces.h"
#include "app/Globals.h"
#include "platform/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

// Qt's own start-up options, taken by QApplication; listed so the program's
// parser lets them through. Those of the first list take a value.
const char* const kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                       "qwindowgeometry", "qwindowtitle", "qwindowicon", "style",
                                       "stylesheet", "session", "display", "geometry", "title", "name",
                                       "visual", "qmljsdebugger"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Qt's own notes on how it started (a missing runtime folder, ...) are no
// part of an answer on the terminal.
void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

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
    if (parser.isSet(QStringLiteral("help-all"))) {
        request.action = CommandLineRequest::HelpAll;
        return request;
    }
    if (parser.isSet(QStringLiteral("help"))) {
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

int terminalLanguage()
{
    // Set by whoever needs one language whatever the operator chose (the
    // manual page is written from the English help at build time).
    const QByteArray forced = qgetenv("KEL_LANGUAGE").trimmed().toLower();
    if (forced.startsWith("en"))
        return 1;
    if (forced.startsWith("zh"))
        return 0;
    const DataPlaces places = findDataPlaces();
    CIni_LanguageSetting setting(QDir(places.config).filePath(QStringLiteral("Language/KelSoftConfigure.ini")));
    setting.readLanguage();
    return g_nLanguage;
}

void useTerminalLanguage()
{
    const int language = terminalLanguage();
    const DataPlaces places = findDataPlaces();
    static QTranslator own;
    if (own.load(languageFileName(language), QDir(places.shared).filePath(QStringLiteral("Language"))))
        QCoreApplication::installTranslator(&own);
    loadQtTranslation(language);
}

int answerOnTerminal(const QStringList& arguments)
{
    // The application object gets the program's name alone (the help names
    // the program through it): the arguments are read already, and Qt's own
    // among them (-platform xcb) must start nothing.
    QByteArray program = arguments.value(0, QStringLiteral("kel")).toLocal8Bit();
    char* argv[] = {program.data(), nullptr};
    int argc = 1;
    std::unique_ptr<QCoreApplication> app;
    const CommandLineRequest asked = readCommandLine(arguments);
    if (asked.action == CommandLineRequest::HelpAll) {
        // Qt names its own options only to a GUI application object; the
        // platform that draws into memory makes one without a display.
        qInstallMessageHandler(quietMessages);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    useTerminalLanguage();
    // Read again now that the translations are in, so the parser's own
    // complaints speak the operator's language.
    const CommandLineRequest request = readCommandLine(arguments);
    switch (request.action) {
    case CommandLineRequest::Help: {
        QCommandLineParser parser;
        setUpCommandLine(parser);
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    case CommandLineRequest::HelpAll: {
        // Only the parser's own handling of --help-all adds Qt's options to
        // the help; it prints it and ends the process.
        QCommandLineParser parser;
        setUpCommandLine(parser);
        parser.process(QStringList{arguments.value(0), QStringLiteral("--help-all")});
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
