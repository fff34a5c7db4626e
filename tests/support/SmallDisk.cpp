/*
 * Mounts a tmpfs of limited size over a temporary folder and fills it on request, so a test meets
 * a disk that is really full. The constructor either mounts or leaves a reason in m_why, so
 * isValid() is asked first. leaveFree() writes numbered filler files, and release() deletes them
 * by counting through the same numbers.
 */
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace KelTest {

SmallDisk::SmallDisk(qint64 bytes)
{
    if (!m_dir.isValid()) {
        m_why = QStringLiteral("no temporary folder");
        return;
    }
    // Run as root outside a namespace of its own, the mount would land in
    // the machine's mount table, and stay there should the test crash.
    // The parent (ctest, a shell) is in the namespace the test was started in.
    struct stat own, parent;
    const QByteArray parentNs = "/proc/" + QByteArray::number(::getppid()) + "/ns/mnt";
    // The inode and device number together identify a namespace. If either stat() fails, the check
    // is passed over and the mount itself decides.
    if (::stat("/proc/self/ns/mnt", &own) == 0 && ::stat(parentNs.constData(), &parent) == 0
        && own.st_ino == parent.st_ino && own.st_dev == parent.st_dev) {
        m_why = QStringLiteral("the test shares the machine's mount namespace; run it under "
                               "`unshare --user --map-root-user --mount` (as ctest does)");
        return;
    }
    const QByteArray where = QFile::encodeName(m_dir.path());
    // tmpfs rounds the size up to whole pages: 10000 bytes become 12288 with pages of 4096.
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (::mount("kel-small-disk", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_why = QStringLiteral("a tmpfs could not be mounted (%1); run the test under "
                               "`unshare --user --map-root-user --mount`")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // Detaching works even while a file there is still open, where a plain unmount would fail as
    // busy.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString SmallDisk::path() const
{
    return m_dir.path();
}

qint64 SmallDisk::freeBytes() const
{
    struct statvfs st;
    if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &st) != 0)
        return -1;
    // Blocks are counted in units of f_frsize: 3 blocks of 4096 are 12288 bytes.
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

bool SmallDisk::leaveFree(qint64 bytes)
{
    const qint64 have = freeBytes();
    // Without the mount, the filler would go to the machine's real disk.
    if (!m_mounted || have < bytes)
        return false;
    // The number is raised before the file is opened, so release() also covers a filler that
    // failed halfway.
    QFile filler(QDir(path()).filePath(QStringLiteral(".filler-%1").arg(++m_fillers)));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, '\0');
    // With 20480 bytes free and 8192 to leave, 12288 are written, in three blocks.
    qint64 toWrite = have - bytes;
    while (toWrite > 0) {
        const qint64 n = filler.write(block.constData(), qMin<qint64>(toWrite, block.size()));
        if (n <= 0)
            break;
        toWrite -= n;
    }
    // Closing flushes what QFile still buffers, so that the space is taken on return.
    filler.close();
    return true;
}

void SmallDisk::release()
{
    for (int i = 1; i <= m_fillers; ++i)
        QFile::remove(QDir(path()).filePath(QStringLiteral(".filler-%1").arg(i)));
    m_fillers = 0;
}

}
