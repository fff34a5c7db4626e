#include "platform/files/SafeFileWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFiles, "kel.files")

namespace {

// Small writes (a package's 4-byte fields) are gathered; a chunk this large
// or larger goes straight to the system.
constexpr qint64 kBufferSize = 64 * 1024;

QBasicMutex g_faultLock;
SafeFileWriter::Fault g_fault;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Between the target's name and the random letters of a hidden name: what
// tells a leftover of this writer from any other hidden file.
const QLatin1String kPartMarker(".kel-part-");
constexpr int kSuffixLength = 8;

QString hiddenName(const QString& targetName, const QString& suffix)
{
    return QLatin1Char('.') + targetName + kPartMarker + suffix;
}

// A writer holds its file locked while it writes: a leftover is a file no
// one holds.
bool lockFile(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// The leftovers seen in each folder the writers of this program wrote into,
// by the folder's first listing: a folder is listed once, not at every write
// (an import writes thousands of photos into one folder). A leftover is the
// trace of a writer killed before this program looked.
QBasicMutex g_leftoverLock;
QHash<QString, QStringList>& leftoversByFolder()
{
    static QHash<QString, QStringList> known;
    return known;
}

void clearKnownLeftovers(const QString& folder, const QString& targetName)
{
    QStringList names;
    {
        QMutexLocker lock(&g_leftoverLock);
        auto it = leftoversByFolder().find(folder);
        if (it == leftoversByFolder().end()) {
            QStringList found;
            const QDir dir(folder);
            for (const QString& name : dir.entryList({QStringLiteral(".*") + kPartMarker + QLatin1Char('*')},
                                                     QDir::Files | QDir::Hidden | QDir::System)) {
                if (SafeFileWriter::isLeftoverName(name))
                    found.append(name);
            }
            it = leftoversByFolder().insert(folder, found);
        }
        for (int i = int(it->size()) - 1; i >= 0; --i) {
            if (SafeFileWriter::isLeftoverName(it->at(i), targetName))
                names.append(it->takeAt(i));
        }
    }
    if (!names.isEmpty())
        SafeFileWriter::clearLeftovers(folder, targetName);
}

QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString s;
    for (int i = 0; i < kSuffixLength; ++i)
        s += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return s;
}

} // namespace

SafeFileWriter::SafeFileWriter(const QString& target, QObject* parent)
    : QIODevice(parent)
    , m_target(target)
{
}

SafeFileWriter::~SafeFileWriter()
{
    removeTemporary();
}

void SafeFileWriter::setFault(const Fault& fault)
{
    QMutexLocker lock(&g_faultLock);
    g_fault = fault;
}

bool SafeFileWriter::open(OpenMode mode)
{
    if ((mode & ReadOnly) || !(mode & WriteOnly)) {
        qCWarning(lcFiles) << "a file that replaces another is only written";
        return false;
    }
    return open();
}

bool SafeFileWriter::open()
{
    if (isOpen() || m_fd >= 0)
        return false;
    m_failed = false;
    m_written = 0;
    m_onDisk = 0;
    m_buffer.clear();
    {
        QMutexLocker lock(&g_faultLock);
        m_fault = g_fault;
    }
    if (!m_fault.folder.isEmpty()
        && !QFileInfo(m_target).absoluteFilePath().startsWith(QDir(m_fault.folder).absolutePath() + QLatin1Char('/')))
        m_fault = Fault();

    // A link is written through, as an editor does: the file it names is
    // replaced, not the link.
    m_finalPath = m_target;
    const QFileInfo given(m_target);
    if (given.isSymLink())
        m_finalPath = given.exists() ? given.canonicalFilePath() : given.symLinkTarget();
    const QByteArray finalName = QFile::encodeName(m_finalPath);
    struct stat old;
    m_targetExisted = ::stat(finalName.constData(), &old) == 0;
    if (m_targetExisted && S_ISDIR(old.st_mode))
        return fail(EISDIR);
    if (m_targetExisted && ::access(finalName.constData(), W_OK) != 0)
        return fail(errno);

    const QFileInfo finalInfo(m_finalPath);
    const QString folder = finalInfo.absolutePath();
    m_unnamedIn.clear();
    // A file without a name until it is whole, where the file system can
    // make one: a program killed while writing leaves nothing behind. Its
    // name is given through /proc later, so without /proc it is not made.
    if (::access("/proc/self/fd", X_OK) == 0)
        m_fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (m_fd >= 0)
        m_unnamedIn = folder;
    for (int attempt = 0; m_fd < 0 && attempt < 100; ++attempt) {
        // Hidden, so no listing of the folder (nor a package of it) takes it
        // for a file of the operator's should the program end here.
        const QString candidate = folder + QLatin1Char('/') + hiddenName(finalInfo.fileName(), randomSuffix());
        // Read and write: what was written is read back before it counts.
        m_fd = ::open(QFile::encodeName(candidate).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_tempPath = candidate;
            break;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    if (m_fd < 0)
        return fail(EEXIST);
    // Held until the file is in place or gone, so that no clearing of
    // leftovers takes it for one.
    lockFile(m_fd);
    // A whole file an earlier write of this target left under its hidden
    // name, killed before it was put in place.
    clearKnownLeftovers(folder, finalInfo.fileName());
    // The new file keeps the access the old one gave.
    if (m_targetExisted && ::fchmod(m_fd, old.st_mode & 07777) != 0)
        qCWarning(lcFiles) << "the permissions of" << m_finalPath << "could not be kept:" << systemText(errno);
    m_buffer.reserve(int(kBufferSize));
    QIODevice::open(WriteOnly | Unbuffered);
    return true;
}

qint64 SafeFileWriter::readData(char*, qint64)
{
    return -1;
}

qint64 SafeFileWriter::writeData(const char* data, qint64 size)
{
    if (m_failed || m_fd < 0)
        return -1;
    if (m_buffer.size() + size > kBufferSize) {
        if (!flushBuffer(false))
            return -1;
        if (size >= kBufferSize) {
            if (!writeOut(data, size, false))
                return -1;
            m_written += size;
            return size;
        }
    }
    m_buffer.append(data, int(size));
    m_written += size;
    return size;
}

bool SafeFileWriter::flushBuffer(bool finalFlush)
{
    if (m_buffer.isEmpty())
        return !m_failed;
    const bool ok = writeOut(m_buffer.constData(), m_buffer.size(), finalFlush);
    m_buffer.clear();
    return ok;
}

// Every count the system returns is checked: a short write means the disk
// took only part, and the rest is offered again until the system says why it
// takes no more.
bool SafeFileWriter::writeOut(const char* data, qint64 size, bool finalFlush)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = systemWrite(data + done, size - done, finalFlush);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (n == 0)
            return fail(EIO);
        done += n;
        m_onDisk += n;
    }
    return true;
}

// write(2), or what an injected fault makes of it.
qint64 SafeFileWriter::systemWrite(const char* data, qint64 size, bool finalFlush)
{
    const Fault& f = m_fault;
    const bool crosses = m_onDisk + size > f.atByte;
    switch (f.call) {
    case Fault::Flush:
        if (finalFlush) {
            errno = f.error;
            return -1;
        }
        break;
    case Fault::Write:
        if (m_onDisk >= f.atByte) {
            errno = f.error;
            return -1;
        }
        if (crosses)
            size = f.atByte - m_onDisk;
        break;
    case Fault::Dropped:
        if (crosses) {
            const qint64 kept = qMax<qint64>(0, f.atByte - m_onDisk);
            if (kept > 0 && ::write(m_fd, data, size_t(kept)) != kept)
                return -1;
            return size;
        }
        break;
    case Fault::Altered:
        if (crosses && m_onDisk <= f.atByte) {
            QByteArray changed(data, int(size));
            changed[int(f.atByte - m_onDisk)] = char(changed.at(int(f.atByte - m_onDisk)) ^ 0x5a);
            return ::write(m_fd, changed.constData(), size_t(size));
        }
        break;
    default:
        break;
    }
    return ::write(m_fd, data, size_t(size));
}

bool SafeFileWriter::readsBackAs(const QByteArray& bytes)
{
    QByteArray block(int(qMin<qint64>(kBufferSize, qMax<qint64>(1, bytes.size()))), Qt::Uninitialized);
    qint64 at = 0;
    while (at < bytes.size()) {
        const qint64 want = qMin<qint64>(block.size(), bytes.size() - at);
        const ssize_t n = ::pread(m_fd, block.data(), size_t(want), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errno);
        if (n == 0 || std::memcmp(block.constData(), bytes.constData() + at, size_t(n)) != 0)
            return fail(0, tr("The file written does not read back as it was given."));
        at += n;
    }
    return true;
}

bool SafeFileWriter::commit()
{
    return finish(nullptr);
}

bool SafeFileWriter::finish(const QByteArray* expected)
{
    if (m_fd < 0 || m_failed) {
        if (!m_failed)
            fail(EBADF);
        const QString reason = errorString();
        if (isOpen())
            QIODevice::close();
        setErrorString(reason);
        return false;
    }
    bool ok = flushBuffer(true);
    if (ok) {
        int r;
        if (m_fault.call == Fault::Sync) {
            r = -1;
            errno = m_fault.error;
        } else {
            r = ::fsync(m_fd);
        }
        // A file system that cannot sync (EINVAL) holds nothing to sync.
        if (r != 0 && errno != EINVAL)
            ok = fail(errno);
    }
    if (ok) {
        struct stat st;
        if (::fstat(m_fd, &st) != 0)
            ok = fail(errno);
        else if (qint64(st.st_size) != m_written || m_onDisk != m_written)
            ok = fail(0, tr("%1 of %2 bytes reached the disk.").arg(qint64(st.st_size)).arg(m_written));
    }
    if (ok && expected)
        ok = readsBackAs(*expected);
    if (ok && !m_unnamedIn.isEmpty())
        ok = nameUnnamed();
    if (ok) {
        int r;
        if (m_fault.call == Fault::Close) {
            ::close(m_fd);
            r = -1;
            errno = m_fault.error;
        } else {
            r = ::close(m_fd);
        }
        m_fd = -1;
        // After EINTR the descriptor is gone on Linux and the data was synced.
        if (r != 0 && errno != EINTR)
            ok = fail(errno);
    }
    // As a kill would end it: the whole file under its hidden name.
    if (ok && m_fault.call == Fault::Killed)
        ::_exit(m_fault.error);
    if (ok) {
        int r;
        if (m_fault.call == Fault::Rename) {
            r = -1;
            errno = m_fault.error;
        } else {
            r = ::rename(QFile::encodeName(m_tempPath).constData(), QFile::encodeName(m_finalPath).constData());
        }
        if (r != 0)
            ok = fail(errno);
    }
    if (ok) {
        m_tempPath.clear();
        // The new name must survive a power cut too. The file is whole and in
        // place by now; a folder that cannot be synced is only noted.
        if (!syncFolder(QFileInfo(m_finalPath).absolutePath()))
            qCWarning(lcFiles) << "the folder of" << m_finalPath << "could not be synced:" << systemText(errno);
    }
    const QString reason = errorString();
    QIODevice::close();
    if (!ok)
        setErrorString(reason);
    return ok;
}

// The whole file gets a hidden name beside its target, from which the
// rename puts it in place.
bool SafeFileWriter::nameUnnamed()
{
    const QFileInfo finalInfo(m_finalPath);
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = m_unnamedIn + QLatin1Char('/') + hiddenName(finalInfo.fileName(), randomSuffix());
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(candidate).constData(), AT_SYMLINK_FOLLOW)
            == 0) {
            m_tempPath = candidate;
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

void SafeFileWriter::discard()
{
    removeTemporary();
    if (isOpen()) {
        const QString reason = errorString();
        QIODevice::close();
        setErrorString(reason);
    }
}

bool SafeFileWriter::fail(int error, const QString& text)
{
    // The first failure is the reason; what follows from it is not.
    if (!m_failed) {
        m_failed = true;
        setErrorString(text.isEmpty() ? systemText(error) : text);
        qCWarning(lcFiles) << "not written:" << m_target << errorString();
    }
    removeTemporary();
    return false;
}

void SafeFileWriter::removeTemporary()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.isEmpty()) {
        ::unlink(QFile::encodeName(m_tempPath).constData());
        m_tempPath.clear();
    }
    m_buffer.clear();
}

namespace {

bool syncOpened(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int reason = errno;
    ::close(fd);
    errno = reason;
    return synced;
}

}

bool SafeFileWriter::syncFolder(const QString& folder)
{
    return syncOpened(folder, O_RDONLY | O_DIRECTORY);
}

bool SafeFileWriter::syncFile(const QString& path)
{
    return syncOpened(path, O_RDONLY);
}

bool SafeFileWriter::writeFile(const QString& target, const QByteArray& bytes, QString* error, bool* targetExisted)
{
    SafeFileWriter file(target);
    const bool ok = file.open() && file.write(bytes) == bytes.size() && file.finish(&bytes);
    if (!ok) {
        file.discard();
        if (error)
            *error = file.errorString();
    }
    if (targetExisted)
        *targetExisted = file.targetExisted();
    return ok;
}

bool SafeFileWriter::isLeftoverName(const QString& fileName, const QString& targetName)
{
    const int marker = int(fileName.lastIndexOf(kPartMarker));
    if (!fileName.startsWith(QLatin1Char('.')) || marker < 2
        || fileName.size() != marker + kPartMarker.size() + kSuffixLength)
        return false;
    for (int i = marker + kPartMarker.size(); i < fileName.size(); ++i) {
        const QChar c = fileName.at(i);
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    }
    return targetName.isEmpty() || fileName.mid(1, marker - 1) == targetName;
}

QStringList SafeFileWriter::clearLeftovers(const QString& folder, const QString& targetName, bool recursive)
{
    QStringList removed;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return removed;
    // The listing takes every hidden name with the marker and the names are
    // told apart below: a target's name is no wildcard pattern, and one
    // holding brackets ("Meeting [2024].kel") would match no file of its own.
    const QString pattern = QStringLiteral(".*") + kPartMarker + QLatin1Char('*');
    QDirIterator it(folder, {pattern}, QDir::Files | QDir::Hidden | QDir::System,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !isLeftoverName(info.fileName(), targetName))
            continue;
        const QByteArray name = QFile::encodeName(path);
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && lockFile(fd) && ::unlink(name.constData()) == 0) {
            qCWarning(lcFiles) << "removed what an unfinished write left:" << path;
            removed.append(path);
        }
        ::close(fd);
    }
    return removed;
}
