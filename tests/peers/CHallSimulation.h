#ifndef KEL_TESTS_CHALLSIMULATION_H
#define KEL_TESTS_CHALLSIMULATION_H

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class CTestHost;
class QTimer;

// A hall of conference units behind a test host, for rehearsing a meeting
// without hardware. Its units answer the unit check; when the program starts
// a sign-in or vote run, a share of them sign in or press keys at random
// moments over a set time, a microphone opens and closes and a tea request
// comes now and then, and one unit drops out of the hall during the first
// run. The same seed and plan give the same reports in the same order, run
// after run, and the hall keeps its own count of what it sent.
class CHallSimulation : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxUnits = 3999;
    static constexpr int kMaxKeys = 5;

    struct Plan {
        int units = 60;
        double signInShare = 0.9;       // of the units still in the hall
        QList<int> voteShares{60, 25, 15}; // percent pressing key 1, 2, ...; the rest press none
        int overMs = 20000;             // a run's reports are spread over this time
        quint64 seed = 1;
        bool microphones = true;
        bool teaRequests = true;
        bool dropOut = true;
    };

    // What the hall sent during one run.
    struct RunCount {
        enum Kind { SignIn = 1, Vote = 2 };
        int kind = 0;
        int number = 0;          // 1 for the first run of the rehearsal
        QList<int> signedIn;     // sign-in runs: units in the order they signed in
        QMap<int, int> keyOfUnit; // vote runs: the key each unit pressed
        int keyCounts[kMaxKeys + 1] = {}; // index 1..5
        int present = 0;         // units in the hall when the run started
        int microphoneReports = 0;
        int teaRequests = 0;
        int droppedUnit = 0;     // the unit that dropped out during this run
        bool complete = false;   // every planned report went out before the stop
        int pressed() const;
    };

    CHallSimulation(CTestHost* host, const Plan& plan, QObject* parent = nullptr);

    const Plan& plan() const { return m_plan; }
    // The shares of the runs still to come (see parseShares).
    void setVoteShares(const QList<int>& shares) { m_plan.voteShares = shares; }
    // Every run so far, the one under way last.
    QList<RunCount> runs() const { return m_runs; }
    bool isRunning() const { return m_bRunning; }
    int droppedUnit() const { return m_nDropped; }

    // "20s", "2.5s", "500ms", "1m" or a bare number of seconds; false for
    // anything else or a time outside 0 .. 1 hour.
    static bool parseDuration(const QString& text, int* ms);
    // "60,25,15": up to five whole percentages adding up to at most 100.
    static bool parseShares(const QString& text, QList<int>* shares);
    // The number of units on each key when `present` units share the keys
    // by the percentages: largest remainders, the lower key first on a tie.
    static QList<int> unitsPerKey(int present, const QList<int>& shares);
    static QString describe(const RunCount& run);

    // A run the host itself starts or stops (its own key, not the
    // program's command): the host reports it to the program and the hall
    // plays it as it plays the program's runs.
    void hostStartsRun(int kind);
    void hostStopsRun(int kind);

Q_SIGNALS:
    // Every planned report of the run went out.
    void runSent(const CHallSimulation::RunCount& run);
    // The program stopped the run.
    void runStopped(const CHallSimulation::RunCount& run);

private Q_SLOTS:
    void onFrame(const QByteArray& frame);
    void sendDue();

private:
    struct Event {
        qint64 atMs = 0;
        int unit = 0;
        enum What { SignIn, Key, MicOpen, MicClose, Tea, DropOut } what = SignIn;
        int key = 0;
    };

    void startRun(int kind);
    void stopRun(int kind);
    void send(const Event& e);
    QList<int> presentUnits() const;

    CTestHost* m_pHost;
    Plan m_plan;
    QTimer* m_pTimer;
    QElapsedTimer m_clock;
    QList<Event> m_events;
    int m_nNext = 0;
    bool m_bRunning = false;
    int m_nDropped = 0;
    int m_nDropPlanned = 0;
    QList<RunCount> m_runs;
};

#endif
