#ifndef KEL_MEETING_CVOTEOPT_H
#define KEL_MEETING_CVOTEOPT_H

#include "host/CHost.h"
#include "meeting/TallyState.h"

#include <QObject>

class CArrangeView;
class CVoteRecord;
class QGraphicsScene;

// The live tally of a vote, election or rating: the key of every seat, the
// voters counted up to the expected number, and the seats on each key. Like
// the sign-in tally it is fed from inside the host link's receive handling,
// under its lock: nothing here may wait, block or open a window.
class CVoteOpt : public QObject
{
    Q_OBJECT
public:
    explicit CVoteOpt(QObject* parent = nullptr);

    int expectedCount() const;
    int notVotedCount() const;
    int voteKey(int nSeatId) const;
    int voteType() const;
    void setVoteType(int nType);
    int customNum() const;
    void setCustomNum(int nNum);
    // Seats on key 1..5; 0 for another key.
    int keyCount(int nKey) const;

    void reset();
    // Kind 1 vote, 2 election, 3 rating.
    void start(int nKind);
    void stop();
    void toggle(int nKind);
    void beginRecord();
    void finishRecord();

    // The key captions a result page gives: from its dynamic texts, topmost
    // first, a later one overwriting an earlier one. Index 0 is key 1.
    static void keyCaptionsOf(QGraphicsScene* scene, QString captions[5], bool set[5]);

    // True while a run's record is open: from the host's started report to
    // its stopped report (a stop from a button leaves it open until then).
    bool recordOpen() const;
    // The figures and options a record would be filled from now.
    VoteTallyState state() const;
    // Lists the members by seat under their keys (or the anonymous text of a
    // secret record) and sets the voted and key counts, as the stop of a run
    // with that tally does. The key captions are not touched.
    static void fillRecord(CVoteRecord& record, const VoteTallyState& tally);

    // The host started a run of its own: it is taken on as the run of a
    // button of its kind (see HostStartedRun) and the seats show it.
    void takeHostRun();
    // Seats whose first key during the run was refused, the expected number
    // of voters being reached, and that have not been counted since.
    int uncountedCount() const { return m_nUncounted; }
    // How the expected number of voters is reckoned, in the operator's words.
    QString expectedBasis() const;

    bool running;
    int seatKeys[4000];
    int votedCount;
    int keyCounts[5];
    int runState;

Q_SIGNALS:
    void si_notifyUpdateTreeItem(CArrangeView* pView);
    // A seat's report changed the tally: the seat and the live figures are
    // shown anew.
    void si_seatChanged(int nSeatId);
    // toggle() started (true) or stopped (false) the run: the seats show it,
    // or the microphones again.
    void si_seatsShowRun(bool running);

public Q_SLOTS:
    void sl_addOneVote(int nID, EVoteResultKey nKey);
    // The host reported that a run started or stopped.
    void sl_hostRunStarted();
    void sl_hostRunStopped();

private:
    // Notes a first key that was refused and tells the operator, once a
    // run.
    void noteUncounted(int nID);
    // "vote", "election" or "rating": the run the host's vote mode names.
    static QString runName();

    unsigned char m_uncountedSeats[4000] = {};
    int m_nUncounted = 0;
    bool m_bUncountedTold = false;
};

#endif
