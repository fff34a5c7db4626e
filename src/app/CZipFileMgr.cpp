#include "app/CZipFileMgr.h"

#include "app/CUserMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/PackageFiles.h"
#include "platform/files/SafeFileWriter.h"
#include "platform/prompts/Prompts.h"
#include "scene/CDatabaseProject.h"
#include "scene/SceneNotices.h"
#include "scene/UnreadableDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtEndian>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace PackageFiles;

namespace {

qint64 readFully(QIODevice* in, char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = in->read(data + done, size - done);
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

bool writeFully(QIODevice* out, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = out->write(data + done, size - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool writeLe32(QIODevice* out, quint32 value)
{
    uchar bytes[4];
    qToLittleEndian(value, bytes);
    return writeFully(out, reinterpret_cast<const char*>(bytes), 4);
}

// Calls each(part) for the parts of an entry name between its separators
// (backslash or slash), empty ones included. An opening's record asks this
// of every name it lists, thousands at a start.
template <class Each> void forEachNamePart(const QString& name, Each each)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name.at(i) == QLatin1Char('\\') || name.at(i) == QLatin1Char('/')) {
            each(QStringView(name).mid(from, i - from));
            from = i + 1;
        }
    }
}

CZipFileMgr::PackHook& packHook()
{
    static CZipFileMgr::PackHook hook;
    return hook;
}

enum class Placement { Placed, Outside, TooLong, Unplaceable };

// Where a safe entry name lands below the target: its folders are made one
// by one. A folder or file that is a link leading out of the target, a
// folder the disk cannot make for its long name or depth, or a file where a
// folder must be makes the entry unplaceable, each told apart so the
// operator reads the true reason. (A file the disk cannot make fails the
// opening, which then keeps the working folder whole.)
Placement placeEntry(const QString& root, const QString& canonicalRoot, const QString& name, QString* path)
{
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[\\\\/]")));
    QString current = root;
    auto staysInside = [&](const QString& at) {
        const QFileInfo info(at);
        if (!info.isSymLink())
            return true;
        const QString resolved = info.canonicalFilePath();
        return !resolved.isEmpty() && isInside(resolved, canonicalRoot);
    };
    for (int i = 0; i < parts.size() - 1; ++i) {
        current += parts.at(i);
        if (!staysInside(current))
            return Placement::Outside;
        if (!QFileInfo(current).exists()) {
            if (::mkdir(QFile::encodeName(current).constData(), 0777) != 0) {
                const int reason = errno;
                return reason == ENAMETOOLONG ? Placement::TooLong : Placement::Unplaceable;
            }
        }
        if (!QFileInfo(current).isDir())
            return Placement::Unplaceable;
        current += QLatin1Char('/');
    }
    current += parts.last();
    if (!staysInside(current))
        return Placement::Outside;
    if (QFileInfo(current).isDir())
        return Placement::Unplaceable;
    *path = current;
    return Placement::Placed;
}

} // namespace

CZipFileMgr::CZipFileMgr(QObject* parent)
    : QObject(parent)
{
}

QString CZipFileMgr::endsInsideRecord(const QString& packagePath, const QString& what) const
{
    return tr("The package %1 ends inside a record (%2); it is damaged or incomplete.")
        .arg(QDir::toNativeSeparators(packagePath), what);
}

bool CZipFileMgr::readRecordHead(QIODevice* package, const QString& packagePath, QString* name, qint64* size,
                                 QString* error) const
{
    auto truncated = [&](const QString& what) {
        if (error)
            *error = endsInsideRecord(packagePath, what);
        return false;
    };
    uchar lenBytes[4];
    if (readFully(package, reinterpret_cast<char*>(lenBytes), 4) != 4)
        return truncated(tr("name length"));
    const quint32 nameLength = qFromLittleEndian<quint32>(lenBytes);
    if (nameLength >= quint32(kNameBufferSize)) {
        if (error)
            *error = tr("The package %1 holds a name of %2 bytes; it is damaged.")
                         .arg(QDir::toNativeSeparators(packagePath))
                         .arg(nameLength);
        return false;
    }
    QByteArray nameBytes(int(nameLength), '\0');
    if (readFully(package, nameBytes.data(), nameLength) != qint64(nameLength))
        return truncated(tr("name"));
    const int zero = nameBytes.indexOf('\0');
    if (zero >= 0)
        nameBytes.truncate(zero);
    *name = QString::fromUtf8(nameBytes);

    uchar sizeBytes[4];
    if (readFully(package, reinterpret_cast<char*>(sizeBytes), 4) != 4)
        return truncated(tr("size of %1").arg(*name));
    // The writer never records 2 GiB or more; such a field is damage,
    // and reading on would take file bytes for records.
    const quint32 recorded = qFromLittleEndian<quint32>(sizeBytes);
    if (recorded > quint32(kMaxFileSize)) {
        if (error)
            *error = tr("The package %1 records %2 bytes for %3, more than a package can carry; it is damaged.")
                         .arg(QDir::toNativeSeparators(packagePath))
                         .arg(recorded)
                         .arg(*name);
        return false;
    }
    *size = recorded;
    return true;
}

QString CZipFileMgr::lacksDatabase(const QString& packagePath, const QString& database) const
{
    QFile package(packagePath);
    if (!package.open(QIODevice::ReadOnly))
        return tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(packagePath), package.errorString());
    if (package.size() == 0)
        return tr("The file is empty: it holds no %1.").arg(database);
    // Every record is looked at, its bytes passed over. A package that is
    // cut or damaged is the open's to report, which keeps the working folder
    // as it was: what it holds cannot be told here.
    bool found = false;
    bool empty = false;
    while (!package.atEnd()) {
        QString name;
        qint64 size = 0;
        if (!readRecordHead(&package, packagePath, &name, &size, nullptr) || package.size() - package.pos() < size
            || !package.seek(package.pos() + size))
            return QString();
        if (name == database) {
            found = true;
            empty = size == 0;
        }
    }
    if (!found)
        return tr("It holds no %1.").arg(database);
    if (empty)
        return tr("Its %1 is empty.").arg(database);
    return QString();
}

bool CZipFileMgr::isWorking()
{
    return workingBesideWindow();
}

void CZipFileMgr::afterWork(QObject* context, const std::function<void()>& call)
{
    afterWorkBesideWindow(context, call);
}

void CZipFileMgr::setPackHook(PackHook hook)
{
    packHook() = std::move(hook);
}

bool CZipFileMgr::isSafeEntryName(const QString& name)
{
    if (name.isEmpty())
        return false;
    if (name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')))
        return false;
    if (name.contains(QLatin1Char(':')))
        return false; // a drive ("C:") or a stream name
    bool safe = true;
    forEachNamePart(name, [&safe](QStringView part) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            safe = false;
    });
    return safe;
}

bool CZipFileMgr::isProgramOwnName(const QString& name)
{
    bool own = false;
    forEachNamePart(name, [&own](QStringView part) {
        // The staging, backup and record of an opening, the photo folder's
        // aside folder, journal and stages, and the writer's unfinished
        // files all carry these marks.
        if (part.startsWith(QLatin1String(".kel-")) || part.contains(QLatin1String(".kel-part-")))
            own = true;
    });
    return own;
}

QString CZipFileMgr::databaseProblem(const QString& path, const QString& database)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return tr("It holds no %1.").arg(database);
    if (info.isSymLink() || !info.isFile())
        return tr("Its %1 is not a file.").arg(database);
    if (info.size() == 0)
        return tr("Its %1 is empty.").arg(database);
    const QString reason = UnreadableDatabase::problem(path);
    if (!reason.isEmpty())
        return tr("Its %1 cannot be read as a project database: %2").arg(database, reason);
    // A database of something else entirely would be loaded as an empty
    // project in place of the working one.
    int known = 0;
    {
        const QString connection = QStringLiteral("KelPackageDatabaseCheck");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            QSet<QString> tables;
            if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
                while (q.next())
                    tables.insert(q.value(0).toString().toLower());
            }
            for (const QString& table : CDatabaseProject::tableNames())
                known += tables.contains(table.toLower()) ? 1 : 0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("KelPackageDatabaseCheck"));
    if (known == 0)
        return tr("Its %1 is a database, but it holds none of a project's tables.").arg(database);
    return QString();
}

void CZipFileMgr::listFiles(const QString& folder, QStringList& names) const
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    listFolder(withSlash(folder), QString(), names);
}

void CZipFileMgr::listFolder(const QString& root, const QString& prefix, QStringList& names) const
{
    QDir dir(root + QString(prefix).replace(QLatin1Char('\\'), QLatin1Char('/')));
    dir.setNameFilters({QStringLiteral("*.*")});
    dir.setFilter(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::DirsFirst);
    const QFileInfoList entries = dir.entryInfoList();
    for (const QFileInfo& info : entries) {
        // A backslash is a folder separator inside a package, so a name that
        // holds one would come back as a different path.
        if (info.fileName().contains(QLatin1Char('\\'))) {
            qCWarning(lcPackage) << "not packed, the name holds a backslash:" << info.filePath();
            continue;
        }
        if (info.isDir()) {
            if (info.isSymLink())
                continue; // a linked folder could lead outside, or round in a loop
            listFolder(root, prefix + info.fileName() + QLatin1Char('\\'), names);
        } else {
            names.append(prefix + info.fileName());
        }
    }
}

void CZipFileMgr::removeFiles(const QFileInfo& info) const
{
    if (info.isSymLink() || !info.isDir()) {
        QFile::remove(info.absoluteFilePath());
        return;
    }
    QStringList files;
    const QString root = withSlash(info.absoluteFilePath());
    collectFiles(root, QString(), QDir::Filters(), files);
    for (const QString& rel : files)
        QFile::remove(root + rel);
}

bool CZipFileMgr::writeEntry(const QString& folder, const QString& name, QIODevice* out, QString* error) const
{
    const QString path = withSlash(folder) + QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    const qint64 size = file.size();
    if (size > kMaxFileSize) {
        if (error)
            *error = tr("%1 is too large for a project package (2 GB or more).").arg(QDir::toNativeSeparators(path));
        return false;
    }
    const QByteArray utf8 = name.toUtf8();
    if (utf8.size() >= kNameBufferSize) {
        if (error)
            *error = tr("The name %1 is too long for a project package.").arg(name);
        return false;
    }
    bool ok = writeLe32(out, quint32(utf8.size())) && writeFully(out, utf8.constData(), utf8.size())
        && writeLe32(out, quint32(size));
    // Exactly the recorded size is copied, or the records after this one
    // would be read from the wrong place.
    QByteArray block(kBlockSize, Qt::Uninitialized);
    qint64 left = size;
    while (ok && left > 0) {
        const qint64 want = qMin<qint64>(kBlockSize, left);
        const qint64 got = readFully(&file, block.data(), want);
        if (got != want) {
            if (error)
                *error = file.error() != QFileDevice::NoError
                    ? tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString())
                    : tr("%1 changed while it was being packed.").arg(QDir::toNativeSeparators(path));
            return false;
        }
        ok = writeFully(out, block.constData(), got);
        left -= got;
    }
    if (!ok && error)
        *error = tr("Cannot write the package: %1").arg(out->errorString());
    return ok;
}

int CZipFileMgr::pack(const QString& folder, const QString& packagePath, QString* error) const
{
    QStringList names;
    listFiles(folder, names);
    return packNames(folder, names, packagePath, error, {});
}

int CZipFileMgr::packBesideWindow(const QString& title, const QString& folder, const QString& packagePath,
                                  QString* error) const
{
    // Thousands of photos take a while to write and sync: the window goes
    // on answering meanwhile, and shows the progress past a moment. What the
    // host reports meanwhile (a run started, a card read) would write into
    // the folder being read, so it waits for the package to be written.
    const HostReportsHeld held;
    int written = 0;
    runBesideWindow(title, tr("Writing the package..."), 0,
                    [&](WorkProgress::Control& control) {
                        QStringList names;
                        listFiles(folder, names);
                        control.beginStage(tr("Writing the package..."), int(names.size()));
                        written = packNames(folder, names, packagePath, error, [&control] { control.advance(); });
                    },
                    kShowProgressAfterMs);
    return written;
}

int CZipFileMgr::packNames(const QString& folder, const QStringList& names, const QString& packagePath,
                           QString* error, const ItemDone& done) const
{
    if (names.isEmpty())
        return 0;
    // Not QSaveFile: its commit can pass a package cut short on a full disk.
    SafeFileWriter package(packagePath);
    if (!package.open()) {
        if (error)
            *error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(packagePath), package.errorString());
        return -1;
    }
    int count = 0;
    for (const QString& name : qAsConst(names)) {
        if (!writeEntry(folder, name, &package, error)) {
            package.discard();
            return -1;
        }
        if (packHook())
            packHook()(++count);
        if (done)
            done();
    }
    if (!package.commit()) {
        if (error)
            *error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(packagePath), package.errorString());
        return -1;
    }
    return int(names.size());
}

int CZipFileMgr::countRecords(const QString& packagePath) const
{
    QFile package(packagePath);
    if (!package.open(QIODevice::ReadOnly))
        return 0;
    int count = 0;
    while (!package.atEnd()) {
        QString name;
        qint64 size = 0;
        if (!readRecordHead(&package, packagePath, &name, &size, nullptr) || package.size() - package.pos() < size
            || !package.seek(package.pos() + size))
            break;
        ++count;
    }
    return count;
}

int CZipFileMgr::unpack(const QString& packagePath, const QString& target, QString* error, Skipped* skipped) const
{
    return unpackWith(packagePath, target, error, skipped, {});
}

int CZipFileMgr::unpackWith(const QString& packagePath, const QString& target, QString* error, Skipped* skipped,
                            const ItemDone& done) const
{
    for (const QString* dir : {&g_strProjectDir, &g_strPhotoDir, &g_strImageDir, &g_strPdfDir, &g_strInstallDir,
                               &g_strInstallImageDir}) {
        if (!dir->isEmpty())
            QDir().mkpath(*dir);
    }
    const QString root = withSlash(target);
    QDir().mkpath(root);
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty()) {
        if (error)
            *error = tr("Cannot create the folder %1").arg(QDir::toNativeSeparators(root));
        return -1;
    }

    QFile package(packagePath);
    if (!package.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(packagePath), package.errorString());
        return -1;
    }
    auto truncated = [&](const QString& what) {
        if (error)
            *error = endsInsideRecord(packagePath, what);
        return -1;
    };

    Skipped skips;
    if (skipped)
        *skipped = Skipped();
    // The last of two records of one name would silently win; a package
    // the program wrote never has two.
    QSet<QString> seen;
    QByteArray block(kBlockSize, Qt::Uninitialized);
    while (!package.atEnd()) {
        QString name;
        qint64 dataSize = 0;
        if (!readRecordHead(&package, packagePath, &name, &dataSize, error))
            return -1;

        // Decide where the bytes go; a record that cannot be placed is read
        // and dropped.
        QString path;
        if (!isSafeEntryName(name)) {
            qCWarning(lcPackage) << "skipped an entry whose name leaves the folder:" << name;
            ++skips.outside;
        } else if (isProgramOwnName(name)) {
            qCWarning(lcPackage) << "skipped an entry named as the program's own records:" << name;
            ++skips.ownNames;
        } else {
            const QString key = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (seen.contains(key)) {
                if (error)
                    *error = tr("The package %1 holds two records named %2; it is damaged.")
                                 .arg(QDir::toNativeSeparators(packagePath), name);
                return -1;
            }
            seen.insert(key);
            switch (placeEntry(root, canonicalRoot, name, &path)) {
            case Placement::Placed: break;
            case Placement::Outside:
                qCWarning(lcPackage) << "skipped an entry that leads outside the folder:" << name;
                ++skips.outside;
                break;
            case Placement::TooLong:
                qCWarning(lcPackage) << "skipped an entry too long for the disk:" << name.left(200);
                ++skips.tooLong;
                break;
            case Placement::Unplaceable:
                qCWarning(lcPackage) << "skipped an entry whose folder cannot be made:" << name;
                ++skips.unplaceable;
                break;
            }
        }

        QFile out;
        if (!path.isEmpty()) {
            out.setFileName(path);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                if (error)
                    *error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), out.errorString());
                return -1;
            }
        }
        qint64 left = dataSize;
        while (left > 0) {
            const qint64 want = qMin<qint64>(kBlockSize, left);
            const qint64 got = readFully(&package, block.data(), want);
            if (got > 0 && out.isOpen() && !writeFully(&out, block.constData(), got)) {
                if (error)
                    *error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), out.errorString());
                out.close();
                out.remove();
                return -1;
            }
            if (got != want) {
                // A partial file would pass for a whole one; drop it.
                if (out.isOpen()) {
                    out.close();
                    out.remove();
                }
                return truncated(tr("data of %1").arg(name));
            }
            left -= got;
        }
        // The last bytes reach the disk only when the buffer is flushed; a
        // full disk refuses them there, and the file must not pass for whole.
        if (out.isOpen() && !out.flush()) {
            if (error)
                *error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), out.errorString());
            out.close();
            out.remove();
            return -1;
        }
        if (out.isOpen())
            out.close();
        if (skipped)
            *skipped = skips;
        if (done)
            done();
    }
    QStringList names;
    listFiles(root, names);
    return int(names.size());
}

bool CZipFileMgr::openInstallPackage(const QString& packagePath) const
{
    if (packagePath.isEmpty() || !QFileInfo::exists(packagePath))
        return false;
    // A template without a layout would replace the working one with none.
    const QString lack = lacksDatabase(packagePath, QStringLiteral("Install.db"));
    if (!lack.isEmpty()) {
        reportError(tr("Open failed"),
                    tr("The package %1 could not be opened; the project was left as it was.\n\n%2")
                        .arg(QDir::toNativeSeparators(packagePath), lack));
        return false;
    }
    return openPackage(packagePath, g_strInstallDir, QStringLiteral("Install.db"));
}

bool CZipFileMgr::openTemplate(const QString& packagePath) const
{
    if (packagePath.isEmpty() || !QFileInfo::exists(packagePath))
        return false;
    qCDebug(lcPackage) << "template" << packagePath;
    return openPackage(packagePath, g_strAppDir + QStringLiteral("temp"));
}

bool CZipFileMgr::save(const QString& folder, const QString& packagePath) const
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return true;
    QString error;
    const bool existed = QFileInfo::exists(packagePath);
    if (packBesideWindow(tr("Save"), folder, packagePath, &error) < 0) {
        reportError(tr("Save failed"),
                    (existed ? tr("The package %1 could not be written; the previous package was kept.\n\n%2")
                             : tr("The package %1 could not be written.\n\n%2"))
                        .arg(QDir::toNativeSeparators(packagePath), error));
        return false;
    }
    return true;
}

QString CZipFileMgr::saveAs(const QString& folder, const QString& proposed) const
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    const QString filter = (g_pUserMgr && g_pUserMgr->currentMode() == USER_EDIT)
        ? tr("KEL Project(*.kel)")
        : tr("KEL Project(*.Ikel)");
    const QString caption = tr("Save As");
    QString chosen =
        Prompts::saveFile(nullptr, caption,
                          Prompts::Place{withSlash(folder) == withSlash(g_strInstallDir) ? QStringLiteral("layout")
                                                                                         : QStringLiteral("package"),
                                         proposed},
                          filter, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return QString();
    // The suffix tells the two kinds apart, so it follows the folder packed,
    // whatever the filter offered; it is added before the overwrite question
    // so that question is about the file really written.
    const QString suffix = withSlash(folder) == withSlash(g_strInstallDir) ? QStringLiteral(".Ikel")
                                                                          : QStringLiteral(".kel");
    if (!chosen.endsWith(suffix, Qt::CaseInsensitive))
        chosen += suffix;
    if (QFileInfo::exists(chosen)) {
        Prompts::Box box;
        box.title = tr("Tips");
        box.informativeText = tr("File is exist，is recover it？\n");
        box.buttons = {{tr("Yes(Y)"), QMessageBox::YesRole}, {tr("No(N)"), QMessageBox::NoRole}};
        // The file there is lost once written over: Return keeps it.
        box.defaultButton = 1;
        box.escapeButton = 1;
        if (Prompts::ask(box) != 0)
            return QString();
    }
    QString error;
    const bool existed = QFileInfo::exists(chosen);
    const int written = packBesideWindow(tr("Save As"), folder, chosen, &error);
    if (written < 0) {
        const QString failed =
            (existed ? tr("The package %1 could not be written; the file already there was kept.\n\n%2")
                     : tr("The package %1 could not be written.\n\n%2"))
                .arg(QDir::toNativeSeparators(chosen), error);
        SceneNotices::tellNotWritten(failed);
        reportError(tr("Save failed"), failed);
        return QString();
    }
    return written > 0 ? chosen : QString();
}
