#ifndef KEL_MEETING_RUNJOURNAL_H
#define KEL_MEETING_RUNJOURNAL_H

#include "meeting/TallyState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

// One run whose record is open, as the journal holds it.
struct JournalRun
{
    RecordKind kind = RecordKind::Sign;
    QString time;
    QString title;
    int mode = 0;
    bool secret = false;
    int dueCount = 0;
    // Key captions of the result page when the run began (votes only).
    QString captions[5];
    bool captionSet[5] = {false, false, false, false, false};
    // The run stopped, but its record could not be stored then.
    bool stopped = false;
    SignTallyState sign;
    VoteTallyState vote;
};

// What the tallies have received during an open run, kept in the meeting
// project's working folder so that a crash or power cut in the middle of a
// run loses at most the last moments of it. While a record is open the
// journal writes the tallies' changes every 200 ms in one transaction; the
// run's row leaves the journal in the same transaction that stores its
// finished record in "project.db". At the next start a row still there is
// turned into a record of its own.
//
// The file is a small SQLite database named without a dot: packages carry
// only files whose names have one, so a journal never travels in a ".kel",
// and opening a package replaces the working folder without it.
class RunJournal : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 200;

    static RunJournal& instance();
    // The journal of the meeting project's working folder; empty without one.
    static QString path();

    // A run's record was opened: its row is written at once and the tallies
    // are followed from now on.
    void runBegan(const JournalRun& run);
    // The run's row is gone with its stored record; nothing more is kept of it.
    void runEnded(RecordKind kind, const QString& time);
    // The run stopped but its record is not stored yet: the row stays, with
    // the final figures, until a store or a whole save takes it.
    void markStopped(RecordKind kind, const QString& time);
    // The whole project was saved: rows of stopped runs are no longer needed.
    void dropStoppedRuns();
    // Writes what the tallies changed since the last write; true when the
    // journal holds their present state (or follows no run).
    bool flush();
    // Forgets every run and removes the file (another project was opened).
    void discard();

    bool isFollowing() const;

    // Reads the runs a journal file holds, with the tally figures it kept.
    static QList<JournalRun> readRuns(const QString& file);
    // Removes a journal file and SQLite's rollback journal beside it.
    static void removeFile(const QString& file);

private:
    RunJournal();
    struct Followed
    {
        bool open = false;
        bool stopped = false;
        QString time;
    };

    bool ensureOpen();
    void close();
    bool writeRun(const JournalRun& run);
    bool writeChanges();
    void closeIfIdle();
    void reportProblem(const QString& reason);

    QTimer m_timer;
    QString m_strPath;
    Followed m_runs[2];
    // What the file holds of the tallies.
    SignTallyState m_writtenSign;
    VoteTallyState m_writtenVote;
    bool m_bReported;
};

#endif
