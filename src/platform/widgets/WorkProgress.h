#ifndef KEL_PLATFORM_WIDGETS_WORKPROGRESS_H
#define KEL_PLATFORM_WIDGETS_WORKPROGRESS_H

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <functional>

class QWidget;

// Runs a long piece of work on a thread of its own, so the window keeps
// painting and answering the host while the operator waits. The call
// returns once the work has ended; meanwhile the window takes no clicks or
// keys, and after a short delay a progress dialog shows how many of the
// items are done and a Cancel that asks the work to stop. The work changes
// nothing the window shows: what it made is taken up by the caller after
// the call, or thrown away after a cancel.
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

    private:
        friend class WorkProgress;
        std::atomic_bool m_cancel{false};
        std::atomic_int m_done{0};
    };
    using Work = std::function<void(Control&)>;

    // Runs the work over `total` items; `label` says what is being done.
    // False when the operator cancelled; the work has stopped by then, also
    // when it came to its end in the same moment.
    static bool run(QWidget* parent, const QString& title, const QString& label, int total, const Work& work);

    // How long the work runs before its progress dialog shows (ms).
    static int showDelay();
    static void setShowDelay(int ms);
    // Runs on the work's thread just before the work: a test holds the work
    // there to see the window answer and to cancel it.
    using Hook = std::function<void()>;
    static Hook setWorkHook(Hook hook);
};

#endif
