#ifndef KEL_APP_CZIPFILEMGR_H
#define KEL_APP_CZIPFILEMGR_H

#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// Project packages (".kel" for the "Project" folder, ".Ikel" for
// "InstallerData" and the templates): every carried file of a folder stored
// one after the other, uncompressed, as records of
//   name length (32-bit LE) | UTF-8 name, folders joined by "\" | size (32-bit LE) | bytes
// with no header and no end marker.
//
// Writing goes to a temporary file that replaces the package only when it is
// complete. Opening reads the whole package into a staging folder first and
// replaces the working folder only when every record was read whole; names
// that would land outside the target are skipped. While an open moves files
// it keeps a record beside the target, synced to the disk, from which the
// next start puts the folder back or finishes it (settleInterruptedOpens()).
class CZipFileMgr : public QObject
{
    Q_OBJECT
public:
    // The moments of an open that replaces a folder's files, in order. A
    // folder that moves as one rename is told file by file after it.
    enum class OpenStep {
        Unpacked,       // the package read whole into the staging folder
        Recorded,       // the open's record on the disk, nothing moved yet
        MovedOut,       // one more earlier file in the backup (count: how many)
        AllOut,         // every earlier file in the backup
        MovedIn,        // one more new file in the folder (count: how many)
        AllIn,          // every new file in, not yet recorded as finished
        Finished,       // recorded as finished; staging and backup still there
        StagingRemoved, // the staging folder gone, the backup still there
        // Putting a folder back, at an open's failure or at the next start:
        // one more folder moved back as one rename (count: how many).
        PutBackWhole,
    };
    // For tests that end the program at one of the moments.
    using OpenStepHook = std::function<void(OpenStep step, int count)>;
    static void setOpenStepHook(OpenStepHook hook);
    // For tests that hold a packing after its records: told of each record
    // written (count: how many), from the thread writing them.
    using PackHook = std::function<void(int count)>;
    static void setPackHook(PackHook hook);

    // What settleInterruptedOpens() found of one open cut short.
    struct InterruptedOpen
    {
        enum Outcome {
            PutBack,    // the folder is as it was before the open
            Opened,     // the open had finished: the folder holds the package
            NotWhole,   // some earlier files could not go back; kept in keptIn
            Unreadable, // the record could not be read: nothing was touched
            SetAside,   // the record named a link or was past its bound:
                        // nothing was touched, the record renamed (keptIn)
        };
        Outcome outcome = PutBack;
        QString target;  // the folder the open was replacing
        QString package; // the package being opened
        QString keptIn;  // the backup left in place (NotWhole), or the
                         // record's new name (SetAside)
        // The operator's words for it; empty when there is nothing to tell
        // (a template's scratch folder).
        QString text;
    };

    static constexpr int kBlockSize = 10240;
    // Work over a package's files shows its progress once it runs this long.
    static constexpr int kShowProgressAfterMs = 200;
    static constexpr int kNameBufferSize = 10240;
    static constexpr qint64 kMaxFileSize = Q_INT64_C(2147483647);
    // An opening's record lists the package's files; one past this is no
    // record the program wrote.
    static constexpr qint64 kMaxOpenRecordSize = Q_INT64_C(64) * 1024 * 1024;

    // The entries an unpacking passed over, by why.
    struct Skipped
    {
        int outside = 0;  // the name would have led outside the folder
        int ownNames = 0; // a name the program keeps for its own records
        int tooLong = 0;  // too long or too deep for the disk
        int unplaceable = 0; // a file of the package where its folder must be
        int total() const { return outside + ownNames + tooLong + unplaceable; }
    };

    explicit CZipFileMgr(QObject* parent = nullptr);

    // Names (as in the package) of the carried files below the folder, in
    // record order: sub-folders first, then files, each by name.
    void listFiles(const QString& folder, QStringList& names) const;
    // Deletes the file, or every file below the folder; folders stay.
    void removeFiles(const QFileInfo& info) const;
    // Appends the record of folder + name; false (with the reason) when the
    // file cannot be read whole or is too large for the format.
    bool writeEntry(const QString& folder, const QString& name, QIODevice* out, QString* error = nullptr) const;
    // Records written, 0 when the folder has nothing to carry (no file is
    // made then), -1 on failure (an existing package is left as it was).
    int pack(const QString& folder, const QString& packagePath, QString* error = nullptr) const;
    // Carried files below the target afterwards, or -1 when the package could
    // not be read whole or holds two records of one name (the files of the
    // records before stay). Entries that cannot be placed in the target (a
    // name leading outside it, one of the program's own names, a path too
    // long for the disk) are passed over and counted in skipped.
    int unpack(const QString& packagePath, const QString& target, QString* error = nullptr,
               Skipped* skipped = nullptr) const;

    // What the package lacks to hold a project whose database is the file
    // named (a top-level record with bytes in it), in the operator's words:
    // it cannot be read, it is empty, or it holds no such database or an
    // empty one. Empty when it holds one, and for a package cut or damaged
    // before its end, which the open itself reports.
    QString lacksDatabase(const QString& packagePath, const QString& database) const;

    // Replaces the target's files by the package's. When a database is
    // named, the package must hold it, as a readable project database, at
    // its top: it is checked once unpacked, before any file of the target
    // moves, and a package whose database fails is refused.
    bool openPackage(const QString& packagePath, const QString& target, const QString& database = QString()) const;
    bool openInstallPackage(const QString& packagePath) const;
    bool openTemplate(const QString& packagePath) const;
    // Writes the package of the folder on a thread of its own, the window
    // answering meanwhile and the host's reports held until it is written;
    // false (reported) when it could not.
    bool save(const QString& folder, const QString& packagePath) const;
    // Asks for a package name, proposing the file name `proposed` in the
    // folder the last package was chosen in, and packs the folder into it
    // as save() does; returns the package written, or an empty string.
    QString saveAs(const QString& folder, const QString& proposed = QString()) const;

    // Whether an opening, a Save or a Save As is at work on its thread, the
    // window answering meanwhile.
    static bool isWorking();
    // Calls the call on the context's thread once no such work runs (at
    // once, queued, when none runs now); not at all when the context went.
    static void afterWork(QObject* context, const std::function<void()>& call);

    // Whether a package entry name stays inside the folder it is unpacked to.
    static bool isSafeEntryName(const QString& name);
    // Whether a part of the entry name is one the program keeps for its own
    // records in a working folder (".kel-…", a write in progress): such an
    // entry would be taken for one of them.
    static bool isProgramOwnName(const QString& name);
    // Why the file cannot serve as the project database `database` of an
    // opened package; empty when it can.
    static QString databaseProblem(const QString& path, const QString& database);

    // Finds what opens cut short by the program's end (a kill, a crash, a
    // power cut) left beside the folders named, and settles each: the folder
    // is put back as it was before the open, or, when the open had recorded
    // itself finished, kept as opened. The staging and backup folders go,
    // save a backup that could not be put back whole. For the start, before
    // anything reads the folders.
    // What the settling set aside is removed on a thread of its own; the
    // start goes on meanwhile.
    static QList<InterruptedOpen> settleInterruptedOpens(const QStringList& targets);
    // Until the settling's removals have ended.
    static void waitForSettledRemovals();

private:
    // Told of each record or file done, from the thread doing the work.
    using ItemDone = std::function<void()>;
    int packNames(const QString& folder, const QStringList& names, const QString& packagePath, QString* error,
                  const ItemDone& done) const;
    // pack() on a thread of its own under the work dialog of that title, the
    // window answering meanwhile and shown the records written, the host's
    // reports held until the package is written.
    int packBesideWindow(const QString& title, const QString& folder, const QString& packagePath,
                         QString* error) const;
    int unpackWith(const QString& packagePath, const QString& target, QString* error, Skipped* skipped,
                   const ItemDone& done) const;
    // How many records the package holds as far as it can be read whole.
    int countRecords(const QString& packagePath) const;
    // The part of openPackage that touches the files, for a thread of its
    // own: false with the reason when the folder was left (or put back) as
    // it was.
    bool replaceFolder(const QString& packagePath, const QString& target, const QString& database,
                       QString* error, Skipped* skipped, const std::function<void(const QString&, int)>& stage,
                       const ItemDone& done) const;
    // Reads a record's name and size; false with the reason when the
    // package is cut there or the fields cannot be a record's.
    bool readRecordHead(QIODevice* package, const QString& packagePath, QString* name, qint64* size,
                        QString* error) const;
    QString endsInsideRecord(const QString& packagePath, const QString& what) const;
    void listFolder(const QString& root, const QString& prefix, QStringList& names) const;
};

#endif
