/*
 * Runs a function in a forked child, as an ordinary user where the test is root, and brings its
 * bytes back through a pipe. The child starts in the Step constructor, so the test can go on
 * beside it until finish() reads the output and reaps it; run() does both in one call. Failures of
 * the machinery come back as text in place of the step's result.
 */
#include "support/SpareUser.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace KelTest {

namespace {
// "nobody" on Debian and most other systems.
constexpr uid_t kSpareId = 65534;

// write() may take only part of the bytes or be interrupted, so the loop goes on from where it
// stopped.
void writeAll(int fd, const QByteArray& bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        at += n;
    }
}
}

bool SpareUser::dropsRoot()
{
    return ::geteuid() == 0;
}

uid_t SpareUser::uid()
{
    return dropsRoot() ? kSpareId : ::geteuid();
}

gid_t SpareUser::gid()
{
    return dropsRoot() ? gid_t(kSpareId) : ::getegid();
}

bool SpareUser::give(const QString& path, QString* why)
{
    // Without root the steps run as the test's own user, so no owner is changed.
    if (!dropsRoot())
        return true;
    // lchown() changes a symbolic link itself, not the file it points to.
    if (::lchown(QFile::encodeName(path).constData(), uid(), gid()) == 0)
        return true;
    if (why)
        *why = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

SpareUser::Step::Step(const std::function<QByteArray()>& step)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        m_failure = QByteArrayLiteral("step failed: no pipe");
        return;
    }
    m_pid = ::fork();
    if (m_pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        m_failure = QByteArrayLiteral("step failed: no child");
        return;
    }
    // The child leaves through _exit(), so it never returns into the test and does not run exit
    // handlers or flush stdio buffers copied from the parent.
    if (m_pid == 0) {
        ::close(pipeFds[0]);
        // The group is set before the user because that needs root too. The last setuid(0) has to
        // fail; if it succeeds, root was not given up.
        if (dropsRoot()) {
            // Groups first: once the user is dropped they cannot be.
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid()) != 0 || ::setuid(uid()) != 0
                || ::setuid(0) == 0) {
                writeAll(pipeFds[1], QByteArrayLiteral("step failed: root could not be dropped"));
                ::_exit(1);
            }
        }
        // An output larger than the pipe's buffer blocks the child here until finish() reads.
        writeAll(pipeFds[1], step());
        ::close(pipeFds[1]);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    // The parent has closed its own write end by now; otherwise read() would never see the end of
    // the output.
    m_fd = pipeFds[0];
}

SpareUser::Step::~Step()
{
    // A limit of 0 kills a child with no output ready and reaps it, so no zombie is left.
    if (m_pid > 0)
        finish(0);
}

QByteArray SpareUser::Step::finish(int timeoutMs)
{
    // After a finished wait m_pid is -1, so a second call returns m_failure, which is empty for a
    // step that did start.
    if (m_pid <= 0)
        return m_failure;
    QByteArray out;
    QDeadlineTimer deadline(timeoutMs);
    char buffer[4096];
    for (;;) {
        pollfd p{m_fd, POLLIN, 0};
        // The deadline spans all the reads together: 10 s into a limit of 30 s, poll() waits at
        // most 20 s.
        const int ready = ::poll(&p, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            ::kill(m_pid, SIGKILL);
            // Replaces whatever part of the output had already arrived.
            out = QByteArrayLiteral("step failed: no answer in time");
            break;
        }
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(buffer, int(n));
    }
    ::close(m_fd);
    m_fd = -1;
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    // A child killed for lateness also ended by a signal, so its earlier message is kept.
    if (!WIFEXITED(status) && !out.startsWith("step failed"))
        out = QByteArrayLiteral("step failed: the child ended by a signal");
    return out;
}

QByteArray SpareUser::run(const std::function<QByteArray()>& step, int timeoutMs)
{
    return Step(step).finish(timeoutMs);
}

}
