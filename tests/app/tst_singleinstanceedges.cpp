// One program per working folder, at its edges: a program at work whose
// lock file was removed by hand still keeps a later start out (it is asked
// first), and a socket under the folder's name that another user holds is
// never handed a request.

#include "support/KelTestSupport.h"
#include "support/SpareUser.h"

#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using KelTest::SpareUser;

namespace {

// What the other user's program read on its socket within the wait, or how
// it failed.
QByteArray listenAndRead(const QByteArray& socketPath, int readyFd, int waitMs)
{
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (server < 0 || socketPath.size() >= qsizetype(sizeof address.sun_path))
        return "step failed: no socket";
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    if (::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(server, 4) != 0)
        return QByteArray("step failed: ") + std::strerror(errno);
    // Listening: the test may start.
    if (::write(readyFd, "L", 1) != 1) {
        const int error = errno;
        ::close(readyFd);
        return QByteArray("step failed: ") + std::strerror(error);
    }
    ::close(readyFd);
    pollfd p{server, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0)
        return "no connection";
    const int client = ::accept(server, nullptr, nullptr);
    QByteArray got = "connected:";
    char buffer[512];
    for (;;) {
        pollfd c{client, POLLIN, 0};
        if (::poll(&c, 1, waitMs) <= 0)
            break;
        const ssize_t n = ::read(client, buffer, sizeof buffer);
        if (n <= 0)
            break;
        got.append(buffer, int(n));
        // Answered as the program would, so that a request sent here would
        // count as taken.
        if (got.contains('\n')) {
            if (::write(client, "ok\n", 3) != 3)
                got = "step failed: no answer";
            break;
        }
    }
    ::close(client);
    return got;
}

}

class TestSingleInstanceEdges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The program at work in a folder whose "kel.lock" was removed by hand:
    // a later start takes the free lock, but asks the folder's program first
    // and hands its request over; it never takes the folder's socket.
    void aLiveProgramWithoutItsLockKeepsTheFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QFile::copy(QStringLiteral(KEL_BIN_DIR "/kel"), dir.path() + "/kel"));
        KelTest::writeLoopbackHostIni(dir.path(), KelTest::loopbackAddress(241));
        QProcess running;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        running.setProcessEnvironment(env);
        running.start(dir.path() + "/kel", {});
        QVERIFY(running.waitForStarted(10000));
        const auto stop = qScopeGuard([&running] {
            running.kill();
            running.waitForFinished(10000);
        });
        const QString name = SingleInstance::serverName(dir.path());
        const auto answers = [&name] {
            QLocalSocket probe;
            probe.connectToServer(name);
            return probe.waitForConnected(1000);
        };
        QTRY_VERIFY_WITH_TIMEOUT(answers(), 60000);
        QVERIFY(QFile::remove(SingleInstance::lockFileName(dir.path())));

        SingleInstance later;
        QCOMPARE(later.claim(dir.path(), QString()), SingleInstance::HandedOver);
        QVERIFY(!later.isListening());
        // The folder's program still has its socket and answers on it.
        QCOMPARE(running.state(), QProcess::Running);
        QLocalSocket client;
        client.connectToServer(name);
        QVERIFY(client.waitForConnected(5000));
        client.write(SingleInstance::encodeRequest({}));
        QByteArray got;
        QTRY_VERIFY_WITH_TIMEOUT((got += client.readAll()).endsWith('\n'), 10000);
        QCOMPARE(got, QByteArray("ok\n"));
    }

    // Another user got the folder's socket name first: the start sends it
    // nothing (the request could name a file of this user's, and its answer
    // would keep this start from working) and works in the folder itself.
    void aSocketOfAnotherUserIsNotAsked()
    {
        if (!SpareUser::dropsRoot())
            QSKIP("playing another user's program needs root");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString name = SingleInstance::serverName(folder.path());
        // Where a local server of that name listens.
        const QByteArray socketPath = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + name);
        ::unlink(socketPath.constData());
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const auto removed = qScopeGuard([&socketPath] { ::unlink(socketPath.constData()); });
        SpareUser::Step other([&] {
            ::close(ready[0]);
            return listenAndRead(socketPath, ready[1], 3000);
        });
        ::close(ready[1]);
        char mark = 0;
        pollfd p{ready[0], POLLIN, 0};
        QVERIFY(::poll(&p, 1, 10000) == 1 && ::read(ready[0], &mark, 1) == 1 && mark == 'L');
        ::close(ready[0]);

        SingleInstance start;
        QCOMPARE(start.claim(folder.path(), folder.path() + "/day.kel"), SingleInstance::First);
        QVERIFY(start.isListening());
        const QByteArray heard = other.finish();
        QVERIFY2(!heard.startsWith("step failed"), heard.constData());
        // It was reached (so it is the program's peer check that kept it
        // out), and heard nothing.
        QCOMPARE(heard, QByteArray("connected:"));
    }
};

QTEST_MAIN(TestSingleInstanceEdges)
#include "tst_singleinstanceedges.moc"
