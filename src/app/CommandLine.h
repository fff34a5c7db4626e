#ifndef KEL_APP_COMMANDLINE_H
#define KEL_APP_COMMANDLINE_H

#include <QString>
#include <QStringList>

class QCommandLineParser;

// What the command line asks of the program. Everything but starting the
// window is answered on the terminal, before any window or host link
// exists, so it needs no display.
struct CommandLineRequest
{
    enum Action { Start, Help, HelpAll, Version, Error };
    Action action = Start;
    QString file;  // a project package to open on start (".kel" or ".Ikel")
    QString error; // what was wrong, for Error
};

// The program's options: --help, --help-all (with Qt's own options),
// --version and one project package; the options Qt's own GUI start takes
// (-platform, -style, ...) pass through.
void setUpCommandLine(QCommandLineParser& parser);

// Reads the arguments (the program's name first); needs no application
// object. The parser words its errors as it reads, in the language of the
// translations installed then.
CommandLineRequest readCommandLine(const QStringList& arguments);

// The language of the answers on the terminal: the one the operator chose
// for the window, or the system's on a first start (0 Chinese, 1 English);
// KEL_LANGUAGE ("en" or "zh") in the environment overrides both.
int terminalLanguage();
// Installs the translations of that language. Needs a QCoreApplication.
void useTerminalLanguage();

// Answers a command line that asks for something other than the window
// (help, the version, a wrong command line) on the terminal, in the
// terminal's language, and returns the exit status: 0 for help and version,
// 1 for a wrong command line. Makes the application object it needs and
// needs no display; call it with no application object made yet.
int answerOnTerminal(const QStringList& arguments);

#endif
