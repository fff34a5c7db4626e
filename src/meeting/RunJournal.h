#ifndef KEL_MEETING_RUNJOURNAL_H
#define KEL_MEETING_RUNJOURNAL_H

#include "meeting/TallyState.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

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
    // Read back only: the run's row in the file, whether the seats' reports
    // could be read, and how many seat values were none a tally ever holds
    // (a flag other than 0 or 1, a key above 5).
    qint64 rowId = 0;
    bool seatsRead = true;
    int strayValues = 0;
};

// What a journal file holds, as far as it could be read.
struct JournalContents
{
    bool exists = false;
    // It holds no run: a file cut off before its first write, or one whose
    // runs were all stored.
    bool holdsNothing = false;
    QList<JournalRun> runs;
    // Written before journals named their meeting project.
    bool namesNoProject = false;
    // Made anew with every journal file: rows are numbered within it.
    QString instance;
    // The meeting project it belongs to, and whether that id was already in
    // the project's database when the journal took it.
    QString projectId;
    bool projectIdStored = true;
    // Why it could not be read whole; empty when it could.
    QString damage;
    // What of it could not be read, in the operator's words.
    QStringList unread;
};

// What the tallies have received during an open run, kept in the meeting
// project's working folder so that a crash or power cut in the middle of a
// run loses at most the last moments of it. When the run's finished record
// is stored in "project.db", the same transaction notes there which row of
// which journal it came from; the row leaves the journal right after. At the
// next start a row still there, and not noted as stored, is turned into a
// record. (A transaction over both files would tie the journal's write-ahead
// log to a rollback journal of the project's, which SQLite does not make
// atomic.)
//
// The journal takes the room a run needs when the run begins: each run's row
// is written at its full size then (a flag or key for every one of the 4000
// seat ids), free pages are kept in the file, and SQLite's write-ahead log,
// kept at its size and overwritten from its start after each checkpoint, is
// grown beyond what the writes between two checkpoints take. A disk that
// fills up during the run cannot stop the journal; one that is full when the
// run begins is reported at once. The room is taken only where the disk has
// it beside the room the run's record will need in "project.db" when the
// run stops; short of that the journal takes nothing, says so, and the
// record keeps all the room there is.
//
// While a run is open the tallies' changes are handed to a writer thread at
// least every kHandOffMs; the thread commits the newest state it was given
// (one sync a commit, through the log), so that the time a write waits for
// the disk neither stops the host's reports from being counted nor lets the
// journal fall behind them.
//
// The file is a small SQLite database named without a dot: packages carry
// only files whose names have one, so a journal never travels in a ".kel".
// It names the meeting project it belongs to, so that a journal left in the
// working folder is never taken into another project's results.
class RunJournal : public QObject
{
    Q_OBJECT
public:
    // The most of a run's reports a kill should lose; what the tallies
    // changed is handed to the writer well within it.
    static constexpr int kIntervalMs = 100;
    static constexpr int kHandOffMs = 10;
    // The room taken for a run's later writes: free pages in the file and
    // the size of SQLite's write-ahead log beside it, which is copied into
    // the file whenever it holds this many pages (far less than its size).
    static constexpr int kReservedBytes = 256 * 1024;
    static constexpr int kCheckpointPages = 16;
    // What a run's record takes in "project.db" when it is stored, beyond
    // its names: the result row, the digest rows, the store's notes and
    // SQLite's rollback journal of the pages they change; and per name.
    static constexpr int kRecordBaseBytes = 96 * 1024;
    static constexpr int kRecordRowBytes = 48;
    // The room storing the record of a run of the meeting now needs.
    static qint64 roomForRecord();

    static RunJournal& instance();
    // The journal of the meeting project's working folder; empty without one.
    static QString path();
    // Where journals not taken into a meeting's results are moved: beside
    // the working folders.
    static QString asideFolder();

    // The meeting project that runs begun from now on belong to; stored is
    // false while its id could not yet be written into the project.
    void setProject(const QString& id, bool stored);

    // A run's record was opened: its row is written at once, at full size,
    // and the tallies are followed from now on. False when the journal
    // cannot hold it (told to the operator at once).
    bool runBegan(const JournalRun& run);
    // The run stopped: its row takes the final figures and is marked as
    // stopped, before its record is stored. True when the journal holds them.
    bool markStopped(RecordKind kind, const QString& time);
    // The run's row is gone with its stored record; nothing more is kept of it.
    void runEnded(RecordKind kind, const QString& time);
    // Writes the tallies' present state; true when the journal holds it (or
    // follows no run).
    bool flush();
    // No run is followed any more and the file is let go, left where it is
    // (the program's end, as far as the journal knows).
    void release();
    // Another meeting takes the working folder: no run is followed any more.
    // A file holding runs is moved to asideFolder() (movedTo says where), one
    // holding none is removed. False with the reason when a file holding
    // runs could not be moved: nothing changes then.
    bool letGo(QString* movedTo, QString* error);
    // The row of the stopped run of that kind and time that the journal
    // follows; 0 when there is none.
    qint64 stoppedRowOf(RecordKind kind, const QString& time) const;
    // The journal file in the working folder as it is made (empty when
    // there is none); rows are numbered within it.
    static QString instanceOf(const QString& file);
    // Takes rows whose records are stored out of the journal file of that
    // instance in the working folder.
    void deleteRows(const QString& instance, const QList<qint64>& rows);

    bool isFollowing() const;

    // Reads a journal file as far as it can be read.
    static JournalContents read(const QString& file);
    // The runs it holds (nothing of a file that cannot be read).
    static QList<JournalRun> readRuns(const QString& file);
    // Removes a journal file and what SQLite keeps beside it.
    static void removeFile(const QString& file);
    // Moves a journal file (with what SQLite keeps beside it) into
    // asideFolder(), under a name that says why and when. Returns where it
    // went; empty with the reason when it could not be moved.
    static QString moveAside(const QString& file, const QString& why, QString* error = nullptr);

private:
    RunJournal();

    struct Followed
    {
        bool open = false;
        bool stopped = false;
        // The row is in the file.
        bool written = false;
        qint64 rowId = 0;
        JournalRun begun;
    };
    // The tallies' state at one moment, and the rows of the open runs it
    // goes into; the stop of a run marks its row stopped with it.
    struct Snapshot
    {
        struct Row
        {
            qint64 id = 0;
            int kind = 0;
            bool stop = false;
        };
        quint64 generation = 0;
        SignTallyState sign;
        VoteTallyState vote;
        QList<Row> rows;
    };

    // With m_handleMutex held.
    bool ensureOpen(QString* error);
    bool reserve(QString* error);
    bool hasReservation() const;
    // What the file, its log and the reservation still need on the disk.
    qint64 roomStillNeeded() const;
    // Whether the disk has that room beside the room the record needs;
    // false with the reason when it has not.
    bool roomForRun(QString* error) const;
    // After a reservation cut short: a file that holds no run goes whole.
    void giveBackRoom();
    bool writeRow(Followed& run, QString* error);
    bool writeState(const Snapshot& state, QString* error);
    void closeHandle();

    std::unique_ptr<Snapshot> snapshot() const;
    void tallyChanged();
    void tick();
    void handOff();
    void startWriter();
    void writerLoop();
    void writeFailed(const QString& reason);
    void writtenAgain();
    void retryUnwrittenRows();
    void closeIfIdle();
    void reportProblem(const QString& reason);
    void followTallies();

    QTimer m_timer;
    Followed m_runs[2];
    QString m_strProjectId;
    bool m_bProjectIdStored = true;
    bool m_bReported = false;
    bool m_bFailing = false;
    QElapsedTimer m_sinceHandOff;
    QElapsedTimer m_sinceRowTry;
    QPointer<QObject> m_pSignTally;
    QPointer<QObject> m_pVoteTally;
    // The options the last snapshot was taken with: a change of them alone
    // is a change to write too.
    int m_nOptions[5] = {0, 0, 0, 0, 0};

    // Generations of the tallies' state: changed (GUI thread), handed to the
    // writer, and held by the file.
    quint64 m_nChanged = 0;
    quint64 m_nHanded = 0;
    std::atomic<quint64> m_nWritten{0};

    // The SQLite handle and the file it is open on; used by the writer
    // thread and the GUI thread in turn, under m_handleMutex.
    std::mutex m_handleMutex;
    sqlite3* m_pDb = nullptr;
    QString m_strOpenPath;

    std::thread m_writer;
    std::mutex m_queueMutex;
    std::condition_variable m_queueWake;
    std::unique_ptr<Snapshot> m_pPending;
    bool m_bWriterBusy = false;
};

#endif
