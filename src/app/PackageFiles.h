#ifndef KEL_APP_PACKAGEFILES_H
#define KEL_APP_PACKAGEFILES_H

#include <QDir>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

#include "platform/widgets/WorkProgress.h"

Q_DECLARE_LOGGING_CATEGORY(lcPackage)

// The file work that packing, opening and settling an opening share:
// folder paths with their slash, and walks and moves below a folder that
// never go through a link.
namespace PackageFiles {

QString withSlash(const QString& folder);
QString withoutSlash(QString folder);
// The files below a folder, relative and "/"-joined. Symbolic links are
// taken as entries of their own and never followed, so nothing outside the
// folder is ever touched through one.
void collectFiles(const QString& root, const QString& prefix, QDir::Filters extra, QStringList& out);
// Makes the folders of a file below the root one by one. Every folder on the
// way is looked at itself, never through a link: a link (hidden or not) or a
// file where a folder must be stops the move, so nothing lands outside.
bool makeFoldersBelow(const QString& root, const QString& rel, QString* error);
// Makes the folders on the way to the folder rel below root, as
// makeFoldersBelow does; the folder itself is left to a rename, which also
// takes the place of an empty folder standing there. False where a link or
// a file stands on the way.
bool makeParentsBelow(const QString& root, const QString& rel);
// Whether the place of rel below root is reached through folders alone,
// never through a link.
bool reachedWithoutLinks(const QString& root, const QString& rel);
// A folder of so many files moves as one rename; smaller ones move file by
// file, each counted as it goes.
constexpr int kWholeFolderFiles = 32;
// The folders below root, each of at least kWholeFolderFiles files of the
// list ("/"-joined, relative), that hold those files and nothing else (no
// folder, no hidden or system entry the list leaves out), a hall's photos
// among them: each can move as one rename, in place of a rename a file.
// Neither such a folder nor any on the way to it is a link.
QStringList foldersOfListedFilesOnly(const QString& root, const QStringList& files);
// The folders below root (none reached through a link) that hold at least
// kWholeFolderFiles entries and no folder: what an opening set aside as one
// rename a folder, read from the folders' listings alone.
QStringList foldersOfEntriesOnly(const QString& root);
// The names in the folder, hidden ones included, "." and ".." left out, as
// the disk lists them: unsorted, no entry looked at.
QStringList namesIn(const QString& folder);
// Renames the entry itself (a link as the link); a folder takes the place
// of an empty folder.
bool renameEntry(const QString& from, const QString& to);
// Whether anything is at the path, a link that leads nowhere included.
bool existsHere(const QString& path);
bool isInside(const QString& path, const QString& folder);

// Runs work over thousands of files on a thread of its own while the window
// answers, its progress shown once it has run past the showAfter ms. Without
// a window (a program with no widgets, or a call from another thread) the
// work runs here at once.
// Whether such work runs now.
bool workingBesideWindow();
// Calls the call on the context's thread, queued, once no such work runs.
void afterWorkBesideWindow(QObject* context, const std::function<void()>& call);
void runBesideWindow(const QString& title, const QString& label, int total, const WorkProgress::Work& work,
                     int showAfter);

} // namespace PackageFiles

#endif
