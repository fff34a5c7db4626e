#ifndef KEL_TESTS_SPAREUSER_H
#define KEL_TESTS_SPAREUSER_H

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

namespace KelTest {

// A step of a test run as an ordinary user, so that what the system refuses
// such a user (writing a write-protected file, making a file in a
// write-protected folder) is refused in the test too: root is refused
// nothing, and the suite runs as root in CI. Run as root, the step runs as
// the spare user "nobody" (65534); run as anyone else, as that user.
class SpareUser
{
public:
    // Whether the steps run as another user than the test's own.
    static bool dropsRoot();
    static uid_t uid();
    static gid_t gid();

    // Gives the file or folder to the user the steps run as; false with the
    // system's reason in why.
    static bool give(const QString& path, QString* why = nullptr);

    // A step running in a child process as that user. The child is a copy
    // of the test process: the step should use plain system calls and the
    // code under test, not the test's event loop or its threads.
    class Step
    {
    public:
        explicit Step(const std::function<QByteArray()>& step);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        // Waits for the step's end: what it returned, or a text starting
        // "step failed:" when the child could not run it (it is killed
        // when the time runs out).
        QByteArray finish(int timeoutMs = 30000);

    private:
        pid_t m_pid = -1;
        int m_fd = -1;
        QByteArray m_failure;
    };

    // Runs the step so and waits for it.
    static QByteArray run(const std::function<QByteArray()>& step, int timeoutMs = 30000);
};

}

#endif
