/*
 * Wraps the system calls that rename and sync files for the photo folder, and converts names,
 * paths and the database header for the code that keeps its journal. Both folder and journal syncs
 * announce their path through noteSync before touching the disk, so a hook sees the attempt even
 * when the sync then fails. The sync functions return nothing and report failure as a warning in
 * the log, while the renames report it to their caller.
 */
#include "members/PhotoFolderMoves.h"

#include "platform/files/PathLook.h"
#include "platform/files/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Debug lines stay off unless asked for: a recovery is told once, to the
// operator.
Q_LOGGING_CATEGORY(lcPhotos, "kel.members.photos", QtInfoMsg)

namespace PhotoFolderMoves {

const char* const kTrashPrefix = ".kel-photos-trash-";

bool present(const QString& path)
{
    return PathLook::isThere(path);
}

bool moveWithoutReplacing(const QString& from, const QString& to, int* error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL or ENOSYS means the flag is not supported here, and the code below takes over. Any
    // other error, such as EEXIST for a taken target, is the final answer.
    if (errno != EINVAL && errno != ENOSYS) {
        if (error)
            *error = errno;
        return false;
    }
    // A file system without the flag: the name is looked at first.
    if (present(to)) {
        if (error)
            *error = EEXIST;
        return false;
    }
    if (::rename(source.constData(), target.constData()) != 0) {
        if (error)
            *error = errno;
        return false;
    }
    return true;
}

bool moveReplacing(const QString& from, const QString& to)
{
    return PathLook::renameItself(from, to);
}

std::function<void(const QString&)>& syncHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

void noteSync(const QString& path)
{
    if (syncHook())
        syncHook()(path);
}

void syncFolderOrWarn(const QString& folder)
{
    noteSync(folder);
    if (!SafeFileWriter::syncFolder(folder))
        qCWarning(lcPhotos) << "could not sync" << folder;
}

void syncJournal(const QString& path)
{
    noteSync(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    // EINVAL is what fsync gives for a file that cannot be synced at all, so it earns no warning.
    if (::fsync(fd) != 0 && errno != EINVAL)
        qCWarning(lcPhotos) << "could not sync" << path;
    ::close(fd);
}

QByteArray encoded(const QString& name)
{
    // Percent-encoding turns a tab into %09 and a line feed into %0A, so a name cannot break a
    // journal line or its tab-separated fields.
    return name.toUtf8().toPercentEncoding();
}

QString decoded(const QByteArray& bytes)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

qint64 changeCounter(const QString& databasePath)
{
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(28);
    if (head.size() < 28 || !head.startsWith(QByteArrayLiteral("SQLite format 3")))
        return -1;
    const auto* b = reinterpret_cast<const uchar*>(head.constData()) + 24;
    // The counter is stored big-endian in bytes 24 to 27: 00 00 01 02 gives 256 + 2 = 258.
    // Widening to qint64 first keeps a high top byte from turning negative, so -1 stays free to
    // mean "no database".
    return (qint64(b[0]) << 24) | (qint64(b[1]) << 16) | (qint64(b[2]) << 8) | qint64(b[3]);
}

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString parentOf(const QString& folder)
{
    QString f = folder;
    // With its slash left on, "/a/b/" would give "/a/b" as its own parent. Trimmed, it gives
    // "/a/". A lone "/" is kept.
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return withSlash(QFileInfo(f).absolutePath());
}

QString shown(const QString& path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return QDir::toNativeSeparators(p);
}

} // namespace PhotoFolderMoves
