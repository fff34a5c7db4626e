#ifndef KEL_MEETING_RUNBUTTONSTATE_H
#define KEL_MEETING_RUNBUTTONSTATE_H

// Item id of the run button whose click started the run now going, -1 for
// none. One id serves all four kinds of button.
extern int g_nRunningButtonId;

namespace RunButtonState {

enum Kind { SignRun, VoteRun };

// Called by a button's click when it takes the running-button id.
void setRunningButton(int nItemId, Kind kind);
// The tally's run of that kind has ended, however it ended: the running
// button id no longer names a run.
void runEnded(Kind kind);
// A button is going away (its page closed or another project opened).
void buttonDestroyed(int nItemId);

}

#endif
