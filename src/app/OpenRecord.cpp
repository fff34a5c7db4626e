#include "app/OpenRecord.h"

#include "app/CZipFileMgr.h"
#include "app/PackageFiles.h"
#include "platform/files/SafeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace PackageFiles {

namespace {

bool plainFolderName(const QString& name, const QString& prefix)
{
    return name.startsWith(prefix) && name.size() > prefix.size() && !name.contains(QLatin1Char('/'))
        && !name.contains(QLatin1Char('\\'));
}

// Whether the place beside the target is absent or a folder of its own,
// looked at itself: never a link, which a removal would follow.
bool plainFolderOrAbsent(const QString& path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && (!info.exists() || info.isDir());
}

} // namespace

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

QString setRecordAside(const QString& path, const QString& parent)
{
    QString aside = path + QStringLiteral(".set-aside");
    for (int n = 2; existsHere(aside); ++n)
        aside = path + QStringLiteral(".set-aside-%1").arg(n);
    // The entry itself is renamed, a link as a link.
    if (!renameEntry(path, aside))
        return QString();
    SafeFileWriter::syncFolder(parent);
    return aside;
}

bool putBack(const OpenRecord& record, const std::function<void(int)>& movedWhole)
{
    const QString live = record.targetRoot();
    const QString stage = record.stagingRoot();
    const QString back = record.backupRoot();
    bool whole = true;
    int folders = 0;
    auto tellWhole = [&] {
        if (movedWhole)
            movedWhole(++folders);
    };
    QDir().mkpath(live);
    // Without the staging folder nothing tells which new files moved in;
    // what is in the folder then stays, and what cannot go back stays aside.
    if (QFileInfo(stage).isDir() && !QFileInfo(withoutSlash(stage)).isSymLink()) {
        // A folder of the package that moved in as one rename left no folder
        // of its name in the staging folder; holding its new files alone, it
        // goes back there as one rename too, and is then removed with it.
        QSet<QString> inStaging;
        for (const QString& folder : foldersOfListedFilesOnly(live, record.newFiles)) {
            if (existsHere(stage + folder) || !makeParentsBelow(stage, folder)
                || !renameEntry(live + folder, stage + folder))
                continue;
            inStaging.insert(folder);
            tellWhole();
        }
        for (const QString& rel : record.newFiles) {
            const int slash = rel.lastIndexOf(QLatin1Char('/'));
            if ((slash > 0 && inStaging.contains(rel.left(slash))) || existsHere(stage + rel)
                || !reachedWithoutLinks(live, rel))
                continue;
            const QFileInfo moved(live + rel);
            if ((moved.isSymLink() || moved.isFile()) && !QFile::remove(live + rel)) {
                qCWarning(lcPackage) << "could not remove a file of the package:" << live + rel;
                whole = false;
            }
        }
    }
    QStringList earlier;
    if (QFileInfo(back).isDir() && !QFileInfo(withoutSlash(back)).isSymLink()) {
        // A folder of earlier files set aside as one rename goes back as
        // one, into its place when that is free or an empty folder (which
        // the rename takes atomically); anything else there, and its files
        // go one by one with the rest.
        for (const QString& folder : foldersOfEntriesOnly(back)) {
            const QFileInfo place(live + folder);
            const bool free = !existsHere(live + folder) || (place.isDir() && !place.isSymLink());
            if (free && makeParentsBelow(live, folder) && renameEntry(back + folder, live + folder))
                tellWhole();
        }
        collectFiles(back, QString(), QDir::Hidden | QDir::System, earlier);
    }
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

} // namespace PackageFiles
