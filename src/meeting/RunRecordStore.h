#ifndef KEL_MEETING_RUNRECORDSTORE_H
#define KEL_MEETING_RUNRECORDSTORE_H

#include "meeting/TallyState.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPair>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

struct JournalRun;

// Keeps the results of runs on disk as they happen, so that a crash or a
// power cut loses none of them, while the package file changes only when
// the operator saves.
//
// When a run stops, its record goes into the meeting project's working
// database ("project.db") at once, in one transaction, in the rows a save
// writes: the rows of that time text are replaced by the records in memory
// that carry it, so the record of a run saved while it was open is not
// written twice, and the next save, which rewrites every table, writes
// nothing twice either. The same transaction notes which run journal rows
// the record came from (they leave the journal right after) and that the
// record is in no package yet. A store that
// cannot happen now (a save holds the file, the disk is full) is tried again
// until it succeeds or the project is saved; the status line says so while
// it waits.
//
// The meeting project carries an id of its own in "project.db" (so in its
// packages too); the run journal names it, and a journal of another project
// is never taken into this one's results.
class RunRecordStore : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRetryMs = 1000;
    // The retry interval in use: kRetryMs unless a test shortened it.
    static int retryMs();
    static void setRetryMs(int ms);
    // A store still waiting after this long is told in the status line, and
    // again at every retry until it is done.
    static constexpr int kWaitNoticeMs = 1000;
    static int waitNoticeMs();
    static void setWaitNoticeMs(int ms);

    static RunRecordStore& instance();

    // The tally just opened the current record of the kind.
    void runOpened(RecordKind kind);
    // The tally just finished the record with that time text.
    void runStopped(RecordKind kind, const QString& time);
    // The open run of the kind counted none of the seats the host reported:
    // its record goes, with its row in the run journal, so that no result
    // of zeros stands for it, and the operator is told why (text).
    void runNotCounted(RecordKind kind, const QString& time, const QString& text);

    // Turns the runs a journal left behind (the program ended during them,
    // or before their records were stored) into records, stores them, and
    // tells the operator; a damaged journal or another project's is moved
    // aside and reported. Returns how many records came back.
    int recoverInterrupted();

    // The whole project was written: nothing waits any more.
    void projectSaved();
    // The working meeting was packed into a package: every result in it is
    // in one now.
    void projectPacked();
    // Another project is about to take the working folder: waiting stores
    // and the journal belong to the old one. A journal holding runs is moved
    // aside, never deleted; false (reported) when it could not be moved, and
    // the open must not go on.
    bool projectReplaced();
    // The package was opened (or not: the old meeting comes back, and so
    // does its journal).
    void packageOpened(bool opened);

    // A result of the working meeting that no package holds yet.
    struct NotPacked
    {
        RecordKind kind = RecordKind::Sign;
        int mode = 0;
        QString time;
        QString title;
        // Its run is still open.
        bool running = false;
        // Its store into "project.db" still waits.
        bool waiting = false;
        bool interrupted = false;
        bool failedCheck = false;
    };
    QList<NotPacked> recordsNotPacked() const;

    // Writes every record of the kind with that time text into "project.db"
    // in one transaction, replacing the rows stored under it, and takes the
    // run's rows out of the journal. False when nothing was stored; busy is set
    // when another connection held the file.
    bool store(RecordKind kind, const QString& time, QString* error = nullptr, bool* busy = nullptr);

    int pendingCount() const { return int(m_pending.size()); }
    // The timer that tries the waiting stores again.
    const QTimer* retryTimer() const { return &m_retry; }

    // The id of the meeting project in the working folder; empty when it has
    // none yet.
    static QString storedProjectId();
    // "the sign-in started at …", "the vote started at …" and so on.
    static QString describeRun(RecordKind kind, int mode, const QString& time);
    // What is wrong with a run's figures as a journal gave them: counts
    // below zero, above the units due or other than its seats show.
    static QStringList checkFigures(const JournalRun& run);

private:
    RunRecordStore();
    struct Pending
    {
        RecordKind kind = RecordKind::Sign;
        QString time;
        QElapsedTimer since;
        // The run journal holds the run's final figures.
        bool held = false;
        bool reported = false;
    };

    void confirmStored(RecordKind kind, const QString& time);
    void storeOrWait(RecordKind kind, const QString& time, bool held);
    // The run waits to be stored; tried again every retry.
    Pending& wait(RecordKind kind, const QString& time, bool held);
    void retryPending();
    void tellWaiting(const Pending& run, const QString& error, bool busy);

    QTimer m_retry;
    QList<Pending> m_pending;
    // Rows of runs a journal left behind, by kind and time, until their
    // records are stored; and the journal file they are in.
    QHash<QPair<int, QString>, QList<qint64>> m_recoveredRows;
    QString m_strRecoveredInstance;
    QString m_strProjectId;
    // Where the journal of the meeting being replaced was moved.
    QString m_strJournalAside;
};

#endif
