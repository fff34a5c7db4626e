/*
 * Runs queued pieces of work on a single background thread. Callers push work under the lock and
 * wake the thread, which takes the oldest piece and runs it with the lock released, so posting
 * does not wait for slow disk work.
 */
#include "members/PhotoFolderWorker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PhotoFolderWorker::PhotoFolderWorker()
    : m_thread([this] { run(); })
{
}

PhotoFolderWorker::~PhotoFolderWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bStop = true;
    }
    m_wake.notify_all();
    // The thread leaves its loop only once the queue is empty, so work already posted is still
    // finished here.
    m_thread.join();
}

void PhotoFolderWorker::remove(const QString& path)
{
    post([path] {
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else if (info.exists() || info.isSymLink())
            QFile::remove(path);
    });
}

void PhotoFolderWorker::post(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_queue.push_back(std::move(work));
    }
    m_wake.notify_all();
}

void PhotoFolderWorker::waitIdle()
{
    std::unique_lock<std::mutex> lock(m_lock);
    // Must not be called from posted work: m_bBusy stays true until that work returns, so the wait
    // would not end.
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_bBusy; });
}

void PhotoFolderWorker::run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [this] { return m_bStop || !m_queue.empty(); });
        if (m_queue.empty()) {
            if (m_bStop)
                return;
            continue;
        }
        const std::function<void()> work = std::move(m_queue.front());
        m_queue.pop_front();
        m_bBusy = true;
        lock.unlock();
        work();
        lock.lock();
        m_bBusy = false;
        if (m_queue.empty())
            m_idle.notify_all();
    }
}
