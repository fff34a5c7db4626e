// The baselines of bench_journalloss: a program that connects to the test
// host as kel would and keeps the sign-in reports it reads, with nothing
// else to do. Killed mid-run, its file holds what it had kept.
//   journalloss_bare <address> <port> <file> write
//     writes the seat of every report the moment it reads it (two bytes
//     each): what reached a program at all.
//   journalloss_bare <address> <port> <file> sqlite
//     keeps a flag per seat and commits all 4000 of them into an SQLite file
//     after every read, as the run journal writes (through SQLite's
//     write-ahead log, a sync a commit): the best one thread writing that
//     way can do.
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    const QHostAddress address(QString::fromLocal8Bit(argv[1]));
    // Loopback only, like every peer of the tests.
    if (!address.isLoopback())
        return 2;
    const bool useSqlite = qstrcmp(argv[4], "sqlite") == 0;
    int fd = -1;
    sqlite3* db = nullptr;
    sqlite3_stmt* update = nullptr;
    if (useSqlite) {
        if (sqlite3_open(argv[3], &db) != SQLITE_OK)
            return 1;
        sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 16;"
                         "CREATE TABLE IF NOT EXISTS Seats (Id INTEGER PRIMARY KEY, Flags BLOB);"
                         "INSERT OR REPLACE INTO Seats VALUES (1, zeroblob(4000));",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, "UPDATE Seats SET Flags = ? WHERE Id = 1", -1, &update, nullptr);
    } else {
        fd = ::open(argv[3], O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
        if (fd < 0)
            return 1;
    }
    QByteArray flags(4000, '\0');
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
                const int id = ((b[2] >> 4) << 8) | b[3];
                if (useSqlite && id < 4000) {
                    flags[id] = 1;
                } else if (!useSqlite) {
                    const unsigned char seat[2] = {b[3], static_cast<unsigned char>(b[2] >> 4)};
                    if (::write(fd, seat, 2) != 2)
                        return;
                }
            }
            i += 5;
        }
        pending.remove(0, i);
        if (useSqlite) {
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_reset(update);
            sqlite3_bind_blob(update, 1, flags.constData(), int(flags.size()), SQLITE_TRANSIENT);
            sqlite3_step(update);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &app, &QCoreApplication::quit);
    socket.connectToHost(address, quint16(QString::fromLocal8Bit(argv[2]).toUInt()));
    return app.exec();
}
