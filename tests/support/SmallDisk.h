#ifndef KEL_TESTS_SMALLDISK_H
#define KEL_TESTS_SMALLDISK_H

#include <QString>
#include <QTemporaryDir>

namespace KelTest {

// A file system of a few kilobytes or megabytes of its own, for what the
// program does when the disk fills up: a tmpfs mounted over a temporary
// folder. Mounting needs a mount namespace of the test's own, which ctest
// gives the programs listed in KEL_SMALL_DISK_TESTS (tests/CMakeLists.txt)
// by starting them under `unshare --user --map-root-user --mount`; there
// the mount goes with the process, whatever way it ends.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // False when no file system could be mounted; why() says why (a test
    // skips with it, since the injected short writes cover the same paths).
    bool isValid() const { return m_mounted; }
    QString why() const { return m_why; }
    // The mounted folder, without a trailing separator.
    QString path() const;

    // What a new file can still take, as the file system counts it.
    qint64 freeBytes() const;
    // Fills the disk with a file of its own so that about `bytes` remain
    // free (to the file system's block); false when it holds less already.
    bool leaveFree(qint64 bytes);
    // Removes the filler: the space comes back.
    void release();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
    int m_fillers = 0;
};

}

#endif
