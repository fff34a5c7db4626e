#ifndef KEL_APP_ERRORREPORT_H
#define KEL_APP_ERRORREPORT_H

#include <QString>

#include <functional>

// Failures the operator must hear about (a save that did not happen, a package
// that could not be opened) go through one handler. The program shows a
// message box; tests install their own handler to read and answer the report.
using ErrorReportHandler = std::function<void(const QString& title, const QString& text)>;

void reportError(const QString& title, const QString& text);
// What the operator must know that is no failure (results put back after
// the program ended during a run): the same handler hears it; the program
// shows an information box.
void reportInformation(const QString& title, const QString& text);

// Installs a handler and returns the previous one; an empty handler restores
// the message box.
ErrorReportHandler setErrorReportHandler(ErrorReportHandler handler);

#endif
