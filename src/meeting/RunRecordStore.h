#ifndef KEL_MEETING_RUNRECORDSTORE_H
#define KEL_MEETING_RUNRECORDSTORE_H

#include "meeting/TallyState.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>

// Keeps the results of runs on disk as they happen, so that a crash or a
// power cut loses none of them, while the package file changes only when
// the operator saves.
//
// When a run stops, its record goes into the meeting project's working
// database ("project.db") at once, in one transaction, in the rows a save
// writes: the rows of that time text are replaced by the records in memory
// that carry it, so the record of a run saved while it was open is not
// written twice, and the next save, which rewrites every table, writes
// nothing twice either. The same transaction takes the run's row out of the
// run journal. A store that cannot happen now (a save holds the file, the
// disk is full) is tried again until it succeeds or the project is saved.
class RunRecordStore : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRetryMs = 1000;
    // The retry interval in use: kRetryMs unless a test shortened it.
    static int retryMs();
    static void setRetryMs(int ms);

    static RunRecordStore& instance();

    // The tally just opened the current record of the kind.
    void runOpened(RecordKind kind);
    // The tally just finished the record with that time text.
    void runStopped(RecordKind kind, const QString& time);

    // Turns the runs a journal left behind (the program ended during them)
    // into records, stores them, and tells the operator. Returns how many.
    int recoverInterrupted();

    // The whole project was written: nothing waits any more.
    void projectSaved();
    // Another project takes the working folder: waiting stores and the
    // journal belong to the old one and are dropped.
    void projectReplaced();

    // Writes every record of the kind with that time text into "project.db"
    // in one transaction, replacing the rows stored under it, and takes the
    // run's row out of the journal. False when nothing was stored; busy is set
    // when another connection held the file.
    bool store(RecordKind kind, const QString& time, QString* error = nullptr, bool* busy = nullptr);

    int pendingCount() const { return int(m_pending.size()); }
    // The timer that tries the waiting stores again.
    const QTimer* retryTimer() const { return &m_retry; }

private:
    RunRecordStore();
    void confirmStored(RecordKind kind, const QString& time);
    void storeOrWait(RecordKind kind, const QString& time);
    void retryPending();

    QTimer m_retry;
    QList<QPair<RecordKind, QString>> m_pending;
    QList<QPair<RecordKind, QString>> m_reported;
};

#endif
