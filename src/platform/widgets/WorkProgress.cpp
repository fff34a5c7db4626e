#include "platform/widgets/WorkProgress.h"

#include <QEventLoop>
#include <QMutex>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {

int g_showDelayMs = 400;

QMutex g_hookMutex;
WorkProgress::Hook g_workHook;

// How often the dialog reads the count of items done.
constexpr int kTickMs = 100;

}

int WorkProgress::showDelay()
{
    return g_showDelayMs;
}

void WorkProgress::setShowDelay(int ms)
{
    g_showDelayMs = ms;
}

WorkProgress::Hook WorkProgress::setWorkHook(Hook hook)
{
    QMutexLocker lock(&g_hookMutex);
    std::swap(hook, g_workHook);
    return hook;
}

bool WorkProgress::run(QWidget* parent, const QString& title, const QString& label, int total, const Work& work)
{
    const QPointer<QWidget> owner(parent);
    Control control;
    Hook hook;
    {
        QMutexLocker lock(&g_hookMutex);
        hook = g_workHook;
    }
    QThread* thread = QThread::create([&control, &work, hook] {
        if (hook)
            hook();
        work(control);
    });
    // The end reaches this thread as a queued signal, so whichever loop runs
    // when it comes is the one it quits, and one that has not started yet
    // sees the flag.
    bool ended = false;
    QPointer<QEventLoop> running;
    QObject::connect(thread, &QThread::finished, thread, [&ended, &running] {
        ended = true;
        if (running)
            running->quit();
    });
    auto wait = [&ended, &running](QEventLoop& loop, QEventLoop::ProcessEventsFlags flags) {
        if (ended)
            return;
        running = &loop;
        loop.exec(flags);
        running = nullptr;
    };

    thread->start();
    {
        // Until the dialog shows, clicks and keys wait: a second click on the
        // button that started the work must not start another.
        QEventLoop first;
        QTimer delay;
        delay.setSingleShot(true);
        QObject::connect(&delay, &QTimer::timeout, &first, &QEventLoop::quit);
        delay.start(g_showDelayMs);
        wait(first, QEventLoop::ExcludeUserInputEvents);
    }

    bool cancelled = false;
    if (!ended) {
        const int maximum = qMax(1, total);
        auto text = [&label, total](int done) {
            return label + QLatin1Char('\n') + tr("%1 of %2").arg(qMin(done, total)).arg(total);
        };
        // The window asking may have gone meanwhile.
        QProgressDialog progress(text(control.done()), tr("Cancel"), 0, maximum, owner.data());
        progress.setWindowTitle(title);
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        progress.setValue(qMin(control.done(), maximum));
        QEventLoop working;
        QTimer tick;
        tick.setInterval(kTickMs);
        QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
            const int done = control.done();
            progress.setValue(qMin(done, maximum));
            progress.setLabelText(text(done));
        });
        QObject::connect(&progress, &QProgressDialog::canceled, &working, &QEventLoop::quit);
        progress.show();
        tick.start();
        if (!progress.wasCanceled())
            wait(working, QEventLoop::AllEvents);
        tick.stop();
        // A cancel counts even when the work ended in the same moment: the
        // operator was told nothing would be kept.
        cancelled = progress.wasCanceled();
    }
    if (cancelled) {
        control.m_cancel = true;
        // The work stops at its next item; the window goes on meanwhile.
        QEventLoop ending;
        wait(ending, QEventLoop::ExcludeUserInputEvents);
    }
    thread->wait();
    delete thread;
    return !cancelled;
}
