#ifndef KEL_MEMBERS_PHOTOFOLDERWORKER_H
#define KEL_MEMBERS_PHOTOFOLDERWORKER_H

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Work of the photo folder (PhotoFolder) that the window must not wait for,
// run on a thread of its own one piece after the other, in the order given:
// removals of files and folders set aside, syncs of its journal.
class PhotoFolderWorker
{
public:
    PhotoFolderWorker();
    ~PhotoFolderWorker();
    PhotoFolderWorker(const PhotoFolderWorker&) = delete;
    PhotoFolderWorker& operator=(const PhotoFolderWorker&) = delete;

    // Removes a file, or a folder with all it holds (a link as the link).
    void remove(const QString& path);
    void post(std::function<void()> work);
    // Until everything given so far is done.
    void waitIdle();

private:
    void run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_queue;
    bool m_bBusy = false;
    bool m_bStop = false;
    std::thread m_thread;
};

#endif
