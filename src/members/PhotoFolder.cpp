#include "members/PhotoFolder.h"

#include "members/MemberPhotos.h"
#include "members/PhotoFolderIndex.h"
#include "members/PhotoFolderMoves.h"
#include "members/PhotoFolderRecords.h"
#include "members/PhotoFolderWorker.h"
#include "platform/widgets/WorkProgress.h"
#include "scene/SceneErrors.h"
#include "scene/SceneGlobals.h"
#include "scene/UnreadableDatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QThread>

#include <limits>
#include <mutex>
#include <utility>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One lock for every change to a folder: a change is a journal entry and
// the moves it names, in that order, and two must not interleave.
QMutex g_writeMutex;

// Lets go of a lock held for a while: a move, a sync or a read of the disk
// needs none of the object's state.
class Unlocked
{
public:
    explicit Unlocked(QMutex& mutex)
        : m_mutex(mutex)
    {
        m_mutex.unlock();
    }
    ~Unlocked() { m_mutex.lock(); }
    Unlocked(const Unlocked&) = delete;
    Unlocked& operator=(const Unlocked&) = delete;

private:
    QMutex& m_mutex;
};

std::function<void(int)>& playbackHook()
{
    static std::function<void(int)> hook;
    return hook;
}

} // namespace

using namespace PhotoFolderMoves;

using namespace PhotoFolderRecords;


PhotoFolder& PhotoFolder::instance()
{
    static PhotoFolder folder;
    return folder;
}

PhotoFolder::PhotoFolder()
    : m_pIndex(std::make_unique<PhotoFolderIndex>())
    , m_pRemover(std::make_unique<PhotoFolderWorker>())
    , m_pSyncer(std::make_unique<PhotoFolderWorker>())
{
}

PhotoFolder::~PhotoFolder() = default;

QString PhotoFolder::journalName()
{
    return QStringLiteral("journal");
}

QString PhotoFolder::asideFolderName()
{
    return QStringLiteral(".kel-photos-aside");
}

void PhotoFolder::setSyncHook(std::function<void(const QString& path)> hook)
{
    syncHook() = std::move(hook);
}

void PhotoFolder::setPlaybackHook(std::function<void(int played)> hook)
{
    playbackHook() = std::move(hook);
}

void PhotoFolder::ensureLocked()
{
    if (m_strPhotoDir == g_strPhotoDir && !m_strPhotoDir.isEmpty())
        return;
    // Another photo folder (tests move it): what is held stays with the
    // folder it came from, each ticket knowing its own paths.
    m_strPhotoDir = g_strPhotoDir;
    m_strAsideDir = m_strPhotoDir.isEmpty() ? QString() : parentOf(m_strPhotoDir) + asideFolderName() + '/';
    m_bIndexed = false;
    m_stamp = Stamp();
    *m_pIndex = PhotoFolderIndex();
    // A journal left by a program that did not end as asked: the folder is
    // put back before this one changes it.
    m_bRecoveryDue = !m_strAsideDir.isEmpty() && !m_areasUsed.contains(m_strAsideDir)
        && present(m_strAsideDir + journalName());
    m_areasUsed.insert(m_strAsideDir);
}

void PhotoFolder::indexLocked()
{
    // Listed once, on the first need; its own writes keep it up to date.
    if (m_bIndexed)
        return;
    listLocked();
}

namespace {

bool stampOf(const QString& folder, quint64* device, quint64* inode, qint64* modified, qint64* changed)
{
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    *device = quint64(st.st_dev);
    *inode = quint64(st.st_ino);
    *modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    *changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return true;
}

} // namespace

void PhotoFolder::listLocked(QStringList* folders, QSet<QString>* others)
{
    Stamp stamp;
    stamp.valid = stampOf(m_strPhotoDir, &stamp.device, &stamp.inode, &stamp.modified, &stamp.changed);
    // The disk's clock ticks coarsely: a change made within the tick of
    // the folder's last change may leave its times as they were.
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000000;
    if (stamp.valid && now - stamp.modified < 2000000000LL)
        stamp.valid = false;
    *m_pIndex = PhotoFolderIndex::read(m_strPhotoDir, folders, others);
    m_bIndexed = true;
    m_stamp = stamp;
}

bool PhotoFolder::indexCurrentLocked() const
{
    if (!m_bIndexed || !m_stamp.valid)
        return false;
    Stamp now;
    if (!stampOf(m_strPhotoDir, &now.device, &now.inode, &now.modified, &now.changed))
        return false;
    return now.device == m_stamp.device && now.inode == m_stamp.inode && now.modified == m_stamp.modified
        && now.changed == m_stamp.changed;
}

QString PhotoFolder::asideFolder()
{
    QMutexLocker lock(&m_mutex);
    ensureLocked();
    return m_strAsideDir;
}

QString PhotoFolder::findName(const QString& photoName)
{
    if (!MemberPhotos::isPlainPhotoName(photoName))
        return QString();
    QMutexLocker lock(&m_mutex);
    ensureLocked();
    if (m_strPhotoDir.isEmpty())
        return QString();
    indexLocked();
    const QString known = m_pIndex->find(photoName);
    if (!known.isEmpty())
        return known;
    // A file put there behind this object's back (a hand copy) under the
    // name or with its ending in lower or upper case is taken in at the cost
    // of a look or three, never of a listing.
    QStringList names{photoName};
    const int dot = int(photoName.lastIndexOf(QLatin1Char('.')));
    if (dot >= 0) {
        names << photoName.left(dot) + photoName.mid(dot).toLower()
              << photoName.left(dot) + photoName.mid(dot).toUpper();
    }
    for (const QString& name : qAsConst(names)) {
        if (present(m_strPhotoDir + name)) {
            m_pIndex->add(name);
            return name;
        }
    }
    return QString();
}

QString PhotoFolder::find(const QString& photoName)
{
    const QString name = findName(photoName);
    if (name.isEmpty())
        return QString();
    QMutexLocker lock(&m_mutex);
    return m_strPhotoDir + name;
}

void PhotoFolder::rescan()
{
    QMutexLocker lock(&m_mutex);
    ensureLocked();
    m_stamp = Stamp();
    if (m_strPhotoDir.isEmpty()) {
        *m_pIndex = PhotoFolderIndex();
        m_bIndexed = false;
    } else {
        listLocked();
    }
}

bool PhotoFolder::appendJournal(const QString& asideDir, const QStringList& lines, bool sync)
{
    // Only a real folder inside the working folder, and a plain file in it:
    // nothing is written, nor moved, across a link.
    QString folder = asideDir;
    folder.chop(1);
    if (kindOf(folder) == Kind::Absent)
        QDir().mkdir(folder);
    if (kindOf(folder) != Kind::Folder) {
        qCWarning(lcPhotos) << folder << "is no plain folder; nothing is set aside there";
        return false;
    }
    const int fd = ::open(QFile::encodeName(asideDir + journalName()).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    QFile journal;
    if (kindOf(asideDir + journalName()) != Kind::File
        || !journal.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    if (journal.write(bytes) != bytes.size() || !journal.flush())
        return false;
    if (sync) {
        noteSync(asideDir + journalName());
        if (::fsync(journal.handle()) != 0 && errno != EINVAL)
            return false;
    }
    return true;
}

QString PhotoFolder::recordedName(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".jpg")) ? fileName.chopped(4) + QStringLiteral(".JPG") : fileName;
}

bool PhotoFolder::placeNew(const QString& from, QString& base, QString* fileName, int* error)
{
    QMutexLocker write(&g_writeMutex);
    QString photoDir;
    QString asideDir;
    {
        QMutexLocker lock(&m_mutex);
        ensureLocked();
        if (m_bRecoveryDue) {
            recoverLocked(QString(), nullptr);
            m_settled = Settled();
        }
        if (m_strPhotoDir.isEmpty()) {
            if (error)
                *error = ENOENT;
            return false;
        }
        indexLocked();
        // The folder changes under this object's own hand from here on.
        m_stamp = Stamp();
        photoDir = m_strPhotoDir;
        asideDir = m_strAsideDir;
    }
    // Names differing in case alone count as one (the index folds them), so
    // the name a member records finds the very file written. On this disk
    // the index may miss a file copied in by hand: the name written is
    // never replaced (the move refuses), and the name recorded is looked at
    // once, as a lookup would find it before the file written.
    const QString wanted = base;
    QString name;
    for (int tries = 0;; ++tries) {
        QString tried = wanted;
        {
            QMutexLocker lock(&m_mutex);
            name = m_pIndex->takeFreeName(tried);
        }
        const QString recorded = recordedName(name);
        const bool recordedThere = recorded != name && present(photoDir + recorded);
        int failure = 0;
        if (!recordedThere && moveWithoutReplacing(from, photoDir + name, &failure)) {
            base = tried;
            break;
        }
        QMutexLocker lock(&m_mutex);
        if (recordedThere) {
            m_pIndex->remove(name);
            m_pIndex->add(recorded);
        } else if (failure != EEXIST) {
            m_pIndex->remove(name);
            if (error)
                *error = failure;
            return false;
        }
        // A file of that name is there (kept in the index): the next one.
        if (tries >= 10000) {
            if (error)
                *error = EEXIST;
            return false;
        }
    }
    // Written after the move: a kill before it leaves a new file that no
    // saved member names under a name that was free.
    if (!appendJournal(asideDir, {QStringLiteral("N\t") + QString::fromLatin1(encoded(name))}, false))
        qCWarning(lcPhotos) << "the photo journal could not be written for" << name;
    if (fileName)
        *fileName = name;
    return true;
}

void PhotoFolder::syncFolder()
{
    QString photoDir;
    QString asideDir;
    {
        QMutexLocker lock(&m_mutex);
        ensureLocked();
        photoDir = m_strPhotoDir;
        asideDir = m_strAsideDir;
    }
    if (photoDir.isEmpty())
        return;
    // On the thread of the syncs, whoever asks: the window does not wait
    // for the disk, and the next save's commit waits for them.
    m_pSyncer->post([photoDir, asideDir] {
        syncFolderOrWarn(photoDir);
        if (present(asideDir + journalName()))
            syncJournal(asideDir + journalName());
    });
}

QList<PhotoFolder::Ticket> PhotoFolder::setAside(const QStringList& fileNames)
{
    QList<Ticket> tickets;
    tickets.reserve(fileNames.size());
    QMutexLocker write(&g_writeMutex);
    QString photoDir;
    QString asideDir;
    QList<Held> planned;
    QStringList lines;
    {
        QMutexLocker lock(&m_mutex);
        ensureLocked();
        if (m_bRecoveryDue) {
            recoverLocked(QString(), nullptr);
            m_settled = Settled();
        }
        photoDir = m_strPhotoDir;
        asideDir = m_strAsideDir;
        m_stamp = Stamp();
        if (!photoDir.isEmpty())
            indexLocked();
        for (const QString& name : fileNames) {
            // The index answers for the files it knows (the lock is held, and
            // the seats wait for it); only another name is looked at.
            if (photoDir.isEmpty() || !MemberPhotos::isPlainPhotoName(name)
                || (!m_pIndex->names().contains(name) && !present(photoDir + name))) {
                tickets.append(0);
                continue;
            }
            Ticket t = m_nNextTicket++;
            // A file of a program that ended unasked may still be there.
            while (present(asideDir + QStringLiteral("%1_").arg(t) + name))
                t = m_nNextTicket++;
            tickets.append(t);
            const QString stash = QStringLiteral("%1_").arg(t) + name;
            planned.append({name, asideDir + stash, photoDir, asideDir, false});
            lines << QStringLiteral("A\t%1\t").arg(t) + QString::fromLatin1(encoded(name)) + QLatin1Char('\t')
                    + QString::fromLatin1(encoded(stash));
        }
    }
    if (planned.isEmpty())
        return tickets;
    // Written and synced before anything moves: whatever a kill cuts
    // short, the journal names every file that may have left the folder.
    if (!appendJournal(asideDir, lines, true)) {
        qCWarning(lcPhotos) << "the photo journal could not be written; nothing was set aside";
        for (Ticket& t : tickets)
            t = 0;
        return tickets;
    }
    int next = 0;
    for (Ticket& t : tickets) {
        if (t == 0)
            continue;
        const Held& h = planned.at(next++);
        int error = 0;
        if (!moveWithoutReplacing(h.photoDir + h.name, h.stashPath, &error)) {
            qCWarning(lcPhotos) << "could not set aside" << h.name << ::strerror(error);
            t = 0;
            continue;
        }
        QMutexLocker lock(&m_mutex);
        m_held.insert(t, h);
        if (h.photoDir == m_strPhotoDir)
            m_pIndex->remove(h.name);
    }
    // The moves themselves need no wait: until they are on the disk, a
    // power cut finds the files where the saved meeting has them.
    m_pSyncer->post([photoDir] { syncFolderOrWarn(photoDir); });
    return tickets;
}

PhotoFolder::Ticket PhotoFolder::setAside(const QString& fileName)
{
    return setAside(QStringList{fileName}).value(0, 0);
}

bool PhotoFolder::putBack(Ticket ticket)
{
    QMutexLocker write(&g_writeMutex);
    Held h;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_held.constFind(ticket);
        if (it == m_held.constEnd())
            return false;
        h = *it;
    }
    const QString stash = QFileInfo(h.stashPath).fileName();
    // Before the move, as a change may only be: should the move not
    // happen, the journal's entry finds the file still set aside.
    appendJournal(h.asideDir,
                  {QStringLiteral("B\t%1\t").arg(ticket) + QString::fromLatin1(encoded(h.name)) + QLatin1Char('\t')
                   + QString::fromLatin1(encoded(stash))},
                  false);
    int error = 0;
    if (!moveWithoutReplacing(h.stashPath, h.photoDir + h.name, &error)) {
        qCWarning(lcPhotos) << "could not put back" << h.name << ::strerror(error);
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_held.remove(ticket);
    m_stamp = Stamp();
    if (h.photoDir == m_strPhotoDir && m_bIndexed)
        m_pIndex->add(h.name);
    return true;
}

QString PhotoFolder::nameOf(Ticket ticket) const
{
    QMutexLocker lock(&m_mutex);
    return m_held.value(ticket).name;
}

void PhotoFolder::release(const QList<Ticket>& tickets)
{
    QMutexLocker lock(&m_mutex);
    for (Ticket t : tickets) {
        auto it = m_held.find(t);
        if (it != m_held.end())
            it->released = true;
    }
}

int PhotoFolder::heldCount() const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const Held& h : m_held)
        n += h.released ? 0 : 1;
    return n;
}

int PhotoFolder::releasedCount() const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const Held& h : m_held)
        n += h.released ? 1 : 0;
    return n;
}

void PhotoFolder::aboutToSave(const QString& databasePath)
{
    QMutexLocker write(&g_writeMutex);
    QString asideDir;
    QString db = databasePath;
    {
        QMutexLocker lock(&m_mutex);
        ensureLocked();
        asideDir = m_strAsideDir;
        if (db.isEmpty() && !m_strPhotoDir.isEmpty())
            db = parentOf(m_strPhotoDir) + QStringLiteral("project.db");
    }
    // Nothing changed since the last save: nothing to undo after a kill.
    if (asideDir.isEmpty() || QFileInfo(asideDir + journalName()).size() == 0)
        return;
    // A kill between the database's commit and the journal's new start
    // must not undo what the new database names: recovery tells by the
    // database's change counter whether the save went through.
    // Written here, synced beside the window while the database is written;
    // readyToCommit waits for the sync before the commit.
    if (appendJournal(asideDir, {QStringLiteral("P\t%1").arg(changeCounter(db))}, false)) {
        const QString journal = asideDir + journalName();
        m_pSyncer->post([journal] { syncJournal(journal); });
    }
}

void PhotoFolder::readyToCommit()
{
    m_pSyncer->waitIdle();
}

void PhotoFolder::saveFailed()
{
    QMutexLocker write(&g_writeMutex);
    QString asideDir;
    {
        QMutexLocker lock(&m_mutex);
        ensureLocked();
        asideDir = m_strAsideDir;
    }
    // A failed save left the database's counter where the entry before
    // says: the entry only confirms it, and is synced beside the window.
    if (!asideDir.isEmpty() && QFileInfo(asideDir + journalName()).size() > 0
        && appendJournal(asideDir, {QStringLiteral("F")}, false)) {
        const QString journal = asideDir + journalName();
        m_pSyncer->post([journal] { syncJournal(journal); });
    }
}

void PhotoFolder::saved()
{
    QMutexLocker write(&g_writeMutex);
    QMutexLocker lock(&m_mutex);
    ensureLocked();
    m_bRecoveryDue = false;
    QStringList gone;
    bool heldHere = false;
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (it->released) {
            gone.append(it->stashPath);
            it = m_held.erase(it);
            continue;
        }
        heldHere = heldHere || it->asideDir == m_strAsideDir;
        ++it;
    }
    if (m_strAsideDir.isEmpty() || !QFileInfo::exists(m_strAsideDir)) {
        for (const QString& path : qAsConst(gone))
            m_pRemover->remove(path);
        return;
    }
    if (!heldHere) {
        // Nothing here can come back: the folder goes whole, renamed first
        // so that the next change starts a folder of its own meanwhile.
        trashAsideFolderLocked();
        for (const QString& path : qAsConst(gone))
            if (!path.startsWith(m_strAsideDir))
                m_pRemover->remove(path);
        return;
    }
    // The journal starts again: the database now names what is here.
    // Synced beside the window: until it is on the disk, the entry the save
    // ended with tells a recovery that the database names what is here.
    if (truncateJournal(m_strAsideDir + journalName(), false)) {
        const QString journal = m_strAsideDir + journalName();
        m_pSyncer->post([journal] { syncJournal(journal); });
    } else {
        qCWarning(lcPhotos) << "the photo journal could not be started again";
    }
    for (const QString& path : qAsConst(gone))
        m_pRemover->remove(path);
}

void PhotoFolder::trashAsideFolderLocked()
{
    if (m_strAsideDir.isEmpty() || !QFileInfo::exists(m_strAsideDir))
        return;
    const QString parent = parentOf(m_strAsideDir);
    static int serial = 0;
    QString trash;
    do {
        trash = parent + QString::fromLatin1(kTrashPrefix)
            + QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    } while (present(trash));
    QString folder = m_strAsideDir;
    folder.chop(1);
    if (moveReplacing(folder, trash))
        m_pRemover->remove(trash);
    else
        m_pRemover->remove(folder);
    forgetHeldLocked(m_strAsideDir);
}

void PhotoFolder::forgetHeldLocked(const QString& asideDir)
{
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (it->asideDir == asideDir)
            it = m_held.erase(it);
        else
            ++it;
    }
}

bool PhotoFolder::playsBesideWindow()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return false;
    QMutexLocker lock(&m_mutex);
    ensureLocked();
    // Nothing set aside: nothing to play, and no dialog to wait for.
    return !m_strAsideDir.isEmpty() && kindOf(m_strAsideDir.chopped(1)) != Kind::Absent;
}

bool PhotoFolder::playingBack() const
{
    return m_bPlaying.load();
}

void PhotoFolder::recover(const QString& databasePath, Telling telling)
{
    Settled settled;
    QString photoDir;
    const auto play = [&](WorkProgress::Control* control) {
        QMutexLocker write(&g_writeMutex);
        QMutexLocker lock(&m_mutex);
        ensureLocked();
        m_settled = Settled();
        QStringList folders;
        const bool listed = recoverLocked(databasePath, &folders, control);
        settled = std::exchange(m_settled, Settled());
        photoDir = m_strPhotoDir;
        if (!m_strPhotoDir.isEmpty()) {
            // What a kill cut short beside the window: removals of folders
            // set aside, and copies of new photos not yet named (seen in
            // the one listing of the photo folder; a folder unchanged since
            // its last listing has none since).
            const QString parent = parentOf(m_strPhotoDir);
            const QStringList trashes = QDir(parent).entryList(
                {QString::fromLatin1(kTrashPrefix) + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString& t : trashes)
                m_pRemover->remove(parent + t);
            if (listed)
                for (const QString& f : qAsConst(folders))
                    if (f.startsWith(QLatin1String(".kel-new-")))
                        m_pRemover->remove(m_strPhotoDir + f);
        }
    };
    if (playsBesideWindow()) {
        // The playback of a journal (at a load, or for a package opened over
        // unsaved steps) moves thousands of files: on a thread of its own,
        // the window answering and painting. Its dialog shows at once and
        // stays until the folder is settled, so that neither the operator
        // nor the window system closes the window (which saves the meeting)
        // halfway through; what called for it goes on once it is settled.
        m_bPlaying = true;
        WorkProgress::runToEnd(QApplication::activeWindow(), tr("Photo folder"), tr("Putting the photos back..."), 0,
                               [&play](WorkProgress::Control& control) { play(&control); },
                               std::numeric_limits<int>::max());
        m_bPlaying = false;
    } else {
        play(nullptr);
    }
    // Told with no lock held: the message box turns the event loop, and the
    // seats look their photos up meanwhile.
    if (telling == Telling::Quiet)
        return;
    QStringList parts;
    if (settled.putBack > 0)
        parts << tr("%n photo(s) that the saved meeting names were put back into %1", nullptr, settled.putBack)
                     .arg(shown(photoDir));
    if (settled.takenOut > 0)
        parts << tr("%n photo(s) that the saved meeting does not name were taken out of %1", nullptr,
                    settled.takenOut)
                     .arg(shown(photoDir));
    if (!settled.setAside.isEmpty()) {
        parts << (settled.movedTo.isEmpty()
                      ? tr("%1 was not played (%2) and could not be moved aside")
                            .arg(shown(settled.setAside), settled.why)
                      : tr("%1 was not played (%2); it was moved to %3 with what it held")
                            .arg(shown(settled.setAside), settled.why, shown(settled.movedTo)));
    }
    if (parts.isEmpty())
        return;
    const QString line = parts.join(QStringLiteral("; ")) + QLatin1Char('.');
    if (settled.setAside.isEmpty())
        reportSceneInformation(tr("Photo folder"), line);
    else
        reportSceneError(tr("Photo folder"), line);
}

bool PhotoFolder::recoverLocked(const QString& databasePath, QStringList* folders, WorkProgress::Control* control)
{
    m_bRecoveryDue = false;
    if (m_strPhotoDir.isEmpty())
        return false;
    const QString db = databasePath.isEmpty() ? parentOf(m_strPhotoDir) + QStringLiteral("project.db") : databasePath;
    QString folder = m_strAsideDir;
    folder.chop(1);
    const Kind asideKind = kindOf(folder);
    if (asideKind == Kind::Absent) {
        // Nothing set aside since the last save: the folder is as the saved
        // meeting knows it, and the index still holds while the folder has
        // not changed since it was listed.
        if (indexCurrentLocked())
            return false;
        listLocked(folders);
        return true;
    }
    // One listing serves the whole recovery: every move below keeps the
    // index as the folder is.
    QSet<QString> unplain;
    listLocked(folders, &unplain);
    m_stamp = Stamp();
    if (asideKind != Kind::Folder) {
        // A link where the folder set aside belongs: nothing is moved across
        // it, and the link itself goes aside.
        setAsideRecordLocked(folder, kindText(asideKind));
        return true;
    }
    // Reading the disk and moving files lets go of the object's lock: the
    // seats' lookups answer from the index meanwhile, which follows every
    // move, while every other change waits for the write lock.
    const QString asideDir = m_strAsideDir;
    const QString photoDir = m_strPhotoDir;
    QHash<QString, Kind> aside;
    JournalRead journal;
    {
        Unlocked open(m_mutex);
        aside = listKinds(asideDir);
        journal = readJournal(asideDir + journalName());
    }
    if (!journal.problem.isEmpty()) {
        // Not played; the photos the database names come back all the same,
        // and the folder goes aside whole with the journal.
        m_settled.putBack += putBackNamedLocked(db, aside);
        setAsideRecordLocked(m_strAsideDir + journalName(), journal.problem);
        return true;
    }
    const QList<QList<QByteArray>>& entries = journal.entries;
    // Where the last save went through, what came before it is what the
    // database names.
    int from = 0;
    for (int i = int(entries.size()) - 1; i >= 0; --i) {
        const QByteArray kind = entries.at(i).value(0);
        if (kind == "F")
            break;
        if (kind != "P")
            continue;
        bool ok = false;
        const qint64 counter = entries.at(i).value(1).toLongLong(&ok);
        // A rollback journal left beside the database means its last
        // transaction never committed.
        const bool hot = QFileInfo(db + QStringLiteral("-journal")).size() > 0;
        const qint64 now = changeCounter(db);
        if (ok && !hot && now >= 0 && now != counter)
            from = i + 1;
        break;
    }
    // What is in the photo folder, as the index and the listing tell it.
    const auto inPhotos = [this](const QString& name) { return m_pIndex->names().contains(name); };
    // A new photo may have taken the name of one set aside before it: once
    // a playback that a kill cut short has put that one back, the file of
    // the name is no longer the new one, and stays.
    QHash<int, QString> setAsideBefore;
    {
        QHash<QString, QString> lastAside;
        for (int i = from; i < int(entries.size()); ++i) {
            const QList<QByteArray>& e = entries.at(i);
            const QByteArray kind = e.value(0);
            if ((kind == "A" || kind == "B") && e.size() >= 4)
                lastAside.insert(decoded(e.at(2)), kind == "A" ? decoded(e.at(3)) : QString());
            else if (kind == "N" && e.size() >= 2 && !lastAside.value(decoded(e.at(1))).isEmpty())
                setAsideBefore.insert(i, lastAside.value(decoded(e.at(1))));
        }
    }
    const auto moved = [this](const QString& from, const QString& to) {
        Unlocked open(m_mutex);
        return moveReplacing(from, to);
    };
    if (control)
        control->beginStage(tr("Putting the photos back..."), int(entries.size()) - from);
    int undone = 0;
    const auto playEntry = [&](int i) {
        const QList<QByteArray>& e = entries.at(i);
        const QByteArray kind = e.value(0);
        if (kind == "A" && e.size() >= 4) {
            const QString name = decoded(e.at(2));
            const QString stashName = decoded(e.at(3));
            if (!MemberPhotos::isPlainPhotoName(name) || !MemberPhotos::isPlainPhotoName(stashName))
                return;
            // Only a file this folder set aside comes back: a link put in
            // its place would bring what it points at into the meeting.
            if (aside.value(stashName, Kind::Absent) == Kind::File
                && moved(asideDir + stashName, photoDir + name)) {
                aside.remove(stashName);
                unplain.remove(name);
                m_pIndex->add(name);
                ++undone;
                ++m_settled.putBack;
            }
        } else if (kind == "B" && e.size() >= 4) {
            const QString name = decoded(e.at(2));
            const QString stashName = decoded(e.at(3));
            if (!MemberPhotos::isPlainPhotoName(name) || !MemberPhotos::isPlainPhotoName(stashName))
                return;
            if (inPhotos(name) && !aside.contains(stashName)
                && moved(photoDir + name, asideDir + stashName)) {
                aside.insert(stashName, unplain.remove(name) ? Kind::Other : Kind::File);
                m_pIndex->remove(name);
                ++undone;
                ++m_settled.takenOut;
            }
        } else if (kind == "N" && e.size() >= 2) {
            const QString name = decoded(e.at(1));
            if (!MemberPhotos::isPlainPhotoName(name) || !inPhotos(name))
                return;
            if (setAsideBefore.contains(i) && !aside.contains(setAsideBefore.value(i)))
                return;
            // Into the folder that goes next, not deleted here.
            const QString stashName = QStringLiteral("new-%1_").arg(i) + name;
            if (moved(photoDir + name, asideDir + stashName)) {
                aside.insert(stashName, unplain.remove(name) ? Kind::Other : Kind::File);
                m_pIndex->remove(name);
                ++undone;
                ++m_settled.takenOut;
            }
        }
    };
    int played = 0;
    for (int i = int(entries.size()) - 1; i >= from; --i) {
        playEntry(i);
        if (control)
            control->advance();
        if (playbackHook()) {
            Unlocked open(m_mutex);
            playbackHook()(++played);
        }
    }
    if (undone > 0) {
        qCDebug(lcPhotos) << undone << "photo file move(s) since the last save undone";
        Unlocked open(m_mutex);
        syncFolderOrWarn(photoDir);
    }
    // Whatever the journal lacked (a line cut short, the journal emptied or
    // gone): nothing the database names goes with the folder.
    m_settled.putBack += putBackNamedLocked(db, aside);
    trashAsideFolderLocked();
    return true;
}

int PhotoFolder::putBackNamedLocked(const QString& databasePath, const QHash<QString, Kind>& asideKinds)
{
    if (kindOf(m_strAsideDir.chopped(1)) != Kind::Folder)
        return 0;
    // The files set aside, each by the name it had in the folder: "<ticket>_"
    // in front, or "new-<entry>_" for a new photo the recovery took out.
    // Where several had one name, the one set aside first.
    static const QRegularExpression stashed(QStringLiteral("^(new-)?(\\d+)_(.+)$"));
    struct Stash
    {
        QString file;
        bool isNew = true;
        qint64 number = 0;
    };
    QHash<QString, Stash> byName;
    PhotoFolderIndex aside;
    for (auto f = asideKinds.cbegin(); f != asideKinds.cend(); ++f) {
        const QString& file = f.key();
        if (f.value() != Kind::File)
            continue;
        const QRegularExpressionMatch m = stashed.match(file);
        if (!m.hasMatch() || !MemberPhotos::isPlainPhotoName(m.captured(3)))
            continue;
        const Stash candidate{file, m.capturedLength(1) > 0, m.captured(2).toLongLong()};
        const QString name = m.captured(3);
        auto it = byName.find(name);
        if (it == byName.end()) {
            byName.insert(name, candidate);
            aside.add(name);
        } else if (std::make_pair(candidate.isNew, candidate.number) < std::make_pair(it->isNew, it->number)) {
            *it = candidate;
        }
    }
    if (byName.isEmpty())
        return 0;
    const QString asideDir = m_strAsideDir;
    const QString photoDir = m_strPhotoDir;
    QStringList saved;
    {
        Unlocked open(m_mutex);
        saved = savedPhotoNames(databasePath);
    }
    int back = 0;
    for (const QString& named : qAsConst(saved)) {
        if (!MemberPhotos::isPlainPhotoName(named) || !m_pIndex->find(named).isEmpty())
            continue;
        const QString name = aside.find(named);
        if (name.isEmpty())
            continue;
        aside.remove(name);
        bool moved = false;
        {
            Unlocked open(m_mutex);
            moved = moveWithoutReplacing(asideDir + byName.value(name).file, photoDir + name, nullptr);
        }
        if (moved) {
            m_pIndex->add(name);
            ++back;
        }
    }
    if (back > 0) {
        qCWarning(lcPhotos) << back << "photo(s) the saved meeting names put back without the journal";
        Unlocked open(m_mutex);
        syncFolderOrWarn(photoDir);
    }
    return back;
}

void PhotoFolder::setAsideRecordLocked(const QString& record, const QString& why)
{
    // The folder set aside goes whole, with its journal and what it holds
    // (a link as the link itself): renamed, never emptied or followed.
    QString folder = m_strAsideDir;
    folder.chop(1);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QStringList bases;
    if (!g_strAppDir.isEmpty())
        bases << UnreadableDatabase::folder() + QStringLiteral("photos-aside-") + stamp;
    // Beside it, hidden, where the other folder is on another disk.
    bases << parentOf(m_strPhotoDir) + QStringLiteral(".kel-photos-set-aside-") + stamp;
    QString movedTo;
    for (const QString& base : qAsConst(bases)) {
        QDir().mkpath(QFileInfo(base).absolutePath());
        QString target = base;
        for (int n = 2; present(target); ++n)
            target = base + QLatin1Char('-') + QString::number(n);
        if (moveWithoutReplacing(folder, target, nullptr)) {
            movedTo = target;
            break;
        }
    }
    forgetHeldLocked(m_strAsideDir);
    qCWarning(lcPhotos).noquote() << record << "not played:" << why << "; moved to" << movedTo;
    m_settled.setAside = record;
    m_settled.why = why;
    m_settled.movedTo = movedTo;
}

void PhotoFolder::waitForRemovals()
{
    m_pRemover->waitIdle();
}
