#ifndef KEL_HOST_CTHREADCHECKUNIT_H
#define KEL_HOST_CTHREADCHECKUNIT_H

#include <QThread>

#include <condition_variable>
#include <functional>
#include <mutex>

// Walks the unit ids when the host link comes up: asks every unit for its
// type and repeats the permissions the project has switched off. It runs in
// its own thread and reaches the host and the main window only through
// queued signals.
class CThreadCheckUnit : public QThread
{
    Q_OBJECT
public:
    static constexpr int kUnitPauseMs = 100;
    static constexpr int kPermissionPauseMs = 10;

    explicit CThreadCheckUnit(QObject* parent = nullptr);
    ~CThreadCheckUnit() override;

    // Asks the walk to end before its next pause or signal; a pause in
    // progress ends at once.
    void requestStop();
    // Asks the walk to stop, waits for its thread and destroys it.
    static void stopAndDelete(CThreadCheckUnit* walk);
    // Stops and destroys a running walk, then starts a new one.
    static CThreadCheckUnit* restart(CThreadCheckUnit* running);
    // Where each new walk shows its progress: the program connects the
    // progress signals there; by default nobody hears them.
    static void setProgressHook(const std::function<void(CThreadCheckUnit* walk)>& hook);

Q_SIGNALS:
    void si_showProc();
    void si_hideProc();
    void si_procNext();
    void si_sendCheckUnit(int nID);
    void si_sendMic(int nID, bool bEnable);
    void si_sendSign(int nID, bool bEnable);
    void si_sendVote(int nID, bool bEnable);
    void si_sendAll(int nID, bool bEnable);

protected:
    void run() override;

private:
    // Sleeps unless asked to stop; false when the walk must end.
    bool pause(int ms);
    bool stopped();

    std::mutex m_stopMutex;
    std::condition_variable m_stopWake;
    bool m_bStop = false;
};

#endif
