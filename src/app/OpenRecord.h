#ifndef KEL_APP_OPENRECORD_H
#define KEL_APP_OPENRECORD_H

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <functional>

namespace PackageFiles {

// The names an opening gives what it keeps beside the folder it replaces.
inline const QLatin1String kStagingPrefix(".kel-open-");
inline const QLatin1String kBackupPrefix(".kel-old-");
inline const QLatin1String kRecordSuffix(".journal");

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

// Writes the record, synced with its folder; false with the reason.
bool writeRecord(const OpenRecord& record, QString* error);
void removeRecord(const OpenRecord& record);

enum class RecordRead { Whole, Unreadable, NamesOutside };

// A record as written by writeRecord, every name in it staying where it
// belongs: Whole. A record that names a place outside its folders, or
// anything but the plain names an opening gives them: NamesOutside.
// Anything else: Unreadable.
RecordRead readRecord(const QString& path, const QString& parent, OpenRecord* record);

// The first folder an interrupted open's record names that is not a plain
// folder in its place (a link, a file); empty when every one is.
QString linkedFolderOf(const OpenRecord& record);

// Renames a record no start may act on, so that none reads it again; it is
// kept for whoever looks into it. The new name, or empty when it stayed.
QString setRecordAside(const QString& path, const QString& parent);

// Puts the target back as it was before the open: the new files that had
// moved in go, every file in the backup returns to its place (never over
// a file found there), and the folders made for the new files go once
// empty. A folder the open moved as one rename moves back as one: the new
// one into the staging folder, the earlier one into its place; movedWhole
// is told of each (count: how many so far). Works from any moment of the
// open and when done again, a moment of its own included. False when a
// file stayed in the backup.
bool putBack(const OpenRecord& record, const std::function<void(int)>& movedWhole = {});

} // namespace PackageFiles

#endif
