#ifndef KEL_MEETING_LIVETALLY_H
#define KEL_MEETING_LIVETALLY_H

// What the sign-in and vote tallies share in showing a seat's report.
namespace LiveTally {

// Repaints the live items and the seat on every view of the current page.
void showSeatChange(int nSeatId);

}

#endif
