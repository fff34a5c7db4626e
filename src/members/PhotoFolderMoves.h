#ifndef KEL_MEMBERS_PHOTOFOLDERMOVES_H
#define KEL_MEMBERS_PHOTOFOLDERMOVES_H

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcPhotos)

// The moves and syncs the photo object (PhotoFolder) makes in its folders,
// and the small conversions of its journal's lines.
namespace PhotoFolderMoves {

// Whether anything is at the path, a link that leads nowhere included.
bool present(const QString& path);
// A rename that never replaces a file of the target's name; false with the
// system's error number when it did not happen.
bool moveWithoutReplacing(const QString& from, const QString& to, int* error);
// A rename that replaces what is at the target: used only to put the
// folder back as the last save knew it.
bool moveReplacing(const QString& from, const QString& to);

// Called with the path at each sync of a file or folder, on the thread
// that makes it.
std::function<void(const QString&)>& syncHook();
void noteSync(const QString& path);
void syncFolderOrWarn(const QString& folder);
// A journal's entries onto the disk, never through a link; a journal gone
// meanwhile (its folder went whole after a save) needs none.
void syncJournal(const QString& path);

QByteArray encoded(const QString& name);
QString decoded(const QByteArray& bytes);
// The counter SQLite raises in a database file's header with every
// transaction it commits; -1 when there is no such database.
qint64 changeCounter(const QString& databasePath);

QString withSlash(const QString& folder);
QString parentOf(const QString& folder);
// A folder as the operator reads it.
QString shown(const QString& path);

// The prefix of the folders set aside whose removal runs beside the window.
extern const char* const kTrashPrefix;

} // namespace PhotoFolderMoves

#endif
