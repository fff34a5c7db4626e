/*
 * Logs each report under one category before showing it: a failure goes to the installed handler
 * or else to a box, news straight to a box.
 */
#include "app/ErrorReport.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "platform/prompts/Prompts.h"

#include <QApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcErrorReport, "kel.app")

static ErrorReportHandler& currentHandler()
{
    // Built on first use, so a handler may be installed even during static initialization.
    static ErrorReportHandler handler;
    return handler;
}

void reportError(const QString& title, const QString& text)
{
    qCWarning(lcErrorReport).noquote() << title << ":" << text;
    if (currentHandler()) {
        currentHandler()(title, text);
        return;
    }
    // Without a QApplication no widget can be shown, and the log line stands alone.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        Prompts::critical(g_pMainWindow, title, text);
}

void reportInformation(const QString& title, const QString& text)
{
    qCInfo(lcErrorReport).noquote() << title << ":" << text;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        Prompts::information(g_pMainWindow, title, text);
}

ErrorReportHandler setErrorReportHandler(ErrorReportHandler handler)
{
    ErrorReportHandler previous = currentHandler();
    currentHandler() = std::move(handler);
    return previous;
}
