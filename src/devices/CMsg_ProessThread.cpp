#include "devices/CMsg_ProessThread.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"

#include <QDeadlineTimer>

#include <atomic>

namespace {
// Read by the runs' threads.
std::atomic<int> s_nDelayUnitMs{CMsg_ProessThread::kDelayUnitMs};
}

CMsg_ProessThread::CMsg_ProessThread(QObject* parent)
    : QThread(parent)
    , m_bStop(false)
{
}

CMsg_ProessThread::~CMsg_ProessThread()
{
    stop();
}

void CMsg_ProessThread::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = true;
        m_wake.wakeAll();
    }
    wait();
}

bool CMsg_ProessThread::stopRequested() const
{
    QMutexLocker lock(&m_mutex);
    return m_bStop;
}

int CMsg_ProessThread::delayUnitMs()
{
    return s_nDelayUnitMs.load();
}

void CMsg_ProessThread::setDelayUnitMs(int ms)
{
    s_nDelayUnitMs.store(qMax(0, ms));
}

qint64 CMsg_ProessThread::delayMsecs(int delaySeconds)
{
    return delaySeconds > 0 ? qint64(delaySeconds) * delayUnitMs() : 0;
}

void CMsg_ProessThread::run()
{
    for (const CCmdMacroItem& entry : m_listMacro) {
        QMutexLocker lock(&m_mutex);
        // One timed wait per entry; it returns early on a stop (and is taken
        // up again only after a spurious wake-up before its deadline).
        QDeadlineTimer deadline(delayMsecs(entry.m_nDelay));
        while (!m_bStop && !deadline.hasExpired()) {
            if (!m_wake.wait(&m_mutex, deadline))
                break;
        }
        if (m_bStop)
            return;
        // Posted under the lock: once stop() has the lock, nothing more goes.
        if (g_pHost)
            g_pHost->postCommand(entry.m_strCommand);
    }
}
