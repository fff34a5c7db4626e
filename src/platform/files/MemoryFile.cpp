/*
 * Keeps an anonymous Linux memory file behind one descriptor, which the constructor makes, path()
 * names through /proc for this process, bytes() reads back and the destructor closes.
 */
#include "platform/files/MemoryFile.h"

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

MemoryFile::MemoryFile()
{
    m_fd = ::memfd_create("kel-memory-file", MFD_CLOEXEC);
    if (m_fd < 0)
        m_error = QString::fromLocal8Bit(std::strerror(errno));
}

MemoryFile::~MemoryFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString MemoryFile::path() const
{
    return m_fd < 0 ? QString() : QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

QByteArray MemoryFile::bytes() const
{
    struct stat st;
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return QByteArray();
    QByteArray out(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < out.size()) {
        // pread leaves the descriptor's offset alone, so reading does not disturb a writer; a
        // short read goes round again.
        const ssize_t n = ::pread(m_fd, out.data() + done, size_t(out.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    out.truncate(done);
    return out;
}
