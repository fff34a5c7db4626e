#include "meeting/RunRecordStore.h"

#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/ResultDigest.h"
#include "meeting/ResultRows.h"
#include "meeting/RunJournal.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "scene/CArrangeScene.h"
#include "scene/CDatabaseProject.h"
#include "scene/CommitGuard.h"
#include "scene/SceneErrors.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcRunJournal)

namespace {

const char* const kConnection = "RunRecordConnection";
const char* const kIdConnection = "RunRecordProjectId";

// Tables of ours in "project.db", beside those a save rewrites: the
// project's id, and the results stored since the working meeting was last
// packed (a package open empties it, as its rows came from a package).
const char* const kIdentitySchema = "CREATE TABLE IF NOT EXISTS ProjectIdentity (PI_Id VCHAR)";
const char* const kNotPackedSchema = "CREATE TABLE IF NOT EXISTS ResultsNotPacked (RNP_Kind INTEGER, RNP_Time VCHAR)";
// The run journal's rows whose records are stored, by the journal file they
// are in: a row is taken out of the journal right after its store, and one
// the program's end left there is known by this.
const char* const kRunsStoredSchema = "CREATE TABLE IF NOT EXISTS RunsStored (RS_Journal VCHAR, RS_Row INTEGER)";

struct Tables
{
    QString result;
    QString detail;
    QString resultTime;
    QString detailTime;
};

Tables tablesOf(RecordKind kind)
{
    if (kind == RecordKind::Sign)
        return {QStringLiteral("CSignResult"), QStringLiteral("CSignDetail"), QStringLiteral("CSR_Time"),
                QStringLiteral("CSD_Time")};
    return {QStringLiteral("CVoteResult"), QStringLiteral("CVoteDetail"), QStringLiteral("CVR_Time"),
            QStringLiteral("CVD_Time")};
}

int kindIndex(RecordKind kind)
{
    return kind == RecordKind::Sign ? 0 : 1;
}

QString projectDb()
{
    return g_strProjectDir + QStringLiteral("project.db");
}

bool isBusy(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 5 || code == 6; // SQLITE_BUSY, SQLITE_LOCKED
}

template <class Record>
bool writeRecordsOfTime(QSqlQuery& q, const QList<Record*>& records, const QString& time, const Tables& t)
{
    const QStringList create = {CDatabaseProject::createTableSql(t.result),
                                CDatabaseProject::createTableSql(t.detail)};
    for (const QString& sql : create) {
        if (!q.exec(sql))
            return false;
    }
    for (const auto& [table, column] : {qMakePair(t.detail, t.detailTime), qMakePair(t.result, t.resultTime)}) {
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, column));
        q.addBindValue(time);
        if (!q.exec())
            return false;
    }
    qint64 rowId = ResultRows::firstFreeRowId(&q, {t.result, t.detail});
    for (const Record* r : records) {
        if (r->time == time && !r->saveNumbered(&q, &rowId))
            return false;
    }
    return ResultDigest::storeTime(&q, records, time);
}

bool isUnfilled(const CSignRecord* r)
{
    return r->signedCount == 0 && r->arrivedNames.isEmpty() && r->absentNames.isEmpty();
}

bool isUnfilled(const CVoteRecord* r)
{
    if (r->votedCount != 0)
        return false;
    for (int key = 0; key <= 5; ++key) {
        if (r->keyCount(key) != 0 || !r->namesOfKey(key)->isEmpty())
            return false;
    }
    return true;
}

// A run saved while it was open left its record unfilled under its start
// time; the recovered record takes its place rather than standing beside it.
template <class List, class Record>
void placeRecovered(List* list, Record* record)
{
    for (int i = int(list->records.size()) - 1; i >= 0; --i) {
        Record* old = list->records[i];
        if (old->time != record->time)
            continue;
        if (old != list->current && isUnfilled(old)) {
            list->records[i] = record;
            delete old;
            return;
        }
        break;
    }
    list->records.append(record);
}

// Runs one statement on "project.db" under a connection of its own.
// Nothing waits for a save holding the file: a busy file is a failure.
template <class Work>
bool withProjectDb(const QString& connection, int busyMs, Work work)
{
    if (g_strProjectDir.isEmpty())
        return false;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs));
        db.setDatabaseName(projectDb());
        if (db.open()) {
            QSqlQuery q(db);
            ok = work(q);
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool tableExists(QSqlQuery& q, const QString& table)
{
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(table);
    return q.exec() && q.next();
}

// Writes the id into a project that has none; true when it holds one now.
bool storeProjectId(const QString& id)
{
    return withProjectDb(QString::fromLatin1(kIdConnection), 0, [&id](QSqlQuery& q) {
        if (!q.exec(QString::fromLatin1(kIdentitySchema)))
            return false;
        q.prepare(QStringLiteral(
            "INSERT INTO ProjectIdentity (PI_Id) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM ProjectIdentity)"));
        q.addBindValue(id);
        return q.exec();
    });
}

int membersNow()
{
    return g_pMemberMgr ? int(g_pMemberMgr->m_listMembers.size()) : 0;
}

// The most a run's count may reach: the units due when it began, or what
// its counting options gave at its last write (an expected number raised
// during the run).
int countLimit(const JournalRun& run)
{
    int expected = 0;
    if (run.kind == RecordKind::Sign) {
        expected = run.sign.signType != 0 ? run.sign.customNum : membersNow();
    } else if (run.vote.voteType == 0) {
        expected = membersNow();
    } else if (run.vote.voteType == 1) {
        expected = int(std::count_if(run.vote.signedFlags.begin() + 1, run.vote.signedFlags.end(),
                                     [](quint8 f) { return f != 0; }));
    } else {
        expected = run.vote.customNum;
    }
    return qMax(run.dueCount, expected);
}

} // namespace

namespace {
int s_nRetryMs = RunRecordStore::kRetryMs;
int s_nWaitNoticeMs = RunRecordStore::kWaitNoticeMs;
}

int RunRecordStore::retryMs()
{
    return s_nRetryMs;
}

void RunRecordStore::setRetryMs(int ms)
{
    s_nRetryMs = qMax(0, ms);
    instance().m_retry.setInterval(s_nRetryMs);
}

int RunRecordStore::waitNoticeMs()
{
    return s_nWaitNoticeMs;
}

void RunRecordStore::setWaitNoticeMs(int ms)
{
    s_nWaitNoticeMs = qMax(0, ms);
}

RunRecordStore& RunRecordStore::instance()
{
    static RunRecordStore* store = new RunRecordStore;
    return *store;
}

RunRecordStore::RunRecordStore()
    : QObject(nullptr)
{
    // Precise: the first retry comes no earlier than its interval, so a
    // store still waiting then has waited that long.
    m_retry.setTimerType(Qt::PreciseTimer);
    m_retry.setInterval(retryMs());
    connect(&m_retry, &QTimer::timeout, this, &RunRecordStore::retryPending);
}

QString RunRecordStore::storedProjectId()
{
    if (g_strProjectDir.isEmpty() || !QFileInfo::exists(projectDb()))
        return QString();
    QString id;
    withProjectDb(QString::fromLatin1(kIdConnection), 200, [&id](QSqlQuery& q) {
        if (tableExists(q, QStringLiteral("ProjectIdentity")) && q.exec(QStringLiteral("SELECT PI_Id FROM ProjectIdentity"))
            && q.next())
            id = q.value(0).toString();
        return true;
    });
    return id;
}

QString RunRecordStore::describeRun(RecordKind kind, int mode, const QString& time)
{
    if (kind == RecordKind::Sign)
        return tr("the sign-in started at %1").arg(time);
    if (mode == 1)
        return tr("the election started at %1").arg(time);
    if (mode == 2)
        return tr("the rating started at %1").arg(time);
    return tr("the vote started at %1").arg(time);
}

QStringList RunRecordStore::checkFigures(const JournalRun& run)
{
    QStringList problems;
    if (!QDateTime::fromString(run.time, QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid())
        problems << tr("its start time \"%1\" is no time").arg(run.time);
    if (run.strayValues > 0)
        problems << tr("%n value(s) that no tally holds", nullptr, run.strayValues);
    if (!run.seatsRead)
        problems << tr("its seats could not be read");
    if (run.dueCount < 0)
        problems << tr("%1 due").arg(run.dueCount);
    const int limit = countLimit(run);
    if (run.kind == RecordKind::Sign) {
        const int flagged = int(std::count_if(run.sign.signedFlags.begin() + 1, run.sign.signedFlags.end(),
                                              [](quint8 f) { return f != 0; }));
        const int count = run.sign.signedCount;
        // A seat is counted once, when its first report arrives, and never
        // beyond the number expected.
        if (count < 0 || count > limit || count > flagged)
            problems << tr("%1 signed in of %2 due, with %3 seats reported").arg(count).arg(run.dueCount).arg(flagged);
        return problems;
    }
    if (run.mode < 0 || run.mode > 2)
        problems << tr("vote mode %1 is none the program knows").arg(run.mode);
    int onKey[5] = {0, 0, 0, 0, 0};
    int voted = 0;
    for (int id = 1; id < run.vote.seatKeys.size(); ++id) {
        const int key = run.vote.seatKeys[id];
        if (key >= 1 && key <= 5) {
            ++onKey[key - 1];
            ++voted;
        }
    }
    // A first key counts a voter; a changed key moves one seat between keys.
    const int count = run.vote.votedCount;
    if (count < 0 || count > limit || count != voted)
        problems << tr("%1 voted of %2 due, with %3 seats on a key").arg(count).arg(run.dueCount).arg(voted);
    for (int k = 0; k < 5; ++k) {
        if (run.vote.keyCounts[k] != onKey[k])
            problems << tr("key %1 counted %2 times, with %3 seats on it").arg(k + 1).arg(run.vote.keyCounts[k]).arg(onKey[k]);
    }
    return problems;
}

void RunRecordStore::runOpened(RecordKind kind)
{
    // Without a working folder there is no meeting project to keep runs in.
    if (g_strProjectDir.isEmpty())
        return;
    JournalRun run;
    run.kind = kind;
    if (kind == RecordKind::Sign) {
        const CSignRecord* r = g_pSignResults ? g_pSignResults->current : nullptr;
        if (!r)
            return;
        run.time = r->time;
        run.title = r->title;
        run.dueCount = r->dueCount;
    } else {
        const CVoteRecord* r = g_pVoteResults ? g_pVoteResults->current : nullptr;
        if (!r)
            return;
        run.time = r->time;
        run.title = r->title;
        run.mode = r->mode;
        run.secret = r->secret;
        run.dueCount = r->dueCount;
        // A record made from the journal takes its captions from the page
        // the run began on; the stop takes them from the result page then.
        CVoteOpt::keyCaptionsOf(g_pResultScene, run.captions, run.captionSet);
    }
    // The journal names the project it belongs to; a project that has no
    // id yet gets one now. Should a save hold the file, the id goes in with
    // the run's record.
    QString id = storedProjectId();
    bool stored = !id.isEmpty();
    if (!stored) {
        if (m_strProjectId.isEmpty())
            m_strProjectId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        id = m_strProjectId;
        stored = storeProjectId(id) && storedProjectId() == id;
    }
    m_strProjectId = id;
    RunJournal::instance().setProject(id, stored);
    RunJournal::instance().runBegan(run);
}

void RunRecordStore::runStopped(RecordKind kind, const QString& time)
{
    if (g_strProjectDir.isEmpty())
        return;
    // The final figures go into the journal first: should the store fail,
    // the journal holds the run until it succeeds.
    const bool held = RunJournal::instance().markStopped(kind, time);
    storeOrWait(kind, time, held);
}

void RunRecordStore::runNotCounted(RecordKind kind, const QString& timeOfRun, const QString& text)
{
    // The caller's time may be the record's own, which goes with it below.
    const QString time = timeOfRun;
    if (kind == RecordKind::Sign) {
        if (g_pSignResults)
            g_pSignResults->discardCurrent();
    } else if (g_pVoteResults) {
        g_pVoteResults->discardCurrent();
    }
    // Nothing of the run may come back from the journal at the next start.
    if (!g_strProjectDir.isEmpty())
        RunJournal::instance().runEnded(kind, time);
    SceneNotices::tellOperator(text);
    // The stop arrives from inside the host link's receive handling; the
    // message waits until that has returned.
    QMetaObject::invokeMethod(
        this, [text] { reportSceneError(tr("Run not counted"), text); }, Qt::QueuedConnection);
}

bool RunRecordStore::store(RecordKind kind, const QString& time, QString* error, bool* busy)
{
    if (busy)
        *busy = false;
    if (g_strProjectDir.isEmpty()) {
        if (error)
            *error = tr("There is no meeting project folder.");
        return false;
    }
    const Tables tables = tablesOf(kind);
    const QString name = QString::fromLatin1(kConnection);
    // The journal rows the record is made from: the stopped run the journal
    // follows, or runs a journal left behind.
    const QPair<int, QString> key(kindIndex(kind), time);
    QList<qint64> rows;
    if (const qint64 followed = RunJournal::instance().stoppedRowOf(kind, time))
        rows.append(followed);
    rows += m_recoveredRows.value(key);
    const QString instance = rows.isEmpty() ? QString() : RunJournal::instanceOf(RunJournal::path());
    if (!m_recoveredRows.value(key).isEmpty() && instance != m_strRecoveredInstance) {
        // Not the file the runs came from: its rows are not theirs.
        for (const qint64 row : m_recoveredRows.value(key))
            rows.removeAll(row);
    }
    bool stored = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // A save in progress holds the file; waiting for it here would stop
        // the very event loop that lets it finish. The store is tried again.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        db.setDatabaseName(projectDb());
        QSqlError failure;
        if (db.open()) {
            CommitGuard guard(db);
            QSqlQuery q(db);
            bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            if (ok) {
                ok = kind == RecordKind::Sign
                    ? (g_pSignResults && writeRecordsOfTime(q, g_pSignResults->records, time, tables))
                    : (g_pVoteResults && writeRecordsOfTime(q, g_pVoteResults->records, time, tables));
            }
            // Until the working meeting is packed, the record is in no package.
            if (ok) {
                ok = q.exec(QString::fromLatin1(kNotPackedSchema));
                q.prepare(QStringLiteral("DELETE FROM ResultsNotPacked WHERE RNP_Kind = ? AND RNP_Time = ?"));
                q.addBindValue(kindIndex(kind));
                q.addBindValue(time);
                ok = ok && q.exec();
                q.prepare(QStringLiteral("INSERT INTO ResultsNotPacked (RNP_Kind, RNP_Time) VALUES (?, ?)"));
                q.addBindValue(kindIndex(kind));
                q.addBindValue(time);
                ok = ok && q.exec();
            }
            if (ok && !m_strProjectId.isEmpty()) {
                ok = q.exec(QString::fromLatin1(kIdentitySchema));
                q.prepare(QStringLiteral(
                    "INSERT INTO ProjectIdentity (PI_Id) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM ProjectIdentity)"));
                q.addBindValue(m_strProjectId);
                ok = ok && q.exec();
            }
            // Which journal rows are stored now: should the program end
            // before they leave the journal, the next start finds them here.
            if (ok && !instance.isEmpty() && !rows.isEmpty()) {
                ok = q.exec(QString::fromLatin1(kRunsStoredSchema));
                q.prepare(QStringLiteral("DELETE FROM RunsStored WHERE RS_Journal <> ?"));
                q.addBindValue(instance);
                ok = ok && q.exec();
                for (const qint64 row : qAsConst(rows)) {
                    q.prepare(QStringLiteral("INSERT INTO RunsStored (RS_Journal, RS_Row) VALUES (?, ?)"));
                    q.addBindValue(instance);
                    q.addBindValue(row);
                    ok = ok && q.exec();
                }
            }
            if (!ok)
                failure = q.lastError();
            q.finish();
            if (ok && !guard.commitNow(db)) {
                failure = db.lastError();
                ok = false;
            }
            // SQLite may have ended the transaction by itself already.
            if (!ok && guard.inTransaction())
                q.exec(QStringLiteral("ROLLBACK"));
            stored = ok;
        } else {
            failure = db.lastError();
        }
        if (!stored) {
            if (busy)
                *busy = isBusy(failure);
            if (error)
                *error = failure.text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (stored) {
        RunJournal::instance().deleteRows(instance, rows);
        m_recoveredRows.remove(key);
    }
    return stored;
}

// The operator stops a run and sees the hall's figures; only this says they
// are in the file, which is what a power cut would leave.
void RunRecordStore::confirmStored(RecordKind kind, const QString& time)
{
    const QString file = QDir::toNativeSeparators(projectDb());
    SceneNotices::tellOperator(kind == RecordKind::Sign
                                   ? tr("The sign-in started at %1 is stored in %2.").arg(time, file)
                                   : tr("The vote started at %1 is stored in %2.").arg(time, file));
}

void RunRecordStore::storeOrWait(RecordKind kind, const QString& time, bool held)
{
    QString error;
    bool busy = false;
    if (store(kind, time, &error, &busy)) {
        RunJournal::instance().runEnded(kind, time);
        confirmStored(kind, time);
        return;
    }
    qCWarning(lcRunJournal).noquote() << "result of" << time << "not stored yet:" << error;
    Pending& run = wait(kind, time, held);
    if (busy)
        return; // told in the status line should it last
    run.reported = true;
    const QString file = QDir::toNativeSeparators(projectDb());
    // The stop arrives from inside the host link's receive handling; the
    // message waits until that has returned.
    const QString text = held
        ? tr("The result of the run started at %1 could not be written to %2: %3\n"
             "It is kept in memory and in the run journal; writing it is tried again every second, and saving the "
             "project stores it too.")
              .arg(time, file, error)
        : tr("The result of the run started at %1 could not be written to %2: %3\n"
             "It is kept in memory only, since the run journal could not be written either: should the program end "
             "before the result is stored, it is lost. Writing it is tried again every second, and saving the "
             "project stores it too.")
              .arg(time, file, error);
    QMetaObject::invokeMethod(
        this, [text] { reportSceneError(tr("Result not stored"), text); }, Qt::QueuedConnection);
}

RunRecordStore::Pending& RunRecordStore::wait(RecordKind kind, const QString& time, bool held)
{
    if (!m_retry.isActive())
        m_retry.start(retryMs());
    for (Pending& run : m_pending) {
        if (run.kind == kind && run.time == time) {
            run.held = held;
            return run;
        }
    }
    Pending run;
    run.kind = kind;
    run.time = time;
    run.held = held;
    run.since.start();
    m_pending.append(run);
    return m_pending.last();
}

void RunRecordStore::tellWaiting(const Pending& run, const QString& error, bool busy)
{
    const QString file = QDir::toNativeSeparators(projectDb());
    QString text;
    if (busy)
        text = run.held ? tr("The result of the run started at %1 waits for %2, which a save or another program "
                             "holds; it is kept in memory and in the run journal until it is stored.")
                              .arg(run.time, file)
                        : tr("The result of the run started at %1 waits for %2, which a save or another program "
                             "holds; it is kept in memory only until it is stored.")
                              .arg(run.time, file);
    else
        text = run.held ? tr("The result of the run started at %1 is not stored in %2 yet (%3); it is kept in memory "
                             "and in the run journal, and storing it is tried again every second.")
                              .arg(run.time, file, error)
                        : tr("The result of the run started at %1 is not stored in %2 yet (%3); it is kept in memory "
                             "only, and storing it is tried again every second.")
                              .arg(run.time, file, error);
    SceneNotices::tellOperator(text);
}

void RunRecordStore::retryPending()
{
    const QList<Pending> waiting = m_pending;
    for (const Pending& run : waiting) {
        QString error;
        bool busy = false;
        if (!store(run.kind, run.time, &error, &busy)) {
            if (run.since.elapsed() >= waitNoticeMs())
                tellWaiting(run, error, busy);
            continue;
        }
        m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                       [&run](const Pending& p) { return p.kind == run.kind && p.time == run.time; }),
                        m_pending.end());
        RunJournal::instance().runEnded(run.kind, run.time);
        confirmStored(run.kind, run.time);
        if (run.reported)
            reportSceneError(tr("Result stored"),
                        tr("The result of the run started at %1 is now written to %2.")
                            .arg(run.time, QDir::toNativeSeparators(projectDb())));
    }
    if (m_pending.isEmpty())
        m_retry.stop();
}

void RunRecordStore::projectSaved()
{
    // A stop that came while the save ran may have found it holding the
    // file after it had written the results; storing again settles that.
    if (!m_pending.isEmpty())
        retryPending();
}

void RunRecordStore::projectPacked()
{
    withProjectDb(QString::fromLatin1(kIdConnection), 200, [](QSqlQuery& q) {
        // A file without notes is left as it is.
        if (!tableExists(q, QStringLiteral("ResultsNotPacked"))
            || !(q.exec(QStringLiteral("SELECT 1 FROM ResultsNotPacked LIMIT 1")) && q.next()))
            return true;
        q.finish();
        return q.exec(QStringLiteral("DELETE FROM ResultsNotPacked"));
    });
}

bool RunRecordStore::projectReplaced()
{
    QString moved;
    QString error;
    if (!RunJournal::instance().letGo(&moved, &error)) {
        reportSceneError(tr("Run journal"),
                    tr("The run journal %1 holds runs of the working meeting and could not be moved to %2 (%3); "
                       "nothing was opened.")
                        .arg(QDir::toNativeSeparators(RunJournal::path()),
                             QDir::toNativeSeparators(RunJournal::asideFolder()), error));
        return false;
    }
    m_strJournalAside = moved;
    m_recoveredRows.clear();
    m_strRecoveredInstance.clear();
    m_pending.clear();
    m_retry.stop();
    m_strProjectId.clear();
    return true;
}

void RunRecordStore::packageOpened(bool opened)
{
    const QString aside = m_strJournalAside;
    m_strJournalAside.clear();
    if (!opened) {
        // The old meeting comes back from its files, and its journal with it.
        if (!aside.isEmpty() && !QFileInfo::exists(RunJournal::path())) {
            QFile::rename(aside, RunJournal::path());
            for (const char* suffix : {"-wal", "-shm", "-journal"}) {
                if (QFileInfo::exists(aside + QLatin1String(suffix)))
                    QFile::rename(aside + QLatin1String(suffix), RunJournal::path() + QLatin1String(suffix));
            }
        }
        return;
    }
    // Its notes came from whoever packed it.
    projectPacked();
    if (!aside.isEmpty())
        SceneNotices::tellOperator(tr("The run journal of the meeting that was replaced was moved to %1.")
                                       .arg(QDir::toNativeSeparators(aside)));
}

QList<RunRecordStore::NotPacked> RunRecordStore::recordsNotPacked() const
{
    QSet<QPair<int, QString>> noted;
    if (!g_strProjectDir.isEmpty() && QFileInfo::exists(projectDb())) {
        withProjectDb(QString::fromLatin1(kIdConnection), 200, [&noted](QSqlQuery& q) {
            if (tableExists(q, QStringLiteral("ResultsNotPacked"))
                && q.exec(QStringLiteral("SELECT RNP_Kind, RNP_Time FROM ResultsNotPacked"))) {
                while (q.next())
                    noted.insert({q.value(0).toInt(), q.value(1).toString()});
            }
            return true;
        });
    }
    auto waiting = [this](RecordKind kind, const QString& time) {
        return std::any_of(m_pending.begin(), m_pending.end(),
                           [&](const Pending& p) { return p.kind == kind && p.time == time; });
    };
    QList<NotPacked> list;
    if (g_pSignResults) {
        for (const CSignRecord* r : qAsConst(g_pSignResults->records)) {
            NotPacked n;
            n.kind = RecordKind::Sign;
            n.time = r->time;
            n.title = r->title;
            n.running = r == g_pSignResults->current;
            n.waiting = waiting(n.kind, r->time);
            n.interrupted = r->interrupted;
            n.failedCheck = r->failedCheck;
            if (n.running || n.waiting || noted.contains({0, r->time}))
                list.append(n);
        }
    }
    if (g_pVoteResults) {
        for (const CVoteRecord* r : qAsConst(g_pVoteResults->records)) {
            NotPacked n;
            n.kind = RecordKind::Vote;
            n.mode = r->mode;
            n.time = r->time;
            n.title = r->title;
            n.running = r == g_pVoteResults->current;
            n.waiting = waiting(n.kind, r->time);
            n.interrupted = r->interrupted;
            n.failedCheck = r->failedCheck;
            if (n.running || n.waiting || noted.contains({1, r->time}))
                list.append(n);
        }
    }
    return list;
}

int RunRecordStore::recoverInterrupted()
{
    const QString file = RunJournal::path();
    m_strProjectId = storedProjectId();
    // Rows of a run this session follows are not left over.
    if (file.isEmpty() || RunJournal::instance().isFollowing() || !QFileInfo::exists(file))
        return 0;
    JournalContents journal = RunJournal::read(file);
    // Rows whose records were stored just before the program ended: their
    // store noted them in the project.
    if (!journal.instance.isEmpty() && !journal.runs.isEmpty()) {
        QSet<qint64> storedRows;
        withProjectDb(QString::fromLatin1(kIdConnection), 200, [&](QSqlQuery& q) {
            if (!tableExists(q, QStringLiteral("RunsStored")))
                return true;
            q.prepare(QStringLiteral("SELECT RS_Row FROM RunsStored WHERE RS_Journal = ?"));
            q.addBindValue(journal.instance);
            if (q.exec()) {
                while (q.next())
                    storedRows.insert(q.value(0).toLongLong());
            }
            return true;
        });
        QList<qint64> gone;
        for (int i = int(journal.runs.size()) - 1; i >= 0; --i) {
            if (storedRows.contains(journal.runs[i].rowId)) {
                gone.append(journal.runs[i].rowId);
                journal.runs.removeAt(i);
            }
        }
        if (journal.damage.isEmpty())
            RunJournal::instance().deleteRows(journal.instance, gone);
        if (journal.runs.isEmpty() && journal.damage.isEmpty())
            journal.holdsNothing = true;
    }
    if (journal.holdsNothing) {
        RunJournal::removeFile(file);
        return 0;
    }
    const QString shownFile = QDir::toNativeSeparators(file);
    const QString shownDb = QDir::toNativeSeparators(projectDb());

    // Another project's journal is never taken in. One written before
    // journals named their project belongs to a project that has no id yet;
    // one whose id could not be stored in the project names it all the same.
    bool belongs;
    if (journal.namesNoProject)
        belongs = m_strProjectId.isEmpty();
    else if (journal.projectId.isEmpty())
        belongs = !journal.damage.isEmpty(); // its name could not be read: kept, marked below
    else
        belongs = journal.projectId == m_strProjectId || (m_strProjectId.isEmpty() && !journal.projectIdStored);
    if (belongs && m_strProjectId.isEmpty() && !journal.projectId.isEmpty())
        m_strProjectId = journal.projectId; // stored with the records below
    if (!belongs) {
        QString why;
        const QString moved = RunJournal::moveAside(file, QStringLiteral("other-project"), &why);
        reportSceneError(tr("Run journal set aside"),
                    moved.isEmpty()
                        ? tr("The run journal %1 belongs to another meeting project, not to the one in %2; its runs "
                             "were not taken into this meeting's results. It could not be moved aside (%3): move it "
                             "away by hand before the next run.")
                              .arg(shownFile, shownDb, why)
                        : tr("The run journal %1 belongs to another meeting project, not to the one in %2; its runs "
                             "were not taken into this meeting's results. It was moved to %3; nothing was deleted.")
                              .arg(shownFile, shownDb, QDir::toNativeSeparators(moved)));
        return 0;
    }

    // A damaged journal goes aside before anything is taken from it: the
    // stores below must not write into it, and nothing of it is lost.
    QString damagedAt;
    if (!journal.damage.isEmpty()) {
        QString why;
        damagedAt = RunJournal::moveAside(file, QStringLiteral("damaged"), &why);
        if (damagedAt.isEmpty()) {
            reportSceneError(tr("Run journal set aside"),
                        tr("The run journal %1 could not be read whole (%2), and it could not be moved aside (%3). "
                           "Nothing was taken from it; move it away by hand before the next run.")
                            .arg(shownFile, journal.damage, why));
            return 0;
        }
    }

    QStringList lines;
    QStringList stillWaiting;
    bool anyFailed = false;
    for (const JournalRun& run : journal.runs) {
        QStringList problems = checkFigures(run);
        if (!journal.namesNoProject && journal.projectId.isEmpty())
            problems << tr("the meeting project it belongs to could not be read");
        const bool failed = !problems.isEmpty();
        anyFailed = anyFailed || failed;
        if (run.kind == RecordKind::Sign) {
            if (!g_pSignResults)
                continue;
            auto* record = new CSignRecord(run.title, run.time, run.dueCount);
            CSignOpt::fillRecord(*record, run.sign);
            record->interrupted = !run.stopped;
            record->failedCheck = failed;
            placeRecovered(g_pSignResults, record);
        } else {
            if (!g_pVoteResults)
                continue;
            auto* record = new CVoteRecord(run.title, run.time, run.mode, run.secret, run.dueCount);
            CVoteOpt::fillRecord(*record, run.vote);
            auto captionOf = [&](int key) { return run.captionSet[key - 1] ? run.captions[key - 1] : QString(); };
            record->keyName1 = captionOf(1);
            record->keyName2 = captionOf(2);
            record->keyName3 = captionOf(3);
            record->keyName4 = captionOf(4);
            record->keyName5 = captionOf(5);
            record->interrupted = !run.stopped;
            record->failedCheck = failed;
            placeRecovered(g_pVoteResults, record);
        }
        // Its row leaves the journal with the store (not from a journal
        // moved aside).
        if (damagedAt.isEmpty()) {
            m_strRecoveredInstance = journal.instance;
            m_recoveredRows[qMakePair(kindIndex(run.kind), run.time)].append(run.rowId);
        }
        QString line = QStringLiteral("- ") + describeRun(run.kind, run.mode, run.time);
        if (!run.stopped)
            line += tr(", cut short before its stop (marked as interrupted)");
        if (failed)
            line += tr(", whose figures fail the check (%1): kept, marked as failing it")
                        .arg(problems.join(QLatin1String("; ")));
        lines << line;
        QString error;
        if (!store(run.kind, run.time, &error)) {
            // The journal keeps the run until the store succeeds, unless
            // it was moved aside.
            wait(run.kind, run.time, damagedAt.isEmpty());
            stillWaiting.append(error);
        }
    }
    // The file goes once every run it held is stored.
    if (damagedAt.isEmpty() && stillWaiting.isEmpty() && RunJournal::read(file).holdsNothing)
        RunJournal::removeFile(file);

    QString text;
    if (!journal.runs.isEmpty())
        text = tr("The run journal held %n run(s) whose result was not stored yet; what it held is now in the "
                  "results:",
                  nullptr, int(journal.runs.size()))
            + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    if (!stillWaiting.isEmpty())
        text += QLatin1String("\n\n")
            + tr("They could not be written to %1 yet (%2); writing is tried again every second, and saving "
                 "the project stores them too.")
                  .arg(shownDb, stillWaiting.first());
    if (!damagedAt.isEmpty()) {
        if (!text.isEmpty())
            text += QLatin1String("\n\n");
        text += tr("The run journal %1 could not be read whole (%2). It was moved to %3; nothing was deleted.")
                    .arg(shownFile, journal.damage, QDir::toNativeSeparators(damagedAt));
        if (!journal.unread.isEmpty())
            text += QLatin1Char('\n') + tr("Not recovered: %1.").arg(journal.unread.join(QLatin1String("; ")));
    }
    // A clean recovery is news; a journal that failed its reading, figures
    // that fail their check or a store that waits are problems.
    if (damagedAt.isEmpty() && !anyFailed && stillWaiting.isEmpty())
        reportSceneInformation(tr("Results recovered"), text);
    else
        reportSceneError(tr("Results recovered"), text);
    return int(journal.runs.size());
}
