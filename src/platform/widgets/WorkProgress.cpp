#include "platform/widgets/WorkProgress.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

int g_showDelayMs = 400;
int g_sliceItems = 0;

QMutex g_hookMutex;
WorkProgress::Hook g_workHook;

// How often the dialog reads the count of items done.
constexpr int kTickMs = 100;
// How long a slice of work on the window's thread may take: the window
// answers between slices.
constexpr qint64 kSliceNs = 8'000'000;
// Work of so few items is done at once, without a dialog to flash.
constexpr int kSmallWork = 64;

// The progress dialog of work that runs to its end: neither Escape nor the
// title bar's close button takes it away while the work still runs.
class WorkDialog : public QProgressDialog
{
public:
    WorkDialog(const QString& label, const QString& cancelText, int maximum, QWidget* parent, bool cancellable)
        : QProgressDialog(label, cancelText, 0, maximum, parent)
        , m_bCancellable(cancellable)
    {
    }

    void reject() override
    {
        if (m_bCancellable)
            QProgressDialog::reject();
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (m_bCancellable)
            QProgressDialog::closeEvent(event);
        else
            event->ignore();
    }

private:
    bool m_bCancellable;
};

}

void WorkProgress::Control::beginStage(const QString& label, int total)
{
    QMutexLocker lock(&m_stageMutex);
    m_strLabel = label;
    m_nTotal = total;
    m_done = 0;
    ++m_nStage;
}

void WorkProgress::Control::onWindowThread(const std::function<void()>& call)
{
    if (!m_pWindowSide || QThread::currentThread() == m_pWindowSide->thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(
        m_pWindowSide,
        [this, &call] {
            if (m_beforeWindowCall)
                m_beforeWindowCall();
            call();
        },
        Qt::BlockingQueuedConnection);
}

void WorkProgress::Control::inSlices(int count, const std::function<void(int)>& each)
{
    const int fixed = g_sliceItems;
    for (int next = 0; next < count;) {
        onWindowThread([&] {
            QElapsedTimer clock;
            clock.start();
            const int first = next;
            do {
                each(next++);
            } while (next < count && (fixed > 0 ? next - first < fixed : clock.nsecsElapsed() < kSliceNs));
            advance(next - first);
        });
    }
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

int WorkProgress::sliceItems()
{
    return g_sliceItems;
}

void WorkProgress::setSliceItems(int items)
{
    g_sliceItems = qMax(0, items);
}

bool WorkProgress::run(QWidget* parent, const QString& title, const QString& label, int total, const Work& work)
{
    return runWork(parent, title, label, total, work, Mode::Cancellable);
}

void WorkProgress::runToEnd(QWidget* parent, const QString& title, const QString& label, int total,
                            const Work& work, int size)
{
    if ((size < 0 ? total : size) <= (g_sliceItems > 0 ? g_sliceItems : kSmallWork)) {
        Control control;
        work(control);
        return;
    }
    runWork(parent, title, label, total, work, Mode::ToEnd);
}

void WorkProgress::runBeside(QWidget* parent, const QString& title, const QString& label, int total,
                             const Work& work, int showAfter)
{
    runWork(parent, title, label, total, work, Mode::Beside, showAfter);
}

bool WorkProgress::runWork(QWidget* parent, const QString& title, const QString& label, int total, const Work& work,
                           Mode mode, int showAfter)
{
    const bool cancellable = mode == Mode::Cancellable;
    const QPointer<QWidget> owner(parent);
    Control control;
    control.m_strLabel = label;
    control.m_nTotal = total;
    Hook hook;
    if (cancellable) {
        QMutexLocker lock(&g_hookMutex);
        hook = g_workHook;
    }
    // Calls the work makes on the window's thread are delivered through
    // this object, by whichever loop below runs then.
    QObject windowSide;
    control.m_pWindowSide = &windowSide;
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

    std::unique_ptr<WorkDialog> progress;
    int stage = -1;
    int maximum = 1;
    QString stageLabel;
    int stageTotal = 0;
    // A stage that does not know its count (removing a folder whole) shows
    // its label alone over a moving bar, not "0 of 0".
    auto text = [&stageLabel, &stageTotal](int done) {
        if (stageTotal <= 0)
            return stageLabel;
        return stageLabel + QLatin1Char('\n') + tr("%1 of %2").arg(qMin(done, stageTotal)).arg(stageTotal);
    };
    // Reads the stage and the count of items done into the dialog.
    auto refresh = [&] {
        const int done = control.done();
        if (control.m_nStage.load() != stage) {
            QMutexLocker lock(&control.m_stageMutex);
            stage = control.m_nStage.load();
            stageLabel = control.m_strLabel;
            stageTotal = control.m_nTotal;
            maximum = qMax(0, stageTotal);
            progress->setMaximum(maximum);
        }
        if (maximum > 0)
            progress->setValue(qMin(done, maximum));
        progress->setLabelText(text(done));
    };
    QTimer tick;
    tick.setInterval(kTickMs);
    QObject::connect(&tick, &QTimer::timeout, &windowSide, [&] {
        if (progress)
            refresh();
    });
    auto showProgress = [&] {
        if (progress) {
            // Work that runs to its end keeps its dialog, whatever hid it.
            if (!progress->isVisible())
                progress->show();
            return;
        }
        // The window asking may have gone meanwhile.
        progress = std::make_unique<WorkDialog>(QString(), cancellable ? tr("Cancel") : QString(), maximum,
                                                owner.data(), cancellable);
        progress->setWindowTitle(title);
        progress->setWindowModality(Qt::ApplicationModal);
        progress->setMinimumDuration(0);
        progress->setAutoClose(false);
        progress->setAutoReset(false);
        refresh();
        progress->show();
        tick.start();
    };
    // What the work changes on the window's thread, it changes under the
    // dialog, which keeps the operator and opened packages away.
    control.m_beforeWindowCall = showProgress;

    thread->start();
    if (mode != Mode::ToEnd) {
        // Until the dialog shows, clicks and keys wait: a second click on the
        // button that started the work must not start another.
        QEventLoop first;
        QTimer delay;
        delay.setSingleShot(true);
        QObject::connect(&delay, &QTimer::timeout, &first, &QEventLoop::quit);
        delay.start(showAfter >= 0 ? qMin(showAfter, g_showDelayMs) : g_showDelayMs);
        wait(first, QEventLoop::ExcludeUserInputEvents);
    }

    bool cancelled = false;
    if (!ended) {
        showProgress();
        QEventLoop working;
        QObject::connect(progress.get(), &QProgressDialog::canceled, &working, &QEventLoop::quit);
        if (!progress->wasCanceled())
            wait(working, QEventLoop::AllEvents);
        // A cancel counts even when the work ended in the same moment: the
        // operator was told nothing would be kept.
        cancelled = cancellable && progress->wasCanceled();
    }
    if (cancelled) {
        control.m_cancel = true;
        // The work stops at its next item; the window goes on meanwhile.
        QEventLoop ending;
        wait(ending, QEventLoop::ExcludeUserInputEvents);
    }
    tick.stop();
    thread->wait();
    delete thread;
    control.m_pWindowSide = nullptr;
    return !cancelled;
}
