#include "platform/workbook/WorkbookOpening.h"

#include "platform/workbook/Workbook.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

int g_showDelayMs = 400;

QMutex g_hookMutex;
WorkbookOpening::ReadHook g_readHook;
WorkbookOpening::ReadEndHook g_readEndHook;

// Shared by the caller and the reading thread: a cancelled caller returns
// at once and the thread, which holds its own reference, finishes alone.
struct Read
{
    QString path;
    std::atomic_bool cancel{false};
    std::atomic_bool done{false};
    std::unique_ptr<Workbook> book;
    QString error;
};

}

int WorkbookOpening::showDelay()
{
    return g_showDelayMs;
}

void WorkbookOpening::setShowDelay(int ms)
{
    g_showDelayMs = ms;
}

WorkbookOpening::ReadHook WorkbookOpening::setReadHook(ReadHook hook)
{
    QMutexLocker lock(&g_hookMutex);
    std::swap(hook, g_readHook);
    return hook;
}

WorkbookOpening::ReadEndHook WorkbookOpening::setReadEndHook(ReadEndHook hook)
{
    QMutexLocker lock(&g_hookMutex);
    std::swap(hook, g_readEndHook);
    return hook;
}

std::unique_ptr<Workbook> WorkbookOpening::open(QWidget* parent, const QString& path, QString* error,
                                                bool* cancelled)
{
    if (cancelled)
        *cancelled = false;
    auto read = std::make_shared<Read>();
    read->path = path;
    ReadHook hook;
    ReadEndHook endHook;
    {
        QMutexLocker lock(&g_hookMutex);
        hook = g_readHook;
        endHook = g_readEndHook;
    }
    QThread* thread = QThread::create([read, hook, endHook] {
        if (hook)
            hook();
        read->book = Workbook::open(read->path, &read->error, &read->cancel);
        if (endHook)
            endHook(read->error);
        read->done = true;
    });
    // The thread object goes once it has finished, which may be inside one
    // of the loops below, so it is only reached through a guard.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    const QPointer<QThread> guard(thread);

    QEventLoop waiting;
    QObject::connect(thread, &QThread::finished, &waiting, &QEventLoop::quit);
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &waiting, &QEventLoop::quit);
    thread->start();
    delay.start(g_showDelayMs);
    // Until the dialog shows, clicks and keys wait: a second click on the
    // button that started the read must not start another.
    if (!read->done)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);

    if (!read->done) {
        QProgressDialog progress(tr("Reading the workbook %1 ...").arg(QFileInfo(path).fileName()), tr("Cancel"), 0, 0, parent);
        progress.setWindowTitle(tr("Reading"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        QEventLoop reading;
        if (guard)
            QObject::connect(guard, &QThread::finished, &reading, &QEventLoop::quit);
        QObject::connect(&progress, &QProgressDialog::canceled, &reading, &QEventLoop::quit);
        progress.show();
        if (!read->done && !progress.wasCanceled())
            reading.exec();
        // A cancel counts even when the read ended in the same moment: the
        // operator was told nothing would be read.
        if (progress.wasCanceled()) {
            read->cancel = true;
            if (cancelled)
                *cancelled = true;
            if (error)
                *error = WorkbookFormats::cancelledText();
            return nullptr;
        }
    }
    // The thread has set done as its last step; what is left of it ends
    // at once.
    if (guard)
        guard->wait();
    if (error)
        *error = read->error;
    return std::move(read->book);
}
