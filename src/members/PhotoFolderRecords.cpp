/*
 * Reads back what the photo folder left on disk: the journal, the photo names in the saved
 * database and the kinds of the entries in a folder. Paths are classified without following links,
 * and the journal is opened the same way, so a link put in its place is refused. The functions
 * keep no state between calls apart from a serial number for database connections. A journal that
 * may not be played is reported as text in its problem field, whereas an unreadable database or
 * folder simply yields an empty result.
 */
#include "members/PhotoFolderRecords.h"

#include "members/MemberPhotos.h"
#include "members/PhotoFolder.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PhotoFolderRecords {

Kind kindOf(const QString& path)
{
    struct stat st;
    // Absent is kept for ENOENT. Any other failure, such as a denied search of a parent folder,
    // gives Other, so a path that could not be examined does not pass for a missing one.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? Kind::Absent : Kind::Other;
    if (S_ISLNK(st.st_mode))
        return Kind::Link;
    if (S_ISDIR(st.st_mode))
        return Kind::Folder;
    return S_ISREG(st.st_mode) ? Kind::File : Kind::Other;
}

QString kindText(Kind kind)
{
    return kind == Kind::Link ? PhotoFolder::tr("it is a symbolic link") : PhotoFolder::tr("it is not a plain folder");
}

JournalRead readJournal(const QString& path)
{
    JournalRead read;
    const Kind kind = kindOf(path);
    // A missing journal is no problem: the result has neither entries nor a problem text.
    if (kind == Kind::Absent)
        return read;
    if (kind != Kind::File) {
        read.problem = kind == Kind::Link ? PhotoFolder::tr("it is a symbolic link")
                                          : PhotoFolder::tr("it is not a plain file");
        return read;
    }
    const QString tooLarge =
        PhotoFolder::tr("it is larger than %1 MB").arg(PhotoFolder::kMaxJournalBytes / (1024 * 1024));
    if (QFileInfo(path).size() > PhotoFolder::kMaxJournalBytes) {
        read.problem = tooLarge;
        return read;
    }
    // The path may change after the checks above. O_NOFOLLOW makes the open fail on a link, and
    // O_NONBLOCK keeps it from hanging on a pipe that has no writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        read.problem = QString::fromLocal8Bit(::strerror(errno));
        return read;
    }
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            read.problem = QString::fromLocal8Bit(::strerror(errno));
            break;
        }
        if (n == 0)
            break;
        // Counted again while reading, since the file can grow after its size was looked at.
        if (bytes.size() + n > PhotoFolder::kMaxJournalBytes) {
            read.problem = tooLarge;
            break;
        }
        bytes.append(chunk, int(n));
    }
    ::close(fd);
    if (!read.problem.isEmpty())
        return read;
    // The decoded name is what gets judged: "..%2Fx" is tested as "../x". An empty field passes,
    // and so does one missing from a cut line, because value() returns an empty array for it.
    auto outside = [](const QByteArray& field) {
        const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(field));
        return !name.isEmpty() && !MemberPhotos::isPlainPhotoName(name);
    };
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> e = line.split('\t');
        const QByteArray kind = e.value(0);
        // Lines of kind A or B carry names in fields 2 and 3, and lines of kind N in field 1.
        // Other kinds are kept without a name check.
        const bool names = kind == "A" || kind == "B" ? outside(e.value(2)) || outside(e.value(3))
                                                      : kind == "N" && outside(e.value(1));
        if (names) {
            read.problem = PhotoFolder::tr("it names a file outside the photo folders");
            // One bad name voids the whole journal, so a caller cannot play the entries that came
            // before it.
            read.entries.clear();
            return read;
        }
        read.entries.append(e);
    }
    return read;
}

QStringList savedPhotoNames(const QString& databasePath)
{
    QStringList names;
    // SQLite would create a missing file on opening it, so the path must already be a file.
    if (!QFileInfo(databasePath).isFile())
        return names;
    // Each call gets a connection name of its own, as Qt replaces an existing connection when a
    // name is used again.
    static QAtomicInt serial;
    const QString connection = QStringLiteral("kel-photo-names-%1").arg(serial.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databasePath);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT MB_PhotoName FROM CMember")))
                while (query.next())
                    names.append(query.value(0).toString());
        }
    }
    // The block above has ended, so the query and the database handle are gone. Qt requires this
    // before a connection is removed.
    QSqlDatabase::removeDatabase(connection);
    return names;
}

bool truncateJournal(const QString& path, bool sync)
{
    // Without O_CREAT a missing journal is not created, and the result is false.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = !sync || ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

QHash<QString, Kind> listKinds(const QString& folder)
{
    QHash<QString, Kind> kinds;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return kinds;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const char* raw = entry->d_name;
        if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
            continue;
        Kind kind = Kind::Other;
        switch (entry->d_type) {
        case DT_REG: kind = Kind::File; break;
        case DT_DIR: kind = Kind::Folder; break;
        case DT_LNK: kind = Kind::Link; break;
        // Some file systems do not report a type in the listing. Only then is the entry itself
        // examined, and it stays Other if that fails.
        case DT_UNKNOWN: {
            struct stat st;
            if (::fstatat(fd, raw, &st, AT_SYMLINK_NOFOLLOW) == 0)
                kind = S_ISLNK(st.st_mode) ? Kind::Link
                    : S_ISDIR(st.st_mode)  ? Kind::Folder
                    : S_ISREG(st.st_mode)  ? Kind::File
                                           : Kind::Other;
            break;
        }
        default: break;
        }
        kinds.insert(QFile::decodeName(raw), kind);
    }
    ::closedir(dir);
    return kinds;
}

}
