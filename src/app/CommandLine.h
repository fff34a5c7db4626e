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
    enum Action { Start, Help, Version, Error };
    Action action = Start;
    QString file;  // a project package to open on start (".kel" or ".Ikel")
    QString error; // what was wrong, for Error
};

// The program's options: --help, --version and one project package; the
// options Qt's own GUI start takes (-platform, -style, ...) pass through.
void setUpCommandLine(QCommandLineParser& parser);

// Reads the arguments (the program's name first); needs no application
// object.
CommandLineRequest readCommandLine(const QStringList& arguments);

// Prints the answer to a request other than Start and returns the exit
// status: 0 for help and version, 1 for a wrong command line. Needs a
// QCoreApplication (the help names the program as it was called).
int answerOnTerminal(const CommandLineRequest& request);

#endif
