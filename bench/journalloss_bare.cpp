// The baseline of bench_journalloss: connects to the test host as the
// program would, and writes the seat of every sign-in report to a file the
// moment it reads it (two bytes each, no buffering of its own). Killed
// mid-run, the file holds what reached a program at all.
//   journalloss_bare <address> <port> <file>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QHostAddress address(QString::fromLocal8Bit(argv[1]));
    // Loopback only, like every peer of the tests.
    if (!address.isLoopback())
        return 2;
    const int fd = ::open(argv[3], O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    if (fd < 0)
        return 1;
    QTcpSocket socket;
    QByteArray pending;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        pending += socket.readAll();
        int i = 0;
        while (i + 5 <= pending.size()) {
            const auto b = reinterpret_cast<const unsigned char*>(pending.constData() + i);
            if (b[0] != 0xFE || b[4] != 0xFC) {
                ++i;
                continue;
            }
            // FE 03 (id high, code) (id low) FC: a unit signed in with code 3.
            if (b[1] == 0x03 && (b[2] & 0x0F) == 3) {
                const unsigned char seat[2] = {b[3], static_cast<unsigned char>(b[2] >> 4)};
                if (::write(fd, seat, 2) != 2)
                    return;
            }
            i += 5;
        }
        pending.remove(0, i);
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &app, &QCoreApplication::quit);
    socket.connectToHost(address, quint16(QString::fromLocal8Bit(argv[2]).toUInt()));
    return app.exec();
}
