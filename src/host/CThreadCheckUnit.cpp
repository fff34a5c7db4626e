/*
 * Steps through the seat ids at a slow pace, emitting a type query for each and then an "off"
 * message for each permission that is switched off. The constructor wires the signals, run() emits
 * them from the new thread, and each pause doubles as the point where a stop request is noticed.
 * The stop flag is shared between threads and is touched only under its mutex.
 */
#include "host/CThreadCheckUnit.h"

#include "host/CHost.h"
#include "host/CUnitEnableOpt.h"
#include "host/HostGlobals.h"
#include "scene/SceneGlobals.h"

#include <chrono>

namespace {

std::function<void(CThreadCheckUnit*)>& progressHook()
{
    // Starts as a do-nothing callable, so the constructor can call it unchecked; a replacement
    // must be callable too, as an empty std::function throws when called.
    static std::function<void(CThreadCheckUnit*)> hook = [](CThreadCheckUnit*) {};
    return hook;
}

} // namespace

void CThreadCheckUnit::setProgressHook(const std::function<void(CThreadCheckUnit*)>& hook)
{
    progressHook() = hook;
}

CThreadCheckUnit::CThreadCheckUnit(QObject* parent)
    : QThread(parent)
{
    // Runs before the thread can start, so listeners connected here also receive the first
    // si_showProc.
    progressHook()(this);
    if (g_pHost) {
        connect(this, &CThreadCheckUnit::si_sendCheckUnit, g_pHost, &CHost::sl_SendCheckUnitType);
        connect(this, &CThreadCheckUnit::si_sendMic, g_pHost, &CHost::sl_sendEnableMic);
        connect(this, &CThreadCheckUnit::si_sendSign, g_pHost, &CHost::sl_sendEnableSign);
        connect(this, &CThreadCheckUnit::si_sendVote, g_pHost, &CHost::sl_sendEnableVote);
        connect(this, &CThreadCheckUnit::si_sendAll, g_pHost, &CHost::sl_sendEnableAll);
    }
}

CThreadCheckUnit::~CThreadCheckUnit()
{
    // The thread must have ended before the members it uses and the QThread base are destroyed.
    requestStop();
    wait();
}

void CThreadCheckUnit::requestStop()
{
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        // Nothing clears this flag, so a stopped walk is finished for good; restart() builds a new
        // object instead.
        m_bStop = true;
    }
    m_stopWake.notify_all();
}

bool CThreadCheckUnit::stopped()
{
    std::lock_guard<std::mutex> lock(m_stopMutex);
    return m_bStop;
}

bool CThreadCheckUnit::pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    // wait_for() returns the predicate's value: true on a stop, false once the time is up, hence
    // the negation. A stop made before the call returns at once.
    return !m_stopWake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_bStop; });
}

void CThreadCheckUnit::stopAndDelete(CThreadCheckUnit* walk)
{
    if (!walk)
        return;
    walk->requestStop();
    walk->wait();
    delete walk;
}

CThreadCheckUnit* CThreadCheckUnit::restart(CThreadCheckUnit* running)
{
    stopAndDelete(running);
    auto* walk = new CThreadCheckUnit;
    walk->start();
    return walk;
}

void CThreadCheckUnit::run()
{
    emit si_showProc();
    // Read once, so a maximum raised during the walk is not followed.
    const int last = g_nMaxSeatId.load();
    for (int id = 1; id <= last; ++id) {
        if (!pause(kUnitPauseMs))
            return;
        emit si_sendCheckUnit(id);
        emit si_procNext();
        const CUnitEnableOpt* flags = g_pUnitEnableOpt;
        if (!flags)
            continue;
        // Inverted, so true means a message is due; the order must match sends below. With sign
        // and vote off, the unit costs 100 + 2 * 10 = 120 ms of pauses.
        const bool off[4] = {!flags->isMicEnabled(id), !flags->isSignEnabled(id), !flags->isVoteEnabled(id),
                             !flags->isUnitEnabled(id)};
        void (CThreadCheckUnit::*const sends[4])(int, bool) = {&CThreadCheckUnit::si_sendMic,
                                                               &CThreadCheckUnit::si_sendSign,
                                                               &CThreadCheckUnit::si_sendVote,
                                                               &CThreadCheckUnit::si_sendAll};
        for (int i = 0; i < 4; ++i) {
            if (!off[i])
                continue;
            if (!pause(kPermissionPauseMs))
                return;
            emit(this->*sends[i])(id, false);
        }
    }
    if (!stopped())
        emit si_hideProc();
}
