#include "meeting/RunJournal.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/RunJournalSql.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "scene/SceneErrors.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStorageInfo>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <climits>

Q_LOGGING_CATEGORY(lcRunJournal, "kel.meeting")

using namespace RunJournalSql;

namespace {

// Row numbers are never given twice within one file (AUTOINCREMENT): a
// stored record names the row it came from.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS Journal (Key TEXT PRIMARY KEY, Value);"
    "CREATE TABLE IF NOT EXISTS Runs (Id INTEGER PRIMARY KEY AUTOINCREMENT, Kind INTEGER, Time TEXT, Title TEXT, Mode INTEGER, "
    "Secret INTEGER, Due INTEGER, Stopped INTEGER, CountType INTEGER, CustomNum INTEGER, CheckinFirst INTEGER, "
    "Counted INTEGER, Key1 INTEGER, Key2 INTEGER, Key3 INTEGER, Key4 INTEGER, Key5 INTEGER, Caption1 TEXT, "
    "Caption2 TEXT, Caption3 TEXT, Caption4 TEXT, Caption5 TEXT, CaptionSet INTEGER, Seats BLOB, SignFlags BLOB);"
    "CREATE TABLE IF NOT EXISTS Reserve (Data BLOB);";

// A flag or a key for every seat id, one byte each: always kSeats bytes, so
// that a run's row keeps its size whatever arrives.

// SQLite's write-ahead log: its header, and the header of each page's frame.
constexpr qint64 kLogHeader = 32;
constexpr qint64 kLogFrameHeader = 24;
// The pages a journal's making and its run's row write, beyond the reserved
// blob: the tables with their indexes, the row's two seat lists.
constexpr qint64 kMakingPages = 12;

} // namespace

RunJournal& RunJournal::instance()
{
    // Like the other singletons it lives until the process ends; so does
    // its writer thread, which waits idle between runs.
    static RunJournal* journal = new RunJournal;
    return *journal;
}

RunJournal::RunJournal()
    : QObject(nullptr)
{
    m_timer.setInterval(kHandOffMs);
    connect(&m_timer, &QTimer::timeout, this, &RunJournal::tick);
    m_sinceHandOff.start();
    m_sinceRowTry.start();
}

QString RunJournal::path()
{
    if (g_strProjectDir.isEmpty())
        return QString();
    return g_strProjectDir + QStringLiteral("RunJournal");
}

QString RunJournal::asideFolder()
{
    return g_strAppDir + QStringLiteral("journals/");
}

void RunJournal::setProject(const QString& id, bool stored)
{
    m_strProjectId = id;
    m_bProjectIdStored = stored;
}

bool RunJournal::isFollowing() const
{
    return m_runs[0].open || m_runs[1].open;
}

void RunJournal::followTallies()
{
    if (g_pSignOpt && m_pSignTally != g_pSignOpt) {
        m_pSignTally = g_pSignOpt;
        connect(g_pSignOpt, &CSignOpt::si_seatChanged, this, &RunJournal::tallyChanged);
    }
    if (g_pVoteOpt && m_pVoteTally != g_pVoteOpt) {
        m_pVoteTally = g_pVoteOpt;
        connect(g_pVoteOpt, &CVoteOpt::si_seatChanged, this, &RunJournal::tallyChanged);
    }
}

void RunJournal::reportProblem(const QString& reason)
{
    qCWarning(lcRunJournal).noquote() << "run journal" << path() << "not written:" << reason;
    if (m_bReported)
        return;
    m_bReported = true;
    // The tallies call in from inside the host link's receive handling; the
    // message waits until that has returned.
    const QString text = tr("The run journal %1 cannot be written: %2\nThe run goes on, but what it receives is kept "
                            "in memory only: should the program end before the run's record is stored, the run is "
                            "lost. Writing the journal is tried again every second.")
                             .arg(QDir::toNativeSeparators(path()), reason);
    QMetaObject::invokeMethod(
        this, [text] { reportSceneError(tr("Run journal"), text); }, Qt::QueuedConnection);
}

void RunJournal::closeHandle()
{
    // A statement may still be open when the handle goes (a count read just
    // before): the connection is then closed once that statement is done,
    // where a plain close would leave it open and unreachable.
    if (m_pDb)
        sqlite3_close_v2(m_pDb);
    m_pDb = nullptr;
    m_strOpenPath.clear();
}

bool RunJournal::ensureOpen(QString* error)
{
    const QString file = path();
    if (file.isEmpty()) {
        *error = tr("There is no meeting project folder.");
        return false;
    }
    if (m_pDb && m_strOpenPath == file)
        return true;
    closeHandle();
    // A file already there holds runs of this meeting whose records wait to
    // be stored, or one the start could not take in; that one is moved
    // aside, never written into.
    if (QFileInfo::exists(file)) {
        const JournalContents there = read(file);
        const bool ours = there.damage.isEmpty() && !there.namesNoProject && there.projectId == m_strProjectId;
        if (!ours && !there.holdsNothing) {
            QString why;
            const QString moved = moveAside(file, QStringLiteral("earlier"), &why);
            if (moved.isEmpty()) {
                *error = tr("an earlier journal is in its place and cannot be moved (%1)").arg(why);
                return false;
            }
            SceneNotices::tellOperator(tr("An earlier run journal that is not this meeting's was moved to %1.")
                                           .arg(QDir::toNativeSeparators(moved)));
        } else if (!ours) {
            removeFile(file);
        }
    }
    const bool made = !QFileInfo::exists(file);
    sqlite3* db = nullptr;
    const QByteArray name = QFile::encodeName(file);
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr)
        != SQLITE_OK) {
        *error = errorOf(db);
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    m_pDb = db;
    m_strOpenPath = file;
    // Free pages stay in the file (no vacuum); every write goes to SQLite's
    // write-ahead log, which a checkpoint copies into pages the file has and
    // the next writes then overwrite from its start, kept at its size; and
    // nothing goes to a temporary file elsewhere. One sync a commit.
    bool ok = exec(db, "PRAGMA auto_vacuum = NONE", error) && exec(db, "PRAGMA temp_store = MEMORY", error);
    if (ok) {
        Statement mode(db, "PRAGMA journal_mode = WAL");
        ok = mode.step() == SQLITE_ROW && mode.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
        if (!ok)
            *error = errorOf(db);
    }
    if (ok) {
        const QByteArray checkpoint = "PRAGMA wal_autocheckpoint = " + QByteArray::number(kCheckpointPages);
        ok = exec(db, "PRAGMA synchronous = FULL", error) && exec(db, "PRAGMA journal_size_limit = -1", error)
            && exec(db, checkpoint.constData(), error);
    }
    if (ok)
        ok = exec(db, "BEGIN IMMEDIATE", error) && exec(db, kSchema, error);
    if (ok) {
        Statement row(db, "INSERT OR REPLACE INTO Journal (Key, Value) VALUES (?, ?)");
        const QList<QPair<QString, QString>> rows = {
            {QStringLiteral("Version"), QString::number(kVersion)},
            {QStringLiteral("Project"), m_strProjectId},
            {QStringLiteral("ProjectStored"), m_bProjectIdStored ? QStringLiteral("1") : QStringLiteral("0")}};
        for (const auto& [key, value] : rows) {
            row.reset();
            row.bind(1, key);
            row.bind(2, value);
            if (!row.run()) {
                *error = errorOf(db);
                ok = false;
                break;
            }
        }
        if (ok) {
            Statement instance(db, "INSERT OR IGNORE INTO Journal (Key, Value) VALUES ('Instance', ?)");
            instance.bind(1, QUuid::createUuid().toString(QUuid::WithoutBraces));
            ok = instance.run();
            if (!ok)
                *error = errorOf(db);
        }
    }
    if (ok)
        ok = exec(db, "COMMIT", error);
    if (!ok) {
        rollback(db);
        closeHandle();
        // A file made here that could not take its tables holds nothing; left
        // behind it would read as a damaged journal at the next start.
        if (made)
            removeFile(file);
    }
    return ok;
}

qint64 RunJournal::roomForRecord()
{
    // A record lists every member once, under its state or its key: each
    // name goes into a detail row of "project.db", and the pages it changes
    // into SQLite's rollback journal beside it. Beyond the names, the
    // result row, the digest rows and the notes of the store.
    qint64 bytes = kRecordBaseBytes;
    if (g_pMemberMgr) {
        for (const CMember* member : qAsConst(g_pMemberMgr->m_listMembers))
            bytes += 2 * (member->m_strName.toUtf8().size() + kRecordRowBytes);
    }
    return bytes;
}

bool RunJournal::hasReservation() const
{
    if (!m_pDb)
        return false;
    const qint64 pageSize = pragmaValue(m_pDb, "PRAGMA page_size");
    const qint64 freePages = pragmaValue(m_pDb, "PRAGMA freelist_count");
    return pageSize > 0 && freePages * pageSize >= kReservedBytes
        && QFileInfo(m_strOpenPath + QStringLiteral("-wal")).size() >= kReservedBytes;
}

qint64 RunJournal::roomStillNeeded() const
{
    qint64 pageSize = 4096;
    qint64 freeBytes = 0;
    qint64 logSize = 0;
    qint64 making = 0;
    if (m_pDb && m_strOpenPath == path()) {
        pageSize = qMax<qint64>(512, pragmaValue(m_pDb, "PRAGMA page_size"));
        freeBytes = qMax<qint64>(0, pragmaValue(m_pDb, "PRAGMA freelist_count")) * pageSize;
        logSize = QFileInfo(m_strOpenPath + QStringLiteral("-wal")).size();
    } else {
        // The file is made first: its tables, in the file and in the log.
        making = 2 * kMakingPages * (pageSize + kLogFrameHeader);
    }
    // The reserved blob fills overflow pages, each holding all but its
    // link; the log takes every page of it once, with a frame header each,
    // and the checkpoint the same pages again into the file.
    const qint64 blobPages = kReservedBytes / (pageSize - 4) + 2;
    const qint64 fileNeeds = qMax<qint64>(0, blobPages * pageSize - freeBytes);
    const qint64 logNeeds =
        qMax<qint64>(0, (blobPages + kMakingPages) * (pageSize + kLogFrameHeader) + kLogHeader - logSize);
    return making + fileNeeds + logNeeds;
}

bool RunJournal::roomForRun(QString* error) const
{
    if (m_pDb && m_strOpenPath == path() && hasReservation())
        return true;
    const QString folder = QFileInfo(path()).absolutePath();
    QStorageInfo disk(folder);
    disk.refresh();
    if (!disk.isValid() || !disk.isReady())
        return true; // nothing known: the writes themselves tell
    const qint64 journal = roomStillNeeded();
    const qint64 record = roomForRecord();
    const qint64 available = disk.bytesAvailable();
    if (available >= journal + record)
        return true;
    *error = tr("the disk holds %1 KiB free, less than the %2 KiB the run's journal needs beside the %3 KiB its "
                "record needs when it is stored; the journal takes none of it")
                 .arg(available / 1024)
                 .arg((journal + 1023) / 1024)
                 .arg((record + 1023) / 1024);
    return false;
}

void RunJournal::giveBackRoom()
{
    if (!m_pDb)
        return;
    // A file that holds no run was made or kept for this one: all of it
    // goes, its log and free pages with it.
    bool empty;
    {
        Statement q(m_pDb, "SELECT count(*) FROM Runs");
        empty = q.step() == SQLITE_ROW && q.integer(0) == 0;
    }
    if (!empty)
        return;
    const QString file = m_strOpenPath;
    closeHandle();
    removeFile(file);
}

bool RunJournal::reserve(QString* error)
{
    const QString log = m_strOpenPath + QStringLiteral("-wal");
    const qint64 pageSize = pragmaValue(m_pDb, "PRAGMA page_size");
    if (hasReservation())
        return true;
    // A blob of the reserved size is written (the log grows to hold it, the
    // checkpoint puts its pages into the file) and deleted: its pages stay
    // in the file, free for later writes, and the log keeps its size.
    const QByteArray insert = "INSERT INTO Reserve (Data) VALUES (zeroblob(" + QByteArray::number(kReservedBytes) + "))";
    bool ok = exec(m_pDb, "BEGIN IMMEDIATE", error) && exec(m_pDb, insert.constData(), error)
        && exec(m_pDb, "COMMIT", error);
    rollback(m_pDb);
    if (!exec(m_pDb, "DELETE FROM Reserve", ok ? error : nullptr))
        ok = false;
    if (ok)
        ok = exec(m_pDb, "PRAGMA wal_checkpoint(PASSIVE)", error);
    const qint64 freeAfter = pragmaValue(m_pDb, "PRAGMA freelist_count");
    if (ok && (freeAfter * pageSize < kReservedBytes || QFileInfo(log).size() < kReservedBytes)) {
        *error = tr("the room a run needs could not be taken on the disk");
        ok = false;
    }
    return ok;
}

bool RunJournal::writeRow(Followed& run, QString* error)
{
    // The room a run's row and later writes need is taken only where the
    // disk has it beside the room the run's record needs when it stops: a
    // journal that took that room would leave the record nowhere to go.
    if (!roomForRun(error))
        return false;
    if (!ensureOpen(error))
        return false;
    if (!reserve(error)) {
        // What a reservation cut short took stays free for the record.
        giveBackRoom();
        return false;
    }
    const JournalRun& r = run.begun;
    const SignTallyState sign = g_pSignOpt ? g_pSignOpt->state() : SignTallyState();
    const VoteTallyState vote = g_pVoteOpt ? g_pVoteOpt->state() : VoteTallyState();
    const bool isSign = r.kind == RecordKind::Sign;
    if (!exec(m_pDb, "BEGIN IMMEDIATE", error))
        return false;
    Statement q(m_pDb,
                "INSERT INTO Runs (Kind, Time, Title, Mode, Secret, Due, Stopped, CountType, CustomNum, CheckinFirst, "
                "Counted, Key1, Key2, Key3, Key4, Key5, Caption1, Caption2, Caption3, Caption4, Caption5, CaptionSet, "
                "Seats, SignFlags) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int captionSet = 0;
    for (int i = 0; i < 5; ++i)
        captionSet |= r.captionSet[i] ? (1 << i) : 0;
    q.bind(1, index(r.kind));
    q.bind(2, r.time);
    q.bind(3, r.title);
    q.bind(4, r.mode);
    q.bind(5, r.secret ? 1 : 0);
    q.bind(6, r.dueCount);
    q.bind(7, isSign ? sign.signType : vote.voteType);
    q.bind(8, isSign ? sign.customNum : vote.customNum);
    q.bind(9, !isSign && vote.checkinFirst ? 1 : 0);
    q.bind(10, isSign ? sign.signedCount : vote.votedCount);
    for (int i = 0; i < 5; ++i)
        q.bind(11 + i, isSign ? 0 : vote.keyCounts[i]);
    for (int i = 0; i < 5; ++i)
        q.bind(16 + i, r.captions[i]);
    q.bind(21, captionSet);
    q.bindBlob(22, isSign ? seatBytes(sign.signedFlags) : keyBytes(vote.seatKeys));
    q.bindBlob(23, seatBytes(isSign ? sign.signedFlags : vote.signedFlags));
    if (!q.run() || !exec(m_pDb, "COMMIT", error)) {
        if (error->isEmpty())
            *error = errorOf(m_pDb);
        rollback(m_pDb);
        return false;
    }
    run.rowId = sqlite3_last_insert_rowid(m_pDb);
    run.written = true;
    return true;
}

bool RunJournal::writeState(const Snapshot& state, QString* error)
{
    if (state.rows.isEmpty())
        return true;
    if (!m_pDb) {
        *error = tr("the journal is not open");
        return false;
    }
    if (!exec(m_pDb, "BEGIN IMMEDIATE", error))
        return false;
    Statement u(m_pDb,
                "UPDATE Runs SET CountType = ?, CustomNum = ?, CheckinFirst = ?, Counted = ?, Key1 = ?, Key2 = ?, "
                "Key3 = ?, Key4 = ?, Key5 = ?, Seats = ?, SignFlags = ?, Stopped = max(Stopped, ?) WHERE Id = ?");
    const QByteArray signFlags = seatBytes(state.sign.signedFlags);
    const QByteArray voteKeys = keyBytes(state.vote.seatKeys);
    const QByteArray voteSignFlags = seatBytes(state.vote.signedFlags);
    for (const Snapshot::Row& row : state.rows) {
        const bool isSign = row.kind == 0;
        u.reset();
        u.bind(1, isSign ? state.sign.signType : state.vote.voteType);
        u.bind(2, isSign ? state.sign.customNum : state.vote.customNum);
        u.bind(3, !isSign && state.vote.checkinFirst ? 1 : 0);
        u.bind(4, isSign ? state.sign.signedCount : state.vote.votedCount);
        for (int i = 0; i < 5; ++i)
            u.bind(5 + i, isSign ? 0 : state.vote.keyCounts[i]);
        u.bindBlob(10, isSign ? signFlags : voteKeys);
        u.bindBlob(11, isSign ? signFlags : voteSignFlags);
        u.bind(12, row.stop ? 1 : 0);
        u.bind(13, row.id);
        if (!u.run()) {
            *error = errorOf(m_pDb);
            rollback(m_pDb);
            return false;
        }
    }
    if (!exec(m_pDb, "COMMIT", error)) {
        rollback(m_pDb);
        return false;
    }
    return true;
}

std::unique_ptr<RunJournal::Snapshot> RunJournal::snapshot() const
{
    auto state = std::make_unique<Snapshot>();
    state->generation = m_nChanged;
    if (g_pSignOpt)
        state->sign = g_pSignOpt->state();
    if (g_pVoteOpt)
        state->vote = g_pVoteOpt->state();
    for (int k = 0; k < 2; ++k) {
        const Followed& run = m_runs[k];
        if (run.open && run.written && !run.stopped)
            state->rows.append({run.rowId, k, false});
    }
    return state;
}

bool RunJournal::runBegan(const JournalRun& run)
{
    const int k = index(run.kind);
    if (!isFollowing()) {
        m_bReported = false;
        m_bFailing = false;
    }
    followTallies();
    startWriter();
    Followed followed;
    followed.open = true;
    followed.begun = run;
    m_runs[k] = followed;
    QString error;
    bool ok;
    {
        std::lock_guard<std::mutex> handle(m_handleMutex);
        ok = writeRow(m_runs[k], &error);
    }
    m_sinceRowTry.restart();
    if (!ok) {
        m_bFailing = true;
        reportProblem(error);
    }
    if (!m_timer.isActive())
        m_timer.start();
    return ok;
}

bool RunJournal::markStopped(RecordKind kind, const QString& time)
{
    Followed& run = m_runs[index(kind)];
    if (!run.open || run.begun.time != time)
        return false;
    QString error;
    bool ok = true;
    {
        std::lock_guard<std::mutex> handle(m_handleMutex);
        if (!run.written)
            ok = writeRow(run, &error);
        if (ok) {
            // The final figures of every open run go in with the mark.
            std::unique_ptr<Snapshot> state = snapshot();
            for (Snapshot::Row& row : state->rows)
                row.stop = row.id == run.rowId;
            ok = writeState(*state, &error);
            if (ok) {
                m_nWritten = state->generation;
                m_nHanded = state->generation;
            }
        }
    }
    run.stopped = true;
    if (!ok) {
        m_bFailing = true;
        reportProblem(error);
    } else if (m_bFailing) {
        writtenAgain();
    }
    return ok;
}

void RunJournal::runEnded(RecordKind kind, const QString& time)
{
    Followed& run = m_runs[index(kind)];
    if (!run.open || run.begun.time != time)
        return;
    {
        std::lock_guard<std::mutex> handle(m_handleMutex);
        // Usually gone already, taken in the transaction that stored the record.
        if (run.written && m_pDb) {
            Statement q(m_pDb, "DELETE FROM Runs WHERE Id = ?");
            q.bind(1, run.rowId);
            q.run();
        }
    }
    run = Followed();
    closeIfIdle();
}

bool RunJournal::flush()
{
    if (!isFollowing())
        return true;
    retryUnwrittenRows();
    QString error;
    bool ok;
    {
        std::lock_guard<std::mutex> handle(m_handleMutex);
        const std::unique_ptr<Snapshot> state = snapshot();
        ok = writeState(*state, &error);
        if (ok) {
            m_nWritten = state->generation;
            m_nHanded = state->generation;
            // The file alone then holds it all: a copy of it needs nothing
            // from beside it.
            exec(m_pDb, "PRAGMA wal_checkpoint(PASSIVE)", nullptr);
        }
    }
    for (const Followed& run : m_runs) {
        if (run.open && !run.written)
            ok = false;
    }
    if (!error.isEmpty())
        writeFailed(error);
    else if (ok && m_bFailing)
        writtenAgain();
    return ok;
}

qint64 RunJournal::stoppedRowOf(RecordKind kind, const QString& time) const
{
    const Followed& run = m_runs[index(kind)];
    return run.open && run.written && run.stopped && run.begun.time == time ? run.rowId : 0;
}

QString RunJournal::instanceOf(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return QString();
    sqlite3* db = nullptr;
    QString instance;
    const QByteArray name = QFile::encodeName(file);
    // Read and write, as SQLite's log needs its index written.
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        Statement q(db, "SELECT Value FROM Journal WHERE Key = 'Instance'");
        if (q.step() == SQLITE_ROW)
            instance = q.text(0);
    }
    sqlite3_close_v2(db);
    return instance;
}

void RunJournal::deleteRows(const QString& instance, const QList<qint64>& rows)
{
    if (rows.isEmpty())
        return;
    const QString file = path();
    std::lock_guard<std::mutex> handle(m_handleMutex);
    sqlite3* db = m_pDb && m_strOpenPath == file ? m_pDb : nullptr;
    sqlite3* own = nullptr;
    if (!db) {
        const QByteArray name = QFile::encodeName(file);
        if (!QFileInfo(file).isFile() || sqlite3_open_v2(name.constData(), &own, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(own);
            return;
        }
        sqlite3_busy_timeout(own, 2000);
        db = own;
    }
    {
        // Rows are taken only from the file they were read from; a journal
        // written before files had an instance has no table to say it.
        Statement mine(db, "SELECT Value FROM Journal WHERE Key = 'Instance'");
        const bool same = mine.prepared() ? (mine.step() == SQLITE_ROW && !instance.isEmpty() && mine.text(0) == instance)
                                          : instance.isEmpty();
        if (same && exec(db, "BEGIN IMMEDIATE", nullptr)) {
            Statement q(db, "DELETE FROM Runs WHERE rowid = ?");
            bool ok = true;
            for (const qint64 row : rows) {
                q.reset();
                q.bind(1, row);
                ok = ok && q.run();
            }
            if (!ok || !exec(db, "COMMIT", nullptr))
                rollback(db);
        }
    }
    if (own)
        sqlite3_close_v2(own);
}

bool RunJournal::letGo(QString* movedTo, QString* error)
{
    movedTo->clear();
    {
        std::lock_guard<std::mutex> handle(m_handleMutex);
        const QString file = path();
        if (!file.isEmpty() && QFileInfo::exists(file)) {
            bool holds;
            if (m_pDb && m_strOpenPath == file) {
                Statement q(m_pDb, "SELECT count(*) FROM Runs");
                holds = !(q.step() == SQLITE_ROW && q.integer(0) == 0);
            } else {
                closeHandle();
                holds = !read(file).holdsNothing;
            }
            if (holds) {
                const bool wasOpen = m_pDb != nullptr;
                closeHandle();
                *movedTo = moveAside(file, QStringLiteral("replaced"), error);
                if (movedTo->isEmpty()) {
                    // Nothing changes: the runs are followed as before.
                    QString ignored;
                    if (wasOpen)
                        ensureOpen(&ignored);
                    return false;
                }
            } else {
                closeHandle();
                removeFile(file);
            }
        }
        closeHandle();
    }
    release();
    return true;
}

void RunJournal::release()
{
    m_timer.stop();
    m_runs[0] = Followed();
    m_runs[1] = Followed();
    {
        std::lock_guard<std::mutex> queue(m_queueMutex);
        m_pPending.reset();
    }
    std::lock_guard<std::mutex> handle(m_handleMutex);
    closeHandle();
    m_nHanded = m_nChanged;
    m_nWritten = m_nChanged;
    m_bReported = false;
    m_bFailing = false;
}

void RunJournal::closeIfIdle()
{
    if (isFollowing())
        return;
    m_timer.stop();
    {
        std::lock_guard<std::mutex> queue(m_queueMutex);
        m_pPending.reset();
    }
    std::lock_guard<std::mutex> handle(m_handleMutex);
    if (!m_pDb)
        return;
    // The file goes only when no row is left in it, such as the row of a
    // stopped run whose record could not be stored yet.
    Statement q(m_pDb, "SELECT count(*) FROM Runs");
    const bool empty = q.step() == SQLITE_ROW && q.integer(0) == 0;
    const QString file = m_strOpenPath;
    closeHandle();
    if (empty)
        removeFile(file);
}

void RunJournal::tallyChanged()
{
    if (!isFollowing())
        return;
    ++m_nChanged;
    // Reports may keep the event loop so busy that the timer comes late:
    // they hand the state over themselves then.
    if (m_sinceHandOff.elapsed() >= kHandOffMs)
        handOff();
}

void RunJournal::tick()
{
    retryUnwrittenRows();
    const int options[5] = {g_pSignOpt ? g_pSignOpt->signType() : 0, g_pSignOpt ? g_pSignOpt->customNum() : 0,
                            g_pVoteOpt ? g_pVoteOpt->voteType() : 0, g_pVoteOpt ? g_pVoteOpt->customNum() : 0,
                            g_pHost && g_pHost->m_bCheckinBeforeVote ? 1 : 0};
    if (!std::equal(options, options + 5, m_nOptions)) {
        std::copy(options, options + 5, m_nOptions);
        ++m_nChanged;
    }
    if (m_nChanged > m_nHanded) {
        if (m_sinceHandOff.elapsed() >= kHandOffMs)
            handOff();
        return;
    }
    // A write that failed is tried again.
    if (m_nWritten.load() < m_nChanged && m_sinceHandOff.elapsed() >= kRetryMs) {
        std::lock_guard<std::mutex> queue(m_queueMutex);
        if (m_pPending || m_bWriterBusy)
            return;
        m_nHanded = m_nWritten.load();
        ++m_nChanged;
    }
}

void RunJournal::retryUnwrittenRows()
{
    bool due = false;
    for (const Followed& run : m_runs)
        due = due || (run.open && !run.written);
    if (!due || m_sinceRowTry.elapsed() < kRetryMs)
        return;
    m_sinceRowTry.restart();
    QString error;
    bool ok = true;
    {
        std::lock_guard<std::mutex> handle(m_handleMutex);
        for (Followed& run : m_runs) {
            if (run.open && !run.written && !writeRow(run, &error))
                ok = false;
        }
    }
    if (!ok)
        writeFailed(error);
}

void RunJournal::handOff()
{
    m_sinceHandOff.restart();
    m_nHanded = m_nChanged;
    std::unique_ptr<Snapshot> state = snapshot();
    if (state->rows.isEmpty())
        return;
    {
        std::lock_guard<std::mutex> queue(m_queueMutex);
        m_pPending = std::move(state);
    }
    m_queueWake.notify_one();
}

void RunJournal::startWriter()
{
    if (!m_writer.joinable())
        m_writer = std::thread([this] { writerLoop(); });
}

void RunJournal::writerLoop()
{
    std::unique_lock<std::mutex> queue(m_queueMutex);
    for (;;) {
        m_queueWake.wait(queue, [this] { return m_pPending != nullptr; });
        std::unique_ptr<Snapshot> state = std::move(m_pPending);
        m_bWriterBusy = true;
        queue.unlock();
        QString error;
        bool wrote = false;
        {
            std::lock_guard<std::mutex> handle(m_handleMutex);
            // A newer state may have been written meanwhile (a stop, a flush).
            if (state->generation > m_nWritten.load()) {
                wrote = writeState(*state, &error);
                if (wrote)
                    m_nWritten = state->generation;
            }
        }
        if (!error.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, error] { writeFailed(error); }, Qt::QueuedConnection);
        else if (wrote)
            QMetaObject::invokeMethod(
                this, [this] { if (m_bFailing) writtenAgain(); }, Qt::QueuedConnection);
        queue.lock();
        m_bWriterBusy = false;
    }
}

void RunJournal::writeFailed(const QString& reason)
{
    if (!isFollowing())
        return;
    m_bFailing = true;
    reportProblem(reason);
}

void RunJournal::writtenAgain()
{
    m_bFailing = false;
    for (const Followed& run : m_runs) {
        if (run.open && !run.written)
            return;
    }
    SceneNotices::tellOperator(
        tr("The run journal %1 is written again: it holds what the open runs received.")
            .arg(QDir::toNativeSeparators(path())));
}
