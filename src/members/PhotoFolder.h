#ifndef KEL_MEMBERS_PHOTOFOLDER_H
#define KEL_MEMBERS_PHOTOFOLDER_H

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class PhotoFolderIndex;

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
    // The name a new JPEG of that base would take now (base + ".jpg", or
    // base + "(n).jpg" with the first free n, base then gets "(n)"); the
    // name is not taken.
    QString freeName(QString& base);

    // Moves a whole file, written elsewhere on the folder's file system, into
    // the folder under the first free name for base (base gets "(n)" when
    // it needs one) without ever replacing a file there. False with the
    // system's error number when it could not be put there.
    bool placeNew(const QString& from, QString& base, QString* fileName, int* error);
    // After a run of placeNew: the new names and the journal are on the disk.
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
    void saved();
    void saveFailed();
    // The folder as the last saved database knows it: every move the
    // journal names since that save is undone, and everything still set
    // aside is removed beside the window. Run where no step holds a file set
    // aside: at the start, and before another meeting replaces this one. It
    // runs by itself before the first change to a folder whose journal a
    // program that ended unasked left behind.
    void recover(const QString& databasePath = QString());

    // Where files are set aside for the photo folder now in use.
    QString asideFolder();
    // Waits until the removals beside the window are done (tests, exit).
    void waitForRemovals();
    // The name of the journal inside the folder set aside, and the prefix
    // of the folders whose removal a kill may have cut short.
    static QString journalName();
    static QString asideFolderName();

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
    class Remover;

    void ensureLocked();
    void indexLocked();
    void recoverLocked(const QString& databasePath);
    bool appendJournal(const QString& asideDir, const QStringList& lines, bool sync);
    void trashAsideFolderLocked();

    mutable QMutex m_mutex;
    QString m_strPhotoDir;
    QString m_strAsideDir;
    std::unique_ptr<PhotoFolderIndex> m_pIndex;
    bool m_bIndexed = false;
    bool m_bRecoveryDue = false;
    // Folders this program has set photos aside for: their journals are its
    // own, not a killed program's.
    QSet<QString> m_areasUsed;
    QHash<Ticket, Held> m_held;
    Ticket m_nNextTicket = 1;
    std::unique_ptr<Remover> m_pRemover;
};

#endif
