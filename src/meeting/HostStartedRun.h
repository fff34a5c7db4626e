#ifndef KEL_MEETING_HOSTSTARTEDRUN_H
#define KEL_MEETING_HOSTSTARTEDRUN_H

#include <QString>

class RunButtonItem;
struct RunButtonKind;

// A run the host starts itself (from the chairman's unit, say) is counted,
// shown and stored as a run started from a run button of its kind: on the
// page that holds such a button (the page on show first, then the first
// meeting page in tab order), with that button's counting options, that
// page as the result page and the button showing the run as its own. With
// no such page it is counted with the host settings as they stand, and its
// record says the host started it.
namespace HostStartedRun {

// The button a run of the kind is taken on; null when no page holds one.
// Of several on one page, the one placed first (the lowest item id).
RunButtonItem* buttonFor(const RunButtonKind& kind);

// The run button kind of a vote-kind run in the host's vote mode (0 vote,
// 1 election, 2 rating; any other mode counts as a vote).
const RunButtonKind& kindOfVoteMode(int voteMode);

// Takes the host's run on as above and tells the operator where it is
// counted. Runs inside the host link's receive handling: nothing here
// waits or opens a window. Returns the button, or null.
RunButtonItem* takeOn(const RunButtonKind& kind);

// The title of a run's record when it begins: the result page's name, or,
// for a run the host started with no page to take it on, words saying so.
QString recordTitle(int runState);

// "Started at the host", in the operator's language.
QString hostTitle();

}

#endif
