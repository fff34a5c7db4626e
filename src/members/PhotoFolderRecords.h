#ifndef KEL_MEMBERS_PHOTOFOLDERRECORDS_H
#define KEL_MEMBERS_PHOTOFOLDERRECORDS_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The photo folder's own records as its recovery reads them (PhotoFolder):
// what a path is without looking through a link, the journal read within
// its bound, and the photo names the saved database records.
namespace PhotoFolderRecords {

enum class Kind { Absent, Folder, File, Link, Other };

// What a path is, never looking through a link: a record names only real
// folders and files of the working folder.
Kind kindOf(const QString& path);
// Why a path that should be a folder is not one, for the operator.
QString kindText(Kind kind);

// The journal's entries (its lines split at tabs), read within
// PhotoFolder::kMaxJournalBytes; a problem instead when it must not be
// played: no plain file, too large, unreadable, or naming a file outside the
// folders. Cut lines are what a kill leaves; they are only skipped.
struct JournalRead
{
    QList<QList<QByteArray>> entries;
    QString problem;
};
JournalRead readJournal(const QString& path);

// The photo names the database's members record; none when it cannot be
// read (the load tells of that itself).
QStringList savedPhotoNames(const QString& databasePath);

// Empties the journal in place, never through a link; synced unless the
// caller syncs it on a thread of its own.
bool truncateJournal(const QString& path, bool sync = true);

// What each entry of a folder is, as one listing tells it (a link as a
// link): no stat per name.
QHash<QString, Kind> listKinds(const QString& folder);

}

#endif
