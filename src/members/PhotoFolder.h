#ifndef KEL_MEMBERS_PHOTOFOLDER_H
#define KEL_MEMBERS_PHOTOFOLDER_H

#include "members/PhotoFolderRecords.h"
#include "platform/widgets/WorkProgress.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class PhotoFolderIndex;
class PhotoFolderWorker;

// The one way into the meeting's photo folder (g_strPhotoDir). It keeps its
// own index of the folder's files, kept up to date by its own writes, so a
// lookup never lists the folder again. A photo file that an undo step may
// bring back is never deleted while the meeting is unsaved: it is set aside
// into a hidden folder inside the working folder (beside "Photo", so a move
// is a rename; hidden, so no package carries it), and every move since the
// last save is written ahead into a journal there. After a kill, a crash or
// a power cut the journal puts the folder back as the last saved
// "project.db" knows it (recover); only a save lets go of what the dropped
// steps set aside. Removing files set aside runs on a thread of its own,
// never the window's.
//
// Safe on any thread: the imports set photos aside and name new ones beside
// the window while seats look photos up.
class PhotoFolder
{
    Q_DECLARE_TR_FUNCTIONS(PhotoFolder)

public:
    // One file set aside, as the step that set it aside holds it.
    using Ticket = quint64;

    static PhotoFolder& instance();
    ~PhotoFolder();
    PhotoFolder(const PhotoFolder&) = delete;
    PhotoFolder& operator=(const PhotoFolder&) = delete;

    // The file a member's photo name designates: the exact name, else the
    // name with its ending in lower or upper case, else any name that differs
    // only in case. A path, empty when there is none or the name would lead
    // outside the folder.
    QString find(const QString& photoName);
    // The same as a file name inside the folder.
    QString findName(const QString& photoName);
    // Something else changed the folder (a package was unpacked into it):
    // it is listed again.
    void rescan();

    // Moves a whole file, written elsewhere on the folder's file system, into
    // the folder under the first free name for base (base gets "(n)" when
    // it needs one) without ever replacing a file there. A name is free when
    // no file's name differs from it in case alone; a file the index did not
    // know (copied in by hand) under the name, or under the name a member
    // records for it (recordedName), is taken in and the next name tried.
    // False with the system's error number when it could not be put there.
    bool placeNew(const QString& from, QString& base, QString* fileName, int* error);
    // The name a member records for a photo placed as fileName: the ending
    // ".JPG" for the ".jpg" written.
    static QString recordedName(const QString& fileName);
    // After a run of placeNew: the new names and the journal go to the disk
    // on the photo folder's own thread, before the next save commits.
    void syncFolder();

    // Sets the folder's files of these names aside, in one journal entry
    // written before any of them moves. A ticket for each name, 0 where
    // there was no such file or it could not be moved.
    QList<Ticket> setAside(const QStringList& fileNames);
    Ticket setAside(const QString& fileName);
    // Moves a file set aside back under its name; a file of that name there
    // is never replaced. False when it did not go back (the ticket stays).
    bool putBack(Ticket ticket);
    // The name the file had in the folder.
    QString nameOf(Ticket ticket) const;
    // No step can bring these back any more: their files go at the next
    // save, or with the next start.
    void release(const QList<Ticket>& tickets);
    // Files set aside that a step may still bring back.
    int heldCount() const;
    // Files set aside that no step holds, waiting for the next save.
    int releasedCount() const;

    // The database is about to be written with the members as they are, and
    // has now been written (or not): what only dropped steps held goes, and
    // the journal starts again.
    void aboutToSave(const QString& databasePath = QString());
    // The journal's entry that aboutToSave wrote, and the names placed since
    // the last save, are on the disk: their syncs run beside the window, and
    // this waits for what is left of them just before the database commits.
    void readyToCommit();
    void saved();
    void saveFailed();
    // The folder as the last saved database knows it: every move the
    // journal names since that save is undone, and everything still set
    // aside is removed beside the window. Run where no step holds a file set
    // aside: at the start, and before another meeting replaces this one. It
    // runs by itself before the first change to a folder whose journal a
    // program that ended unasked left behind. A photo set aside that the
    // database names while the folder lacks it goes back, whatever the
    // journal says. A journal or folder set aside that is no plain file or
    // folder (a link), is larger than kMaxJournalBytes or names a file
    // outside the folders is not played: it is moved to the folder of
    // unreadable files, with what it holds. With TellOperator (the load of
    // the meeting) the operator is told in one line what came back, what
    // went and what was set aside; called so on the window's thread, a
    // journal is played on a thread of its own under a progress dialog that
    // keeps the window from being closed: the window answers meanwhile (its
    // lookups answer from the index, which follows each move), and the
    // call returns once the folder is settled. A kill during the playback leaves the
    // journal to the next start, which plays it again to the same end.
    enum class Telling { Quiet, TellOperator };
    void recover(const QString& databasePath = QString(), Telling telling = Telling::Quiet);
    // Whether the load's playback runs beside the window now: nothing else
    // is to be opened meanwhile.
    bool playingBack() const;
    // The largest journal read: far beyond what the changes between two
    // saves write.
    static constexpr qint64 kMaxJournalBytes = 64 * 1024 * 1024;

    // Where files are set aside for the photo folder now in use.
    QString asideFolder();
    // Waits until the removals beside the window are done (tests, exit).
    void waitForRemovals();
    // The name of the journal inside the folder set aside, and the prefix
    // of the folders whose removal a kill may have cut short.
    static QString journalName();
    static QString asideFolderName();
    // Called with the path at each sync of a file or folder this object
    // makes, on the thread that makes it (tests look at which one).
    static void setSyncHook(std::function<void(const QString& path)> hook);
    // Called after each journal entry played, with how many were played, on
    // the thread that plays them and with no lock of this object held
    // (tests kill the program there, or look photos up meanwhile).
    static void setPlaybackHook(std::function<void(int played)> hook);

private:
    PhotoFolder();

    struct Held
    {
        QString name;
        QString stashPath;
        QString photoDir;
        QString asideDir;
        bool released = false;
    };

    // What a recovery did, for the operator.
    struct Settled
    {
        int putBack = 0;
        int takenOut = 0;
        QString setAside;   // the record set aside, as it was named
        QString why;        // why it was not played
        QString movedTo;    // where it went; empty when it could not move
    };

    // The photo folder as it was when it was last listed: while it has not
    // changed since, the index still holds (a change made within the
    // listing's own second may not show, so such a listing is not trusted).
    struct Stamp
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 modified = 0;
        qint64 changed = 0;
        bool valid = false;
    };

    void ensureLocked();
    void indexLocked();
    void listLocked(QStringList* folders = nullptr, QSet<QString>* others = nullptr);
    bool indexCurrentLocked() const;
    // True when it listed the photo folder (its folders then in folders).
    // Lets go of the lock while it moves files and reads the disk.
    bool recoverLocked(const QString& databasePath, QStringList* folders, WorkProgress::Control* control = nullptr);
    // On the window's thread with something set aside to play.
    bool playsBesideWindow();
    int putBackNamedLocked(const QString& databasePath, const QHash<QString, PhotoFolderRecords::Kind>& aside);
    void setAsideRecordLocked(const QString& path, const QString& why);
    bool appendJournal(const QString& asideDir, const QStringList& lines, bool sync);
    void trashAsideFolderLocked();
    void forgetHeldLocked(const QString& asideDir);

    mutable QMutex m_mutex;
    QString m_strPhotoDir;
    QString m_strAsideDir;
    std::unique_ptr<PhotoFolderIndex> m_pIndex;
    bool m_bIndexed = false;
    Stamp m_stamp;
    bool m_bRecoveryDue = false;
    // Folders this program has set photos aside for: their journals are its
    // own, not a killed program's.
    QSet<QString> m_areasUsed;
    QHash<Ticket, Held> m_held;
    Ticket m_nNextTicket = 1;
    Settled m_settled;
    std::atomic_bool m_bPlaying{false};
    std::unique_ptr<PhotoFolderWorker> m_pRemover;
    // The syncs of a save's journal entries, beside the window and never
    // behind a removal.
    std::unique_ptr<PhotoFolderWorker> m_pSyncer;
};

#endif
