#include "meeting/RunJournal.h"

#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

Q_LOGGING_CATEGORY(lcRunJournal, "kel.meeting")

namespace {

const char* const kConnection = "RunJournalConnection";
const char* const kReaderConnection = "RunJournalReader";

int index(RecordKind kind)
{
    return kind == RecordKind::Sign ? 0 : 1;
}

bool execAll(QSqlQuery& q, const QStringList& statements)
{
    for (const QString& sql : statements) {
        if (!q.exec(sql))
            return false;
    }
    return true;
}

const QStringList& schema()
{
    static const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS Runs (Kind INTEGER PRIMARY KEY, Time TEXT, Title TEXT, "
                       "Mode INTEGER, Secret INTEGER, Due INTEGER, Stopped INTEGER, CountType INTEGER, "
                       "CustomNum INTEGER, CheckinFirst INTEGER, Counted INTEGER, Key1 INTEGER, Key2 INTEGER, "
                       "Key3 INTEGER, Key4 INTEGER, Key5 INTEGER, Caption1 TEXT, Caption2 TEXT, Caption3 TEXT, "
                       "Caption4 TEXT, Caption5 TEXT, CaptionSet INTEGER)"),
        // Kind 0: the sign-in flags; kind 1: the vote keys. Seats at 0 have no row.
        QStringLiteral("CREATE TABLE IF NOT EXISTS Seats (Kind INTEGER, Seat INTEGER, Value INTEGER, "
                       "PRIMARY KEY (Kind, Seat))"),
    };
    return statements;
}

} // namespace

RunJournal& RunJournal::instance()
{
    // Like the other singletons it lives until the process ends.
    static RunJournal* journal = new RunJournal;
    return *journal;
}

RunJournal::RunJournal()
    : QObject(nullptr)
    , m_bReported(false)
{
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { flush(); });
}

QString RunJournal::path()
{
    if (g_strProjectDir.isEmpty())
        return QString();
    return g_strProjectDir + QStringLiteral("RunJournal");
}

bool RunJournal::isFollowing() const
{
    return m_runs[0].open || m_runs[1].open;
}

bool RunJournal::ensureOpen()
{
    const QString file = path();
    if (file.isEmpty())
        return false;
    const QString name = QString::fromLatin1(kConnection);
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (db.isOpen() && m_strPath == file)
        return true;
    db.close();
    db.setDatabaseName(file);
    if (!db.open()) {
        reportProblem(db.lastError().text());
        return false;
    }
    m_strPath = file;
    QSqlQuery q(db);
    if (!execAll(q, schema())) {
        reportProblem(q.lastError().text());
        return false;
    }
    return true;
}

void RunJournal::close()
{
    const QString name = QString::fromLatin1(kConnection);
    if (QSqlDatabase::contains(name))
        QSqlDatabase::database(name, false).close();
    m_strPath.clear();
}

void RunJournal::reportProblem(const QString& reason)
{
    qCWarning(lcRunJournal).noquote() << "run journal" << path() << "not written:" << reason;
    if (m_bReported)
        return;
    m_bReported = true;
    // The tallies call in from inside the host link's receive handling; the
    // message waits until that has returned.
    const QString text = tr("The run journal %1 cannot be written: %2\nThe run goes on; should the program end "
                            "before the run stops, what arrived since the journal's last write is lost.")
                             .arg(QDir::toNativeSeparators(path()), reason);
    QMetaObject::invokeMethod(
        this, [text] { reportError(tr("Run journal"), text); }, Qt::QueuedConnection);
}

void RunJournal::runBegan(const JournalRun& run)
{
    const int k = index(run.kind);
    const bool wasFollowing = isFollowing();
    m_runs[k].open = true;
    m_runs[k].stopped = false;
    m_runs[k].time = run.time;
    if (!wasFollowing)
        m_bReported = false;
    if (!ensureOpen())
        return;
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(kConnection), false);
    db.transaction();
    QSqlQuery q(db);
    bool ok = true;
    if (!wasFollowing) {
        // Seat rows of an earlier session describe no run that is followed now.
        ok = q.exec(QStringLiteral("DELETE FROM Seats"));
        m_writtenSign = SignTallyState();
        m_writtenVote = VoteTallyState();
    }
    if (ok) {
        int captionSet = 0;
        for (int i = 0; i < 5; ++i)
            captionSet |= run.captionSet[i] ? (1 << i) : 0;
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO Runs (Kind, Time, Title, Mode, Secret, Due, Stopped, "
                                 "Caption1, Caption2, Caption3, Caption4, Caption5, CaptionSet) "
                                 "VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(k);
        q.addBindValue(run.time);
        q.addBindValue(run.title);
        q.addBindValue(run.mode);
        q.addBindValue(run.secret ? 1 : 0);
        q.addBindValue(run.dueCount);
        for (int i = 0; i < 5; ++i)
            q.addBindValue(run.captions[i]);
        q.addBindValue(captionSet);
        ok = q.exec();
    }
    if (!ok) {
        reportProblem(q.lastError().text());
        db.rollback();
        return;
    }
    if (!db.commit()) {
        reportProblem(db.lastError().text());
        return;
    }
    // The figures the run begins with go in at once, the rest as they change.
    flush();
    if (!m_timer.isActive())
        m_timer.start();
}

bool RunJournal::flush()
{
    if (!isFollowing())
        return true;
    if (!ensureOpen())
        return false;
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(kConnection), false);
    if (!db.transaction()) {
        reportProblem(db.lastError().text());
        return false;
    }
    if (!writeChanges()) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        reportProblem(db.lastError().text());
        db.rollback();
        return false;
    }
    return true;
}

bool RunJournal::writeChanges()
{
    const SignTallyState sign = g_pSignOpt ? g_pSignOpt->state() : SignTallyState();
    const VoteTallyState vote = g_pVoteOpt ? g_pVoteOpt->state() : VoteTallyState();
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(kConnection), false);
    QSqlQuery put(db);
    QSqlQuery drop(db);
    put.prepare(QStringLiteral("INSERT OR REPLACE INTO Seats (Kind, Seat, Value) VALUES (?, ?, ?)"));
    drop.prepare(QStringLiteral("DELETE FROM Seats WHERE Kind = ? AND Seat = ?"));
    auto writeSeat = [&](int kind, int seat, int value) {
        QSqlQuery& q = value ? put : drop;
        q.addBindValue(kind);
        q.addBindValue(seat);
        if (value)
            q.addBindValue(value);
        if (q.exec())
            return true;
        reportProblem(q.lastError().text());
        return false;
    };
    for (int id = 0; id < 4000; ++id) {
        if (sign.signedFlags[id] != m_writtenSign.signedFlags[id] && !writeSeat(0, id, sign.signedFlags[id]))
            return false;
        if (vote.seatKeys[id] != m_writtenVote.seatKeys[id] && !writeSeat(1, id, vote.seatKeys[id]))
            return false;
    }
    QSqlQuery figures(db);
    figures.prepare(QStringLiteral("UPDATE Runs SET Counted = ?, CountType = ?, CustomNum = ?, CheckinFirst = ?, "
                                   "Key1 = ?, Key2 = ?, Key3 = ?, Key4 = ?, Key5 = ? WHERE Kind = ? AND Time = ?"));
    for (int k = 0; k < 2; ++k) {
        if (!m_runs[k].open)
            continue;
        if (k == 0) {
            figures.addBindValue(sign.signedCount);
            figures.addBindValue(sign.signType);
            figures.addBindValue(sign.customNum);
            figures.addBindValue(0);
            for (int i = 0; i < 5; ++i)
                figures.addBindValue(0);
        } else {
            figures.addBindValue(vote.votedCount);
            figures.addBindValue(vote.voteType);
            figures.addBindValue(vote.customNum);
            figures.addBindValue(vote.checkinFirst ? 1 : 0);
            for (int i = 0; i < 5; ++i)
                figures.addBindValue(vote.keyCounts[i]);
        }
        figures.addBindValue(k);
        figures.addBindValue(m_runs[k].time);
        if (!figures.exec()) {
            reportProblem(figures.lastError().text());
            return false;
        }
    }
    m_writtenSign = sign;
    m_writtenVote = vote;
    return true;
}

void RunJournal::markStopped(RecordKind kind, const QString& time)
{
    Followed& run = m_runs[index(kind)];
    if (!run.open || run.time != time)
        return;
    run.stopped = true;
    if (!ensureOpen())
        return;
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(kConnection), false);
    if (!db.transaction())
        return;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE Runs SET Stopped = 1 WHERE Kind = ? AND Time = ?"));
    q.addBindValue(index(kind));
    q.addBindValue(time);
    if (writeChanges() && q.exec() && db.commit())
        return;
    reportProblem(q.lastError().text());
    db.rollback();
}

void RunJournal::runEnded(RecordKind kind, const QString& time)
{
    Followed& run = m_runs[index(kind)];
    if (!run.open || run.time != time)
        return;
    run = Followed();
    // Usually gone already, taken in the transaction that stored the record.
    if (ensureOpen()) {
        QSqlQuery q(QSqlDatabase::database(QString::fromLatin1(kConnection), false));
        q.prepare(QStringLiteral("DELETE FROM Runs WHERE Kind = ? AND Time = ?"));
        q.addBindValue(index(kind));
        q.addBindValue(time);
        q.exec();
    }
    closeIfIdle();
}

void RunJournal::dropStoppedRuns()
{
    for (int k = 0; k < 2; ++k) {
        if (m_runs[k].open && m_runs[k].stopped)
            runEnded(k == 0 ? RecordKind::Sign : RecordKind::Vote, m_runs[k].time);
    }
}

void RunJournal::closeIfIdle()
{
    if (isFollowing())
        return;
    m_timer.stop();
    // The file goes only when no row is left in it, such as the row of a run
    // of an earlier session whose record could not be stored yet.
    bool empty = true;
    if (ensureOpen()) {
        QSqlQuery q(QSqlDatabase::database(QString::fromLatin1(kConnection), false));
        empty = q.exec(QStringLiteral("SELECT count(*) FROM Runs")) && q.next() && q.value(0).toInt() == 0;
    }
    const QString file = m_strPath;
    close();
    if (empty && !file.isEmpty())
        removeFile(file);
}

void RunJournal::discard()
{
    m_timer.stop();
    m_runs[0] = Followed();
    m_runs[1] = Followed();
    const QString file = m_strPath.isEmpty() ? path() : m_strPath;
    close();
    if (!file.isEmpty())
        removeFile(file);
}

void RunJournal::removeFile(const QString& file)
{
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-journal"));
}

QList<JournalRun> RunJournal::readRuns(const QString& file)
{
    QList<JournalRun> runs;
    if (file.isEmpty() || !QFile::exists(file))
        return runs;
    const QString name = QString::fromLatin1(kReaderConnection);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT Kind, Time, Title, Mode, Secret, Due, Stopped, CountType, CustomNum, "
                                      "CheckinFirst, Counted, Key1, Key2, Key3, Key4, Key5, Caption1, Caption2, "
                                      "Caption3, Caption4, Caption5, CaptionSet FROM Runs ORDER BY Kind"))) {
                while (q.next()) {
                    const int kind = q.value(0).toInt();
                    if (kind != 0 && kind != 1)
                        continue;
                    JournalRun run;
                    run.kind = kind == 0 ? RecordKind::Sign : RecordKind::Vote;
                    run.time = q.value(1).toString();
                    run.title = q.value(2).toString();
                    run.mode = q.value(3).toInt();
                    run.secret = q.value(4).toInt() != 0;
                    run.dueCount = q.value(5).toInt();
                    run.stopped = q.value(6).toInt() != 0;
                    run.sign.signType = run.vote.voteType = q.value(7).toInt();
                    run.sign.customNum = run.vote.customNum = q.value(8).toInt();
                    run.vote.checkinFirst = q.value(9).toInt() != 0;
                    run.sign.signedCount = run.vote.votedCount = q.value(10).toInt();
                    for (int i = 0; i < 5; ++i)
                        run.vote.keyCounts[i] = q.value(11 + i).toInt();
                    const int captionSet = q.value(21).toInt();
                    for (int i = 0; i < 5; ++i) {
                        run.captions[i] = q.value(16 + i).toString();
                        run.captionSet[i] = (captionSet & (1 << i)) != 0;
                    }
                    runs.append(run);
                }
            }
            if (!runs.isEmpty() && q.exec(QStringLiteral("SELECT Kind, Seat, Value FROM Seats"))) {
                while (q.next()) {
                    const int kind = q.value(0).toInt();
                    const int seat = q.value(1).toInt();
                    const int value = q.value(2).toInt();
                    if (seat < 1 || seat > 3999)
                        continue;
                    for (JournalRun& run : runs) {
                        if (kind == 0) {
                            run.sign.signedFlags[seat] = value ? 1 : 0;
                            run.vote.signedFlags[seat] = value ? 1 : 0;
                        } else if (kind == 1 && value >= 1 && value <= 5) {
                            run.vote.seatKeys[seat] = value;
                        }
                    }
                }
            }
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return runs;
}
