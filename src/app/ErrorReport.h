#ifndef KEL_APP_ERRORREPORT_H
#define KEL_APP_ERRORREPORT_H

#include <QString>

#include <functional>

// Failures the operator must hear about (a save that did not happen, a package
// that could not be opened) go through one handler. The program shows a
// message box; tests install their own handler to read and answer the report.
using ErrorReportHandler = std::function<void(const QString& title, const QString& text)>;

void reportError(const QString& title, const QString& text);

// News the operator should read that is no failure (results recovered after
// the program's end): an information box, which tests answer through the
// prompts family like any other box.
void reportInformation(const QString& title, const QString& text);

// Installs a handler and returns the previous one; an empty handler restores
// the message box.
ErrorReportHandler setErrorReportHandler(ErrorReportHandler handler);

#endif
