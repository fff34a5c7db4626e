/*
 * Provides the path and folder operations that opening a package is built on, and runs long work
 * beside the window. Functions taking a root and a relative name simply join the two, so the root
 * must end in a slash and the name is "/"-joined. Links are looked at themselves and not walked
 * through, which keeps the work below the root. In the second half g_working counts the runs in
 * progress; calls handed to afterWorkBesideWindow meanwhile wait in one list and are queued when
 * the outermost run ends.
 */
#include "app/PackageFiles.h"

#include "platform/files/PathLook.h"

#include <QApplication>
#include <QCoreApplication>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QSet>
#include <QPointer>

#include <algorithm>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcPackage, "kel.package")

namespace PackageFiles {

QString withSlash(const QString& folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// "/a//" becomes "/a", while "/" stays the root. Callers strip the slash before testing for a
// link, because a path ending in one is resolved to the link's target.
QString withoutSlash(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

// Appends to out the relative path of each entry that is not a folder. A link to a folder is
// listed like a file and not entered, so a loop of links cannot trap the recursion. Empty folders
// leave no trace in the list.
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

// Makes the folders a file at rel needs, but not the file: for "a/b/c.txt" it creates "a" and
// "a/b" where missing and only inspects "c.txt". On failure the folders already made stay.
bool makeFoldersBelow(const QString& root, const QString& rel, QString* error)
{
    const QStringList parts = rel.split(QLatin1Char('/'));
    QString current = root;
    for (int i = 0; i < parts.size(); ++i) {
        current += parts.at(i);
        const QFileInfo info(current);
        const bool last = i == parts.size() - 1;
        // Tested first because exists() and isDir() follow a link: a broken one would look absent
        // and one to a folder would look like a plain folder.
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

// The last name may itself be a folder, which makeFoldersBelow refuses, so a "-" takes its place:
// "a/b/c" is passed as "a/b/-". A name without a slash has no parents to make.
bool makeParentsBelow(const QString& root, const QString& rel)
{
    const int slash = rel.lastIndexOf(QLatin1Char('/'));
    return (slash <= 0 || makeFoldersBelow(root, rel.left(slash) + QStringLiteral("/-"), nullptr))
        && reachedWithoutLinks(root, rel);
}

// Checks the parents only; the last name may be absent or a link. A name without a slash passes at
// once.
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

// Finds the folders that hold exactly the listed files and so can move as one rename. With "a/x"
// and "a/y" listed, a further entry "z" in "a" rules it out, as does a subfolder. Files directly
// below the root belong to no candidate.
QStringList foldersOfListedFilesOnly(const QString& root, const QStringList& files)
{
    QMap<QString, QSet<QString>> listed;
    for (const QString& rel : files) {
        const int slash = rel.lastIndexOf(QLatin1Char('/'));
        if (slash > 0)
            listed[rel.left(slash)].insert(rel.mid(slash + 1));
    }
    QStringList whole;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        const QString folder = root + it.key();
        // The added "/-" makes the folder itself one of the checked parents, which its bare name
        // would not be.
        if (it.value().size() < kWholeFolderFiles || !reachedWithoutLinks(root, it.key() + QStringLiteral("/-"))
            || QFileInfo(folder).isSymLink())
            continue;
        const QStringList entries = namesIn(folder);
        if (entries.size() == it.value().size()
            && std::all_of(entries.cbegin(), entries.cend(),
                           [&](const QString& name) { return it.value().contains(name); }))
            whole.append(it.key());
    }
    return whole;
}

namespace {

// Reads the folder's entries: each name as the disk holds it, and whether
// it is a folder of its own (never a link), looked at only where the
// listing does not tell.
template <class Each> bool readEntries(const QString& folder, Each each)
{
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        bool folderOfItsOwn = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info;
            // An entry that vanishes before lstat counts as no folder.
            folderOfItsOwn = ::lstat((path + '/' + name).constData(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        each(name, folderOfItsOwn);
    }
    ::closedir(dir);
    return true;
}

// Reports folders that have enough entries and no subfolder, never the root itself. The recursion
// starts after the listing is closed, so deep trees do not pile up open directory handles.
void collectFoldersOfEntriesOnly(const QString& root, const QString& prefix, QStringList& out)
{
    int entries = 0;
    QStringList folders;
    readEntries(root + prefix, [&](const char* name, bool folder) {
        ++entries;
        if (folder)
            folders.append(QFile::decodeName(name));
    });
    if (folders.isEmpty() && entries >= kWholeFolderFiles && !prefix.isEmpty())
        out.append(withoutSlash(prefix));
    for (const QString& name : qAsConst(folders))
        collectFoldersOfEntriesOnly(root, prefix + name + QLatin1Char('/'), out);
}

} // namespace

QStringList foldersOfEntriesOnly(const QString& root)
{
    QStringList out;
    collectFoldersOfEntriesOnly(withSlash(root), QString(), out);
    return out;
}

// A folder that cannot be opened gives an empty list, just like an empty one.
QStringList namesIn(const QString& folder)
{
    QStringList names;
    readEntries(folder, [&names](const char* name, bool) { names.append(QFile::decodeName(name)); });
    return names;
}

bool renameEntry(const QString& from, const QString& to)
{
    return PathLook::renameItself(from, to);
}

bool existsHere(const QString& path)
{
    return PathLook::isThere(path);
}

// Compares text only. The slash keeps "/ab" from counting as inside "/a"; the folder counts as
// inside itself.
bool isInside(const QString& path, const QString& folder)
{
    const QString f = withSlash(folder);
    return path.startsWith(f) || withSlash(path) == f;
}

namespace {
int g_working = 0; // on the window's thread only

struct AfterWork
{
    QPointer<QObject> context;
    std::function<void()> call;
};

// What waits for the work beside the window to end; on the window's thread
// only.
QList<AfterWork>& waitingForWork()
{
    static QList<AfterWork> waiting;
    return waiting;
}

void queueCall(const AfterWork& after)
{
    // A context deleted while waiting drops its call.
    if (after.context)
        QMetaObject::invokeMethod(after.context.data(), after.call, Qt::QueuedConnection);
}
} // namespace

bool workingBesideWindow()
{
    return g_working > 0;
}

// The call never runs before this returns, even when no work is going on.
void afterWorkBesideWindow(QObject* context, const std::function<void()>& call)
{
    const AfterWork after{context, call};
    if (g_working > 0)
        waitingForWork().append(after);
    else
        queueCall(after);
}

void runBesideWindow(const QString& title, const QString& label, int total, const WorkProgress::Work& work,
                     int showAfter)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Off the window's thread, or without a QApplication, the work runs directly in the caller's
    // thread and the count is left alone.
    if (!app || QThread::currentThread() != app->thread()) {
        WorkProgress::Control control;
        work(control);
        return;
    }
    ++g_working;
    WorkProgress::runBeside(QApplication::activeWindow(), title, label, total, work, showAfter);
    // A run started within another takes the count through 1, 2, 1, 0; only the step to 0 releases
    // the waiting calls, in the order they came.
    if (--g_working > 0)
        return;
    // Queued, so each runs after the caller of the work has taken up its
    // end, in a turn of its own.
    for (const AfterWork& after : std::exchange(waitingForWork(), {}))
        queueCall(after);
}

} // namespace PackageFiles
