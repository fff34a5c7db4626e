#ifndef KEL_MEETING_LIVETALLY_H
#define KEL_MEETING_LIVETALLY_H

// What the sign-in and vote tallies share in following the host's run
// reports.
namespace LiveTally {

// The host reported that a run started. The host may report a run it
// already reported, as it does when a button started it; the run goes on
// with its tally and one record.
template <class Tally>
void hostRunStarted(Tally& tally)
{
    const bool confirmed = tally.recordOpen();
    if (!confirmed && tally.runState != 2) {
        tally.runState = 1;
        tally.reset();
        // Counted as the run of a button of its kind would be.
        tally.takeHostRun();
    }
    tally.running = true;
    if (!confirmed)
        tally.beginRecord();
}

// The host reported that the run stopped.
template <class Tally>
void hostRunStopped(Tally& tally)
{
    const bool startedAtHost = tally.runState == 1;
    tally.running = false;
    tally.runState = 0;
    tally.finishRecord();
    // The seats showed the run because the host started it; a button's
    // stop would have switched them back.
    if (startedAtHost)
        Q_EMIT tally.si_seatsShowRun(false);
}

}

#endif
