#include "app/CZipFileMgr.h"

#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/OpenRecord.h"
#include "app/PackageFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace PackageFiles;

namespace {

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

// Removes what a settling left beside the working folders, on a thread of
// its own; the program's end waits for it.
class SettledRemovals
{
public:
    ~SettledRemovals() { wait(); }
    void start(const QStringList& folders)
    {
        wait();
        if (folders.isEmpty())
            return;
        m_thread = std::thread([folders] {
            for (const QString& folder : folders)
                QDir(folder).removeRecursively();
        });
    }
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

SettledRemovals& settledRemovals()
{
    static SettledRemovals removals;
    return removals;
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

// Moves the files from one tree to another (same file system); the
// destination's folders are made as needed. A folder of the source that
// holds the listed files only moves as one rename where its place in the
// destination is free, or is a folder emptied by this opening (in
// emptied), which goes first; moving out, the source keeps an empty folder
// in its place (keepFolders), which then goes into emptied. A file already
// at a place in the destination is moved first to the same place below
// displacedRoot, so that putting the folder back finds it; without
// displacedRoot such a file fails the move. Each file moved is announced as
// the step.
bool moveFiles(const QString& fromRoot, const QString& toRoot, const QStringList& files, const QString& displacedRoot,
               CZipFileMgr::OpenStep step, const std::function<void()>& done, QSet<QString>* emptied,
               bool keepFolders, QString* error)
{
    int count = 0;
    auto announce = [&] {
        reachStep(step, ++count);
        if (done)
            done();
    };
    QSet<QString> movedWhole;
    for (const QString& folder : foldersOfListedFilesOnly(fromRoot, files)) {
        const QString to = toRoot + folder;
        const QFileInfo place(to);
        const bool emptiedHere = !keepFolders && emptied->contains(folder) && place.isDir() && !place.isSymLink();
        if (existsHere(to) && !emptiedHere)
            continue;
        // A folder on the way that is a link, or a file, is for the moves
        // file by file to refuse.
        if (!makeParentsBelow(toRoot, folder))
            continue;
        if (emptiedHere && !QDir().rmdir(to))
            continue;
        if (!renameEntry(fromRoot + folder, to)) {
            if (emptiedHere)
                QDir().mkdir(to);
            continue;
        }
        movedWhole.insert(folder);
        if (keepFolders && QDir().mkdir(fromRoot + folder))
            emptied->insert(folder);
    }
    for (const QString& rel : files) {
        const int slash = rel.lastIndexOf(QLatin1Char('/'));
        if (slash > 0 && movedWhole.contains(rel.left(slash))) {
            announce();
            continue;
        }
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
        announce();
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

} // namespace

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

    // A hall's package moves thousands of photos in and out: the window
    // goes on answering meanwhile and shows how far the opening is.
    QString error;
    Skipped skipped;
    bool opened = false;
    runBesideWindow(tr("Open"), tr("Reading the package..."), 0,
                    [&](WorkProgress::Control& control) {
                        opened = replaceFolder(
                            packagePath, canonicalRoot, database, &error, &skipped,
                            [&control](const QString& label, int total) { control.beginStage(label, total); },
                            [&control] { control.advance(); });
                    },
                    kShowProgressAfterMs);
    if (!opened)
        return failed(error);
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

bool CZipFileMgr::replaceFolder(const QString& packagePath, const QString& canonicalRoot, const QString& database,
                                QString* errorOut, Skipped* skippedOut,
                                const std::function<void(const QString&, int)>& stage, const ItemDone& done) const
{
    QString& error = *errorOut;
    Skipped& skipped = *skippedOut;
    // Staging and backup sit beside the target, on the same file system,
    // so the files can be moved rather than copied.
    const QString parent = QFileInfo(withoutSlash(canonicalRoot)).absolutePath();
    QTemporaryDir staging(withSlash(parent) + kStagingPrefix + QStringLiteral("XXXXXX"));
    QTemporaryDir backup(withSlash(parent) + kBackupPrefix + QStringLiteral("XXXXXX"));
    if (!staging.isValid() || !backup.isValid()) {
        error = tr("Cannot create a working folder in %1.").arg(QDir::toNativeSeparators(parent));
        return false;
    }
    const QString stageRoot = withSlash(staging.path());
    const QString backupRoot = withSlash(backup.path());

    stage(tr("Reading the package..."), countRecords(packagePath));
    if (unpackWith(packagePath, stageRoot, &error, &skipped, done) < 0)
        return false;
    // What replaces the working project must be one: read as a database
    // while it is staged, before any file of the target moves.
    if (!database.isEmpty()) {
        const QString problem = databaseProblem(stageRoot + database, database);
        if (!problem.isEmpty()) {
            error = problem;
            return false;
        }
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
        return false;
    reachStep(OpenStep::Recorded);

    stage(tr("Setting the earlier files aside..."), int(oldFiles.size()));
    // The folders set aside whole, left empty in their places, which the
    // package's folders of the same names may then take whole.
    QSet<QString> emptied;
    bool moved =
        moveFiles(liveRoot, backupRoot, oldFiles, QString(), OpenStep::MovedOut, done, &emptied, true, &error);
    if (moved) {
        reachStep(OpenStep::AllOut);
        // Every earlier file is in the backup on the disk before a new one
        // takes a place in the folder.
        stage(tr("Moving the package's files in..."), int(newFiles.size()));
        moved = syncFileSystem(parent, &error)
            && moveFiles(stageRoot, liveRoot, newFiles, backupRoot, OpenStep::MovedIn, done, &emptied, false, &error);
    }
    if (moved) {
        reachStep(OpenStep::AllIn);
        record.finished = true;
        moved = syncFileSystem(parent, &error) && writeRecord(record, &error);
    }
    if (moved) {
        reachStep(OpenStep::Finished);
        stage(tr("Removing the earlier files..."), 0);
        staging.remove();
        reachStep(OpenStep::StagingRemoved);
        backup.remove();
        removeRecord(record);
        return true;
    }

    // Put the working folder back as it was. The record stays until it is,
    // so that a program ended meanwhile does it at its next start.
    stage(tr("Putting the earlier files back..."), 0);
    const bool whole = putBack(record, [](int count) { reachStep(OpenStep::PutBackWhole, count); });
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
    return false;
}

QList<CZipFileMgr::InterruptedOpen> CZipFileMgr::settleInterruptedOpens(const QStringList& targets)
{
    // What an earlier settling removes is gone before these folders are
    // looked at.
    settledRemovals().wait();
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
    QStringList removals;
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
            const bool whole = record.finished
                || putBack(record, [](int count) { reachStep(OpenStep::PutBackWhole, count); });
            open.outcome = record.finished ? InterruptedOpen::Opened
                                           : whole ? InterruptedOpen::PutBack : InterruptedOpen::NotWhole;
            // The staging folder, and the backup when nothing of it is kept,
            // go on a thread of their own once the record is gone. The
            // backup goes under a staging folder's name first, so that a
            // start after a kill meanwhile takes it for one and removes it.
            QStringList gone{withoutSlash(record.stagingRoot())};
            if (whole) {
                const QString aside = record.parent + record.staging + QStringLiteral("-old");
                if (!existsHere(aside) && existsHere(withoutSlash(record.backupRoot()))
                    && renameEntry(withoutSlash(record.backupRoot()), aside))
                    gone << aside;
                else
                    QDir(record.backupRoot()).removeRecursively();
            } else {
                open.keptIn = withoutSlash(record.backupRoot());
            }
            removeRecord(record);
            removals << gone;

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
                removals << entry.filePath();
        }
    }
    settledRemovals().start(removals);
    return found;
}

void CZipFileMgr::waitForSettledRemovals()
{
    settledRemovals().wait();
}
