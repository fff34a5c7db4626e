#ifndef KEL_DEVICES_CMSG_PROESSTHREAD_H
#define KEL_DEVICES_CMSG_PROESSTHREAD_H

#include "devices/CCmdMacroItem.h"

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// One run of a command macro on a worker thread of its own: it waits each
// entry's delay and posts the entry's command to the host link, which sends
// it on the GUI thread. The run only waits and posts; it never touches an
// item or the socket. Its owner ends it with stop(), never by termination.
class CMsg_ProessThread : public QThread
{
public:
    explicit CMsg_ProessThread(QObject* parent = nullptr);
    // Stops a run still going before the object goes.
    ~CMsg_ProessThread() override;

    // Ends the run at once: a waiting run wakes, a stopped run posts nothing
    // more. Returns when the thread has ended.
    void stop();
    bool stopRequested() const;

    // A macro's delays are in seconds.
    static constexpr int kDelayUnitMs = 1000;
    // The unit in use: a second unless a test shortened it.
    static int delayUnitMs();
    static void setDelayUnitMs(int ms);
    // The wait before an entry's command: negative delays count as none.
    static qint64 delayMsecs(int delaySeconds);

    // The run's own copy of the macro, given before start().
    QList<CCmdMacroItem> m_listMacro;

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_bStop;
};

#endif
