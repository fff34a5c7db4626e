#include "meeting/RunRecordStore.h"

#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/ResultDigest.h"
#include "meeting/ResultRows.h"
#include "meeting/RunJournal.h"
#include "scene/CArrangeScene.h"
#include "scene/CDatabaseProject.h"
#include "scene/CommitGuard.h"
#include "scene/SceneNotices.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(lcRunJournal)

namespace {

const char* const kConnection = "RunRecordConnection";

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

} // namespace

namespace {
int s_nRetryMs = RunRecordStore::kRetryMs;
}

int RunRecordStore::retryMs()
{
    return s_nRetryMs;
}

void RunRecordStore::setRetryMs(int ms)
{
    s_nRetryMs = qMax(0, ms);
}

RunRecordStore& RunRecordStore::instance()
{
    static RunRecordStore* store = new RunRecordStore;
    return *store;
}

RunRecordStore::RunRecordStore()
    : QObject(nullptr)
{
    m_retry.setInterval(retryMs());
    connect(&m_retry, &QTimer::timeout, this, &RunRecordStore::retryPending);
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
    RunJournal::instance().runBegan(run);
}

void RunRecordStore::runStopped(RecordKind kind, const QString& time)
{
    if (g_strProjectDir.isEmpty())
        return;
    storeOrWait(kind, time);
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
    const QString journal = RunJournal::path();
    bool stored = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // A save in progress holds the file; waiting for it here would stop
        // the very event loop that lets it finish. The store is tried again.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        db.setDatabaseName(g_strProjectDir + QStringLiteral("project.db"));
        QSqlError failure;
        if (db.open()) {
            CommitGuard guard(db);
            QSqlQuery q(db);
            // The journal joins the transaction, so the run's row leaves it
            // exactly when the record is in the file.
            bool attached = false;
            if (QFile::exists(journal)) {
                q.prepare(QStringLiteral("ATTACH DATABASE ? AS runjournal"));
                q.addBindValue(journal);
                attached = q.exec();
                if (attached
                    && !(q.exec(QStringLiteral(
                             "SELECT 1 FROM runjournal.sqlite_master WHERE type = 'table' AND name = 'Runs'"))
                         && q.next())) {
                    q.finish();
                    q.exec(QStringLiteral("DETACH DATABASE runjournal"));
                    attached = false;
                }
                q.finish();
            }
            bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            if (ok) {
                ok = kind == RecordKind::Sign
                    ? (g_pSignResults && writeRecordsOfTime(q, g_pSignResults->records, time, tables))
                    : (g_pVoteResults && writeRecordsOfTime(q, g_pVoteResults->records, time, tables));
            }
            if (ok && attached) {
                q.prepare(QStringLiteral("DELETE FROM runjournal.Runs WHERE Kind = ? AND Time = ?"));
                q.addBindValue(kind == RecordKind::Sign ? 0 : 1);
                q.addBindValue(time);
                ok = q.exec();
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
            if (attached)
                q.exec(QStringLiteral("DETACH DATABASE runjournal"));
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
    return stored;
}

// The operator stops a run and sees the hall's figures; only this says they
// are in the file, which is what a power cut would leave.
void RunRecordStore::confirmStored(RecordKind kind, const QString& time)
{
    const QString file = QDir::toNativeSeparators(g_strProjectDir + QStringLiteral("project.db"));
    SceneNotices::tellOperator(kind == RecordKind::Sign
                                   ? tr("The sign-in started at %1 is stored in %2.").arg(time, file)
                                   : tr("The vote started at %1 is stored in %2.").arg(time, file));
}

void RunRecordStore::storeOrWait(RecordKind kind, const QString& time)
{
    QString error;
    bool busy = false;
    if (store(kind, time, &error, &busy)) {
        RunJournal::instance().runEnded(kind, time);
        confirmStored(kind, time);
        return;
    }
    qCWarning(lcRunJournal).noquote() << "result of" << time << "not stored yet:" << error;
    RunJournal::instance().markStopped(kind, time);
    const QPair<RecordKind, QString> run(kind, time);
    if (!m_pending.contains(run))
        m_pending.append(run);
    if (!m_retry.isActive())
        m_retry.start(retryMs());
    if (busy || m_reported.contains(run))
        return;
    m_reported.append(run);
    // The stop arrives from inside the host link's receive handling; the
    // message waits until that has returned.
    const QString text = tr("The result of the run started at %1 could not be written to %2: %3\n"
                            "It is kept in memory and in the run journal; writing it is tried again every "
                            "second, and saving the project stores it too.")
                             .arg(time, QDir::toNativeSeparators(g_strProjectDir + QStringLiteral("project.db")),
                                  error);
    QMetaObject::invokeMethod(
        this, [text] { reportError(tr("Result not stored"), text); }, Qt::QueuedConnection);
}

void RunRecordStore::retryPending()
{
    const QList<QPair<RecordKind, QString>> waiting = m_pending;
    for (const auto& run : waiting) {
        if (!store(run.first, run.second))
            continue;
        m_pending.removeAll(run);
        RunJournal::instance().runEnded(run.first, run.second);
        confirmStored(run.first, run.second);
        if (m_reported.removeAll(run) > 0)
            reportError(tr("Result stored"),
                        tr("The result of the run started at %1 is now written to %2.")
                            .arg(run.second,
                                 QDir::toNativeSeparators(g_strProjectDir + QStringLiteral("project.db"))));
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

void RunRecordStore::projectReplaced()
{
    m_pending.clear();
    m_reported.clear();
    m_retry.stop();
    RunJournal::instance().discard();
}

int RunRecordStore::recoverInterrupted()
{
    const QString file = RunJournal::path();
    // Rows of a run this session follows are not left over.
    if (file.isEmpty() || RunJournal::instance().isFollowing() || !QFile::exists(file))
        return 0;
    const QList<JournalRun> runs = RunJournal::readRuns(file);
    const QString interrupted = tr("(interrupted)");
    QStringList stillWaiting;
    for (const JournalRun& run : runs) {
        QString title = run.title;
        if (!run.stopped)
            title = title.isEmpty() ? interrupted : title + QLatin1Char(' ') + interrupted;
        if (run.kind == RecordKind::Sign) {
            if (!g_pSignResults)
                continue;
            auto* record = new CSignRecord(title, run.time, run.dueCount);
            CSignOpt::fillRecord(*record, run.sign);
            placeRecovered(g_pSignResults, record);
        } else {
            if (!g_pVoteResults)
                continue;
            auto* record = new CVoteRecord(title, run.time, run.mode, run.secret, run.dueCount);
            CVoteOpt::fillRecord(*record, run.vote);
            auto captionOf = [&](int key) { return run.captionSet[key - 1] ? run.captions[key - 1] : QString(); };
            record->keyName1 = captionOf(1);
            record->keyName2 = captionOf(2);
            record->keyName3 = captionOf(3);
            record->keyName4 = captionOf(4);
            record->keyName5 = captionOf(5);
            placeRecovered(g_pVoteResults, record);
        }
        QString error;
        if (!store(run.kind, run.time, &error)) {
            const QPair<RecordKind, QString> waiting(run.kind, run.time);
            if (!m_pending.contains(waiting))
                m_pending.append(waiting);
            stillWaiting.append(error);
        }
    }
    if (stillWaiting.isEmpty()) {
        RunJournal::removeFile(file);
    } else if (!m_retry.isActive()) {
        m_retry.start(retryMs());
    }
    if (runs.isEmpty())
        return 0;
    QString text = tr("The program ended while %n run(s) were open. What they had received was kept in the run "
                      "journal and is now in the results; a run cut short has \"%1\" after its title.",
                      nullptr, int(runs.size()))
                       .arg(interrupted);
    if (!stillWaiting.isEmpty())
        text += QLatin1String("\n\n")
            + tr("They could not be written to %1 yet (%2); writing is tried again every second, and saving "
                 "the project stores them too.")
                  .arg(QDir::toNativeSeparators(g_strProjectDir + QStringLiteral("project.db")),
                       stillWaiting.first());
    reportInformation(tr("Results recovered"), text);
    return int(runs.size());
}
