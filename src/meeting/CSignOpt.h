#ifndef KEL_MEETING_CSIGNOPT_H
#define KEL_MEETING_CSIGNOPT_H

#include "meeting/TallyState.h"

#include <QObject>

class CArrangeView;
class CSignRecord;

// The live sign-in tally: which seats signed in during the run, counted up to
// the expected attendance. The counting options live in the host settings.
// The host's reports reach it from inside the host link's receive handling,
// under the link's receive lock: nothing here may wait, block or open a
// window.
class CSignOpt : public QObject
{
    Q_OBJECT
public:
    explicit CSignOpt(QObject* parent = nullptr);

    int expectedCount() const;
    int absentCount() const;
    bool isSigned(int nSeatId) const;
    int signType() const;
    void setSignType(int nType);
    int customNum() const;
    void setCustomNum(int nNum);

    void reset();
    void start(int nExpected);
    void stop();
    void toggle();
    void beginRecord();
    void finishRecord();

    // True while a run's record is open: from the host's started report to
    // its stopped report.
    bool recordOpen() const;
    // The figures and options a record would be filled from now.
    SignTallyState state() const;
    // Lists the members by seat as arrived or absent and sets the signed
    // count, as the stop of a run with that tally does.
    static void fillRecord(CSignRecord& record, const SignTallyState& tally);

    // The host started a run of its own: it is taken on as a sign-in
    // button's run (see HostStartedRun) and the seats show it.
    void takeHostRun();
    // Seats that signed in during the run beyond the expected attendance:
    // flagged, but not in signedCount.
    int uncountedCount() const { return m_nUncounted; }
    // How the expected attendance is reckoned, in the operator's words.
    QString expectedBasis() const;

    unsigned char signedFlags[4000];
    int signedCount;
    bool running;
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
    void sl_addOneSign(int nID);
    // The host reported that a run started or stopped.
    void sl_hostRunStarted();
    void sl_hostRunStopped();

private:
    // Tells the operator, once a run, that an arrival was not counted.
    void noteUncounted(int nID);

    int m_nUncounted = 0;
    bool m_bUncountedTold = false;
};

#endif
