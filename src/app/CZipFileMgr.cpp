#include "app/CZipFileMgr.h"

#include "app/CUserMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "platform/files/SafeFileWriter.h"
#include "platform/prompts/Prompts.h"
#include "scene/CDatabaseProject.h"
#include "scene/SceneNotices.h"
#include "scene/UnreadableDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcPackage, "kel.package")

namespace {

QString withSlash(const QString& folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString withoutSlash(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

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

// The files below a folder, relative and "/"-joined. Symbolic links are
// taken as entries of their own and never followed, so nothing outside the
// folder is ever touched through one.
void collectFiles(const QString& root, const QString& prefix, QDir::Filters extra, QStringList& out)
{
    QDir dir(root + prefix);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | extra);
    for (const QFileInfo& info : entries) {
        const QString rel = prefix + info.fileName();
        if (info.isDir() && !info.isSymLink())
            collectFiles(root, rel + QLatin1Char('/'), extra, out);
        else
            out.append(rel);
    }
}

// Makes the folders of a file below the root one by one. Every folder on the
// way is looked at itself, never through a link: a link (hidden or not) or a
// file where a folder must be stops the move, so nothing lands outside.
bool makeFoldersBelow(const QString& root, const QString& rel, QString* error)
{
    const QStringList parts = rel.split(QLatin1Char('/'));
    QString current = root;
    for (int i = 0; i < parts.size(); ++i) {
        current += parts.at(i);
        const QFileInfo info(current);
        const bool last = i == parts.size() - 1;
        if (info.isSymLink()) {
            if (last)
                return true; // the link itself is replaced, never followed
            if (error)
                *error = QCoreApplication::translate("CZipFileMgr", "%1 is a link; nothing is written through it.")
                             .arg(QDir::toNativeSeparators(current));
            return false;
        }
        if (last) {
            if (info.isDir()) {
                if (error)
                    *error = QCoreApplication::translate("CZipFileMgr", "%1 is a folder, not a file.")
                                 .arg(QDir::toNativeSeparators(current));
                return false;
            }
            return true;
        }
        if (info.exists() && !info.isDir()) {
            if (error)
                *error = QCoreApplication::translate("CZipFileMgr", "%1 is not a folder.")
                             .arg(QDir::toNativeSeparators(current));
            return false;
        }
        if (!info.exists() && !QDir().mkdir(current)) {
            if (error)
                *error = QCoreApplication::translate("CZipFileMgr", "Cannot create the folder %1")
                             .arg(QDir::toNativeSeparators(current));
            return false;
        }
        current += QLatin1Char('/');
    }
    return true;
}

CZipFileMgr::OpenStepHook& openStepHook()
{
    static CZipFileMgr::OpenStepHook hook;
    return hook;
}

void reachStep(CZipFileMgr::OpenStep step, int count = 0)
{
    if (openStepHook())
        openStepHook()(step, count);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Everything written on the file system of the folder, file bytes and
// folder entries alike, reaches the disk: one call rather than one a file,
// for a hall's thousands of photos.
bool syncFileSystem(const QString& folder, QString* error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int result = fd < 0 ? -1 : ::syncfs(fd);
    const int reason = errno;
    if (fd >= 0)
        ::close(fd);
    if (result == 0)
        return true;
    if (error)
        *error = QCoreApplication::translate("CZipFileMgr", "Cannot write to the disk of %1: %2")
                     .arg(QDir::toNativeSeparators(folder), systemReason(reason));
    return false;
}

// Whether the place of rel below root is reached through folders alone,
// never through a link.
bool reachedWithoutLinks(const QString& root, const QString& rel)
{
    const QStringList parts = rel.split(QLatin1Char('/'));
    QString current = root;
    for (int i = 0; i < parts.size() - 1; ++i) {
        current += parts.at(i);
        const QFileInfo info(current);
        if (info.isSymLink() || !info.isDir())
            return false;
        current += QLatin1Char('/');
    }
    return true;
}

bool existsHere(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Moves the files from one tree to another (same file system); the
// destination's folders are made as needed. A file already at a place in
// the destination is moved first to the same place below displacedRoot,
// so that putting the folder back finds it; without displacedRoot such a
// file fails the move. Each file moved is announced as the step.
bool moveFiles(const QString& fromRoot, const QString& toRoot, const QStringList& files, const QString& displacedRoot,
               CZipFileMgr::OpenStep step, QString* error)
{
    int count = 0;
    for (const QString& rel : files) {
        const QString to = toRoot + rel;
        if (!makeFoldersBelow(toRoot, rel, error))
            return false;
        if (existsHere(to)) {
            const bool displaced = !displacedRoot.isEmpty() && makeFoldersBelow(displacedRoot, rel, nullptr)
                && !existsHere(displacedRoot + rel) && QFile::rename(to, displacedRoot + rel);
            if (!displaced) {
                if (error)
                    *error = QCoreApplication::translate("CZipFileMgr", "Cannot move %1 out of the way")
                                 .arg(QDir::toNativeSeparators(to));
                return false;
            }
        }
        if (!QFile::rename(fromRoot + rel, to)) {
            if (error)
                *error = QCoreApplication::translate("CZipFileMgr", "Cannot move %1 to %2")
                             .arg(QDir::toNativeSeparators(fromRoot + rel), QDir::toNativeSeparators(to));
            return false;
        }
        reachStep(step, ++count);
    }
    return true;
}

// The folders below root that the files' places need and that are not there
// yet: what moving them in makes, and putting the folder back removes.
QStringList foldersMissingFor(const QString& root, const QStringList& files)
{
    QStringList missing;
    QSet<QString> seen;
    for (const QString& rel : files) {
        const QStringList parts = rel.split(QLatin1Char('/'));
        QString folder;
        for (int i = 0; i < parts.size() - 1; ++i) {
            folder += (i ? QStringLiteral("/") : QString()) + parts.at(i);
            if (seen.contains(folder))
                continue;
            seen.insert(folder);
            if (!existsHere(root + folder))
                missing.append(folder);
        }
    }
    return missing;
}

bool holdsFiles(const QString& folder)
{
    QStringList files;
    collectFiles(withSlash(folder), QString(), QDir::Hidden | QDir::System, files);
    return !files.isEmpty();
}

const QLatin1String kStagingPrefix(".kel-open-");
const QLatin1String kBackupPrefix(".kel-old-");
const QLatin1String kRecordSuffix(".journal");

// What an open that moves files keeps on the disk, beside its staging
// folder and named after it, from before the first file moves until its
// folders are gone: enough for the next start to put the folder back, or
// to finish the open, whatever moment the program ended at. The earlier
// files are all in the backup, so they are found there; the new ones still
// in the staging folder had not moved in.
struct OpenRecord
{
    QString parent;   // the folder holding the target, staging and backup
    QString target;   // their names in it
    QString staging;
    QString backup;
    QString package;  // for the operator's message
    QStringList newFiles;    // "/"-joined, below the staging folder
    QStringList madeFolders; // below the target, made for the new files
    bool finished = false;   // every new file had moved in

    QString path() const { return parent + staging + kRecordSuffix; }
    QString targetRoot() const { return parent + target + QLatin1Char('/'); }
    QString stagingRoot() const { return parent + staging + QLatin1Char('/'); }
    QString backupRoot() const { return parent + backup + QLatin1Char('/'); }
};

bool writeRecord(const OpenRecord& record, QString* error)
{
    QJsonObject json;
    json.insert(QStringLiteral("format"), 1);
    json.insert(QStringLiteral("target"), record.target);
    json.insert(QStringLiteral("staging"), record.staging);
    json.insert(QStringLiteral("backup"), record.backup);
    json.insert(QStringLiteral("package"), record.package);
    json.insert(QStringLiteral("files"), QJsonArray::fromStringList(record.newFiles));
    json.insert(QStringLiteral("folders"), QJsonArray::fromStringList(record.madeFolders));
    json.insert(QStringLiteral("finished"), record.finished);
    QString reason;
    // Synced, and its folder too, before the writer calls it written.
    if (SafeFileWriter::writeFile(record.path(), QJsonDocument(json).toJson(QJsonDocument::Compact), &reason))
        return true;
    if (error)
        *error = QCoreApplication::translate("CZipFileMgr", "Cannot record the opening in %1: %2")
                     .arg(QDir::toNativeSeparators(record.path()), reason);
    return false;
}

void removeRecord(const OpenRecord& record)
{
    if (!QFile::remove(record.path()))
        qCWarning(lcPackage) << "could not remove the record of an open:" << record.path();
    SafeFileWriter::syncFolder(record.parent);
}

bool plainFolderName(const QString& name, const QString& prefix)
{
    return name.startsWith(prefix) && name.size() > prefix.size() && !name.contains(QLatin1Char('/'))
        && !name.contains(QLatin1Char('\\'));
}

enum class RecordRead { Whole, Unreadable, NamesOutside };

// A record as written by writeRecord, every name in it staying where it
// belongs: Whole. A record that names a place outside its folders, or
// anything but the plain names an opening gives them: NamesOutside.
// Anything else: Unreadable.
RecordRead readRecord(const QString& path, const QString& parent, OpenRecord* record)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return RecordRead::Unreadable;
    const QJsonDocument doc = QJsonDocument::fromJson(file.read(CZipFileMgr::kMaxOpenRecordSize));
    if (!doc.isObject())
        return RecordRead::Unreadable;
    const QJsonObject json = doc.object();
    if (json.value(QStringLiteral("format")).toInt() != 1)
        return RecordRead::Unreadable;
    bool outside = false;
    auto strings = [&json, &outside](const char* key, QStringList* out) {
        const QJsonValue value = json.value(QLatin1String(key));
        if (!value.isArray())
            return false;
        for (const QJsonValue& item : value.toArray()) {
            if (!item.isString())
                return false;
            if (!CZipFileMgr::isSafeEntryName(item.toString()))
                outside = true;
            out->append(item.toString());
        }
        return true;
    };
    record->parent = parent;
    record->target = json.value(QStringLiteral("target")).toString();
    record->staging = json.value(QStringLiteral("staging")).toString();
    record->backup = json.value(QStringLiteral("backup")).toString();
    record->package = json.value(QStringLiteral("package")).toString();
    record->finished = json.value(QStringLiteral("finished")).toBool();
    if (!json.value(QStringLiteral("target")).isString() || !json.value(QStringLiteral("staging")).isString()
        || !json.value(QStringLiteral("backup")).isString() || !strings("files", &record->newFiles)
        || !strings("folders", &record->madeFolders))
        return RecordRead::Unreadable;
    const bool placed = QFileInfo(path).fileName() == record->staging + kRecordSuffix
        && plainFolderName(record->staging, kStagingPrefix) && plainFolderName(record->backup, kBackupPrefix)
        && CZipFileMgr::isSafeEntryName(record->target) && !record->target.contains(QLatin1Char('/'))
        && !record->target.startsWith(QLatin1String(".kel-"));
    return placed && !outside ? RecordRead::Whole : RecordRead::NamesOutside;
}

// Whether the place beside the target is absent or a folder of its own,
// looked at itself: never a link, which a removal would follow.
bool plainFolderOrAbsent(const QString& path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && (!info.exists() || info.isDir());
}

// The first folder an interrupted open's record names that is not a plain
// folder in its place (a link, a file); empty when every one is.
QString linkedFolderOf(const OpenRecord& record)
{
    const QString target = withoutSlash(record.targetRoot());
    const QFileInfo info(target);
    if (info.isSymLink() || !info.isDir())
        return target;
    for (const QString& folder : {withoutSlash(record.stagingRoot()), withoutSlash(record.backupRoot())}) {
        if (!plainFolderOrAbsent(folder))
            return folder;
    }
    return QString();
}

// Renames a record no start may act on, so that none reads it again; it is
// kept for whoever looks into it. The new name, or empty when it stayed.
QString setRecordAside(const QString& path, const QString& parent)
{
    QString aside = path + QStringLiteral(".set-aside");
    for (int n = 2; existsHere(aside); ++n)
        aside = path + QStringLiteral(".set-aside-%1").arg(n);
    // The entry itself is renamed, a link as a link.
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return QString();
    SafeFileWriter::syncFolder(parent);
    return aside;
}

// Puts the target back as it was before the open: the new files that had
// moved in go, every file in the backup returns to its place (never over
// a file found there), and the folders made for the new files go once
// empty. Works from any moment of the open and when done again. False when
// a file stayed in the backup.
bool putBack(const OpenRecord& record)
{
    const QString live = record.targetRoot();
    const QString stage = record.stagingRoot();
    const QString back = record.backupRoot();
    bool whole = true;
    QDir().mkpath(live);
    // Without the staging folder nothing tells which new files moved in;
    // what is in the folder then stays, and what cannot go back stays aside.
    if (QFileInfo(stage).isDir() && !QFileInfo(withoutSlash(stage)).isSymLink()) {
        for (const QString& rel : record.newFiles) {
            if (existsHere(stage + rel) || !reachedWithoutLinks(live, rel))
                continue;
            const QFileInfo moved(live + rel);
            if ((moved.isSymLink() || moved.isFile()) && !QFile::remove(live + rel)) {
                qCWarning(lcPackage) << "could not remove a file of the package:" << live + rel;
                whole = false;
            }
        }
    }
    QStringList earlier;
    if (QFileInfo(back).isDir() && !QFileInfo(withoutSlash(back)).isSymLink())
        collectFiles(back, QString(), QDir::Hidden | QDir::System, earlier);
    for (const QString& rel : qAsConst(earlier)) {
        if (!makeFoldersBelow(live, rel, nullptr) || existsHere(live + rel) || !QFile::rename(back + rel, live + rel)) {
            qCWarning(lcPackage) << "could not put back" << back + rel;
            whole = false;
        }
    }
    QStringList made = record.madeFolders;
    std::sort(made.begin(), made.end(), [](const QString& a, const QString& b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
    });
    for (const QString& rel : qAsConst(made)) {
        const QFileInfo folder(live + rel);
        if (reachedWithoutLinks(live, rel) && folder.isDir() && !folder.isSymLink())
            QDir().rmdir(live + rel); // only when empty
    }
    return whole;
}

bool isInside(const QString& path, const QString& folder)
{
    const QString f = withSlash(folder);
    return path.startsWith(f) || withSlash(path) == f;
}

enum class Placement { Placed, Outside, TooLong, Unplaceable };

// Whether the name of the file at path is longer than its folder's file
// system takes, or the whole path longer than a path can be.
bool tooLongForTheDisk(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.size() >= PATH_MAX)
        return true;
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    long nameMax = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (nameMax <= 0)
        nameMax = NAME_MAX;
    return QFile::encodeName(QFileInfo(path).fileName()).size() > nameMax;
}

// Where a safe entry name lands below the target: its folders are made one
// by one. A folder or file that is a link leading out of the target, a path
// the disk cannot take, or a file where a folder must be makes the entry
// unplaceable, each told apart so the operator reads the true reason.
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
    if (tooLongForTheDisk(current))
        return Placement::TooLong;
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

bool CZipFileMgr::isSafeEntryName(const QString& name)
{
    if (name.isEmpty())
        return false;
    if (name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')))
        return false;
    if (name.contains(QLatin1Char(':')))
        return false; // a drive ("C:") or a stream name
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[\\\\/]")));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool CZipFileMgr::isProgramOwnName(const QString& name)
{
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[\\\\/]")));
    for (const QString& part : parts) {
        // The staging, backup and record of an opening, the photo folder's
        // aside folder, journal and stages, and the writer's unfinished
        // files all carry these marks.
        if (part.startsWith(QLatin1String(".kel-")) || part.contains(QLatin1String(".kel-part-")))
            return true;
    }
    return false;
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
    if (names.isEmpty())
        return 0;
    // Not QSaveFile: its commit can pass a package cut short on a full disk.
    SafeFileWriter package(packagePath);
    if (!package.open()) {
        if (error)
            *error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(packagePath), package.errorString());
        return -1;
    }
    for (const QString& name : qAsConst(names)) {
        if (!writeEntry(folder, name, &package, error)) {
            package.discard();
            return -1;
        }
    }
    if (!package.commit()) {
        if (error)
            *error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(packagePath), package.errorString());
        return -1;
    }
    return int(names.size());
}

int CZipFileMgr::unpack(const QString& packagePath, const QString& target, QString* error, Skipped* skipped) const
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
    }
    QStringList names;
    listFiles(root, names);
    return int(names.size());
}

void CZipFileMgr::setOpenStepHook(OpenStepHook hook)
{
    openStepHook() = std::move(hook);
}

bool CZipFileMgr::openPackage(const QString& packagePath, const QString& target, const QString& database) const
{
    const QString root = withSlash(target);
    auto failed = [&](const QString& reason) {
        reportError(tr("Open failed"),
                    tr("The package %1 could not be opened; the project was left as it was.\n\n%2")
                        .arg(QDir::toNativeSeparators(packagePath), reason));
        return false;
    };
    if (!QFileInfo(packagePath).isFile())
        return failed(tr("The file does not exist."));

    QDir().mkpath(root);
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonicalPackage = QFileInfo(packagePath).canonicalFilePath();
    // Opening empties the folder, which would delete the package being read.
    if (isInside(canonicalPackage, canonicalRoot))
        return failed(tr("A package cannot be opened from inside the folder %1 that it replaces.")
                          .arg(QDir::toNativeSeparators(root)));

    // Staging and backup sit beside the target, on the same file system,
    // so the files can be moved rather than copied.
    const QString parent = QFileInfo(withoutSlash(canonicalRoot)).absolutePath();
    QTemporaryDir staging(withSlash(parent) + kStagingPrefix + QStringLiteral("XXXXXX"));
    QTemporaryDir backup(withSlash(parent) + kBackupPrefix + QStringLiteral("XXXXXX"));
    if (!staging.isValid() || !backup.isValid())
        return failed(tr("Cannot create a working folder in %1.").arg(QDir::toNativeSeparators(parent)));
    const QString stageRoot = withSlash(staging.path());
    const QString backupRoot = withSlash(backup.path());

    QString error;
    Skipped skipped;
    if (unpack(packagePath, stageRoot, &error, &skipped) < 0)
        return failed(error);
    // What replaces the working project must be one: read as a database
    // while it is staged, before any file of the target moves.
    if (!database.isEmpty()) {
        const QString problem = databaseProblem(stageRoot + database, database);
        if (!problem.isEmpty())
            return failed(problem);
    }
    reachStep(OpenStep::Unpacked);

    const QString liveRoot = withSlash(canonicalRoot);
    QStringList oldFiles;
    collectFiles(liveRoot, QString(), QDir::Filters(), oldFiles);
    QStringList newFiles;
    collectFiles(stageRoot, QString(), QDir::Hidden, newFiles);

    OpenRecord record;
    record.parent = withSlash(parent);
    record.target = QFileInfo(withoutSlash(canonicalRoot)).fileName();
    record.staging = QFileInfo(staging.path()).fileName();
    record.backup = QFileInfo(backup.path()).fileName();
    record.package = QFileInfo(packagePath).absoluteFilePath();
    record.newFiles = newFiles;
    record.madeFolders = foldersMissingFor(liveRoot, newFiles);
    // The staged bytes are on the disk before the record that lets the next
    // start keep them as the opened project.
    if (!syncFileSystem(parent, &error) || !writeRecord(record, &error))
        return failed(error);
    reachStep(OpenStep::Recorded);

    bool moved = moveFiles(liveRoot, backupRoot, oldFiles, QString(), OpenStep::MovedOut, &error);
    if (moved) {
        reachStep(OpenStep::AllOut);
        // Every earlier file is in the backup on the disk before a new one
        // takes a place in the folder.
        moved = syncFileSystem(parent, &error)
            && moveFiles(stageRoot, liveRoot, newFiles, backupRoot, OpenStep::MovedIn, &error);
    }
    if (moved) {
        reachStep(OpenStep::AllIn);
        record.finished = true;
        moved = syncFileSystem(parent, &error) && writeRecord(record, &error);
    }
    if (moved) {
        reachStep(OpenStep::Finished);
        staging.remove();
        reachStep(OpenStep::StagingRemoved);
        backup.remove();
        removeRecord(record);
        if (skipped.total() > 0) {
            QStringList why;
            if (skipped.outside > 0)
                why << tr("%n entries skipped, their names would have led outside the folder.", nullptr,
                          skipped.outside);
            if (skipped.ownNames > 0)
                why << tr("%n entries skipped, their names are those the program keeps for its own records "
                          "in a working folder.",
                          nullptr, skipped.ownNames);
            if (skipped.tooLong > 0)
                why << tr("%n entries skipped, their names are too long or too deep for the disk.", nullptr,
                          skipped.tooLong);
            if (skipped.unplaceable > 0)
                why << tr("%n entries skipped, a file of the package stands where their folder must be.", nullptr,
                          skipped.unplaceable);
            reportError(tr("Open"), tr("The package %1 was opened; %2")
                                        .arg(QDir::toNativeSeparators(packagePath), why.join(QLatin1Char(' '))));
        }
        return true;
    }

    // Put the working folder back as it was. The record stays until it is,
    // so that a program ended meanwhile does it at its next start.
    const bool whole = putBack(record);
    staging.remove();
    if (whole) {
        backup.remove();
    } else {
        // Whatever could not go back stays where the operator can find it.
        backup.setAutoRemove(false);
        error += QLatin1Char('\n')
            + tr("The previous files that could not be put back are in %1.")
                  .arg(QDir::toNativeSeparators(backup.path()));
    }
    removeRecord(record);
    return failed(error);
}

QList<CZipFileMgr::InterruptedOpen> CZipFileMgr::settleInterruptedOpens(const QStringList& targets)
{
    // The targets by the folder that holds them, as an open finds it.
    QMap<QString, QStringList> byParent;
    for (const QString& target : targets) {
        if (target.isEmpty())
            continue;
        const QString canonical = QFileInfo(withoutSlash(target)).canonicalFilePath();
        if (canonical.isEmpty())
            continue;
        const QFileInfo info(canonical);
        byParent[withSlash(info.absolutePath())].append(info.fileName());
    }
    const QString meeting = QFileInfo(withoutSlash(g_strProjectDir)).canonicalFilePath();
    const QString layout = QFileInfo(withoutSlash(g_strInstallDir)).canonicalFilePath();

    QList<InterruptedOpen> found;
    for (auto it = byParent.cbegin(); it != byParent.cend(); ++it) {
        const QString& parent = it.key();
        const QFileInfoList entries =
            QDir(parent).entryInfoList({kStagingPrefix + QLatin1Char('*'), kBackupPrefix + QLatin1Char('*')},
                                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QSet<QString> claimed;
        bool unsure = false;
        for (const QFileInfo& entry : entries) {
            if (entry.isDir() || !entry.fileName().startsWith(kStagingPrefix)
                || !entry.fileName().endsWith(kRecordSuffix))
                continue;
            OpenRecord record;
            InterruptedOpen open;
            open.target = withoutSlash(parent);
            // A record no start may act on is renamed, so that the next
            // start does not stop at it again, and told of; nothing it
            // names is touched.
            auto setAside = [&](const QString& why) {
                unsure = true;
                const QString aside = setRecordAside(entry.filePath(), parent);
                open.outcome = aside.isEmpty() ? InterruptedOpen::Unreadable : InterruptedOpen::SetAside;
                open.keptIn = aside;
                const QString kept = aside.isEmpty()
                    ? tr("It could not be set aside and was left as it is.")
                    : tr("It was set aside as %1.").arg(QDir::toNativeSeparators(aside));
                open.text = tr("An opening of a package was cut short when the program ended, and its record %1 %2 "
                               "Nothing it names was moved or deleted; the working folders in %3 may be incomplete. "
                               "%4")
                                .arg(QDir::toNativeSeparators(entry.filePath()), why,
                                     QDir::toNativeSeparators(withoutSlash(parent)), kept);
                found.append(open);
            };
            // Looked at itself: a link could lead to a file without end.
            if (entry.isSymLink() || !entry.isFile()) {
                setAside(tr("is not a plain file."));
                continue;
            }
            if (entry.size() > kMaxOpenRecordSize) {
                setAside(tr("is larger than any such record can be (%1 bytes).").arg(entry.size()));
                continue;
            }
            const RecordRead read = readRecord(entry.filePath(), parent, &record);
            if (read == RecordRead::NamesOutside
                || (read == RecordRead::Whole && !it.value().contains(record.target))) {
                setAside(tr("names places outside the working folders."));
                continue;
            }
            if (read != RecordRead::Whole) {
                // Not knowing what it covers, nothing here is touched.
                unsure = true;
                open.outcome = InterruptedOpen::Unreadable;
                open.text = tr("An opening of a package was cut short when the program ended, and its record %1 "
                               "cannot be read. The record and the folders beside it in %2 were left as they are; "
                               "the working folders there may be incomplete.")
                                .arg(QDir::toNativeSeparators(entry.filePath()),
                                     QDir::toNativeSeparators(withoutSlash(parent)));
                found.append(open);
                continue;
            }
            // Removing a folder that is a link would empty the folder it
            // leads to, wherever that is.
            const QString linked = linkedFolderOf(record);
            if (!linked.isEmpty()) {
                setAside(tr("names %1, which is a link or not a folder.").arg(QDir::toNativeSeparators(linked)));
                continue;
            }
            claimed << record.staging << record.backup;
            open.target = withoutSlash(record.targetRoot());
            open.package = record.package;
            const bool whole = record.finished || putBack(record);
            open.outcome = record.finished ? InterruptedOpen::Opened
                                           : whole ? InterruptedOpen::PutBack : InterruptedOpen::NotWhole;
            QDir(record.stagingRoot()).removeRecursively();
            if (whole)
                QDir(record.backupRoot()).removeRecursively();
            else
                open.keptIn = withoutSlash(record.backupRoot());
            removeRecord(record);

            const QString package = QDir::toNativeSeparators(open.package);
            const QString folder = QDir::toNativeSeparators(open.target);
            // A template's scratch folder is nothing the operator keeps.
            auto byKind = [&](const QString& forMeeting, const QString& forLayout) {
                const QString& text = open.target == meeting ? forMeeting : forLayout;
                return open.target == meeting || open.target == layout ? text.arg(package, folder) : QString();
            };
            if (open.outcome == InterruptedOpen::PutBack)
                open.text = byKind(tr("The program ended while the package %1 was being opened. The meeting in %2 "
                                      "is as it was before the opening."),
                                   tr("The program ended while the package %1 was being opened. The scene layout "
                                      "in %2 is as it was before the opening."));
            else if (open.outcome == InterruptedOpen::Opened)
                open.text = byKind(tr("The program ended just after the package %1 was opened: the meeting in %2 "
                                      "is the one the package holds."),
                                   tr("The program ended just after the package %1 was opened: the scene layout in "
                                      "%2 is the one the package holds."));
            else
                open.text = tr("The program ended while the package %1 was being opened into %2, and the folder "
                               "could not be put back whole as it was before. The earlier files that did not go "
                               "back are kept in %3; the others are back in %2.")
                                .arg(package, folder, QDir::toNativeSeparators(open.keptIn));
            qCWarning(lcPackage).noquote() << "settled an open cut short:" << open.target << open.outcome;
            found.append(open);
        }
        if (unsure)
            continue;
        // Folders of an open ended before its record was written: a staging
        // folder holds copies only; a backup holds nothing yet, unless it is
        // one an earlier failure kept on purpose, and told of.
        for (const QFileInfo& entry : entries) {
            if (!entry.isDir() || entry.isSymLink() || claimed.contains(entry.fileName()))
                continue;
            if (entry.fileName().startsWith(kStagingPrefix)
                || (entry.fileName().startsWith(kBackupPrefix) && !holdsFiles(entry.filePath())))
                QDir(entry.filePath()).removeRecursively();
        }
    }
    return found;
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
    if (pack(folder, packagePath, &error) < 0) {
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
    const int written = pack(folder, chosen, &error);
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
