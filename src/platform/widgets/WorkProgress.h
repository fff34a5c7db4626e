#ifndef KEL_PLATFORM_WIDGETS_WORKPROGRESS_H
#define KEL_PLATFORM_WIDGETS_WORKPROGRESS_H

#include <QCoreApplication>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>

class QObject;
class QWidget;

// Runs a long piece of work on a thread of its own, so the window keeps
// painting and answering the host while the operator waits. The call
// returns once the work has ended; meanwhile the window takes no clicks or
// keys, and after a short delay a progress dialog shows how many of the
// items are done and a Cancel that asks the work to stop. Work that may be
// cancelled changes nothing the window shows: what it made is taken up by
// the caller after the call, or thrown away after a cancel. Work that runs
// to its end may change it, on the window's thread, in short slices.
class WorkProgress
{
    Q_DECLARE_TR_FUNCTIONS(WorkProgress)

public:
    // What the work reads and tells while it runs, from any thread.
    class Control
    {
    public:
        // The operator cancelled: the work stops at its next item.
        bool cancelled() const { return m_cancel.load(); }
        // Items done so far, for the "n of N" shown.
        void advance(int items = 1) { m_done.fetch_add(items); }
        int done() const { return m_done.load(); }
        // A new stage of the work: what is being done and over how many
        // items, counted from 0 again.
        void beginStage(const QString& label, int total);

        // Runs the call on the window's thread between its events, and
        // returns once it has run. The progress dialog is shown first, so
        // nothing else changes what the call changes while it runs.
        void onWindowThread(const std::function<void()>& call);
        // Runs each(i) for i from 0 to count - 1 on the window's thread, in
        // slices short enough that the window answers between them, and
        // counts them as the stage's items.
        void inSlices(int count, const std::function<void(int)>& each);

    private:
        friend class WorkProgress;
        std::atomic_bool m_cancel{false};
        std::atomic_int m_done{0};
        mutable QMutex m_stageMutex;
        QString m_strLabel;
        int m_nTotal = 0;
        std::atomic_int m_nStage{0};
        QObject* m_pWindowSide = nullptr;
        std::function<void()> m_beforeWindowCall;
    };
    using Work = std::function<void(Control&)>;

    // Runs the work over `total` items; `label` says what is being done.
    // False when the operator cancelled; the work has stopped by then, also
    // when it came to its end in the same moment.
    static bool run(QWidget* parent, const QString& title, const QString& label, int total, const Work& work);
    // Runs work that is not to be cancelled, once begun: its dialog shows at
    // once, without Cancel, and stays until the work has ended; the window
    // takes no clicks or keys meanwhile. The work hook is not called: there
    // is nothing to cancel. Work of no more items in all its stages (size,
    // else total) than a slice takes runs here at once, without a dialog.
    static void runToEnd(QWidget* parent, const QString& title, const QString& label, int total, const Work& work,
                         int size = -1);
    // Runs work that is not to be cancelled and changes nothing the window
    // shows (it may not call onWindowThread): its dialog, without Cancel,
    // shows only after the delay, as run's does. The work hook is not
    // called. With showAfter (ms) the dialog shows after that, or after
    // showDelay() when that is shorter.
    static void runBeside(QWidget* parent, const QString& title, const QString& label, int total, const Work& work,
                          int showAfter = -1);

    // How long the work runs before its progress dialog shows (ms).
    static int showDelay();
    static void setShowDelay(int ms);
    // Runs on the work's thread just before the work: a test holds the work
    // there to see the window answer and to cancel it.
    using Hook = std::function<void()>;
    static Hook setWorkHook(Hook hook);
    // How many items a slice of inSlices takes: 0 (the default) takes as
    // many as fit in a few milliseconds; a test makes slices small to see
    // the window answer between them.
    static int sliceItems();
    static void setSliceItems(int items);

private:
    enum class Mode { Cancellable, ToEnd, Beside };
    static bool runWork(QWidget* parent, const QString& title, const QString& label, int total, const Work& work,
                        Mode mode, int showAfter = -1);
};

#endif
