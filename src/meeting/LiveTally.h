#ifndef KEL_MEETING_LIVETALLY_H
#define KEL_MEETING_LIVETALLY_H

class CHost;

// What the sign-in and vote tallies share: their counting options live in
// the host settings, and a seat's report shows on every open view.
namespace LiveTally {

// A counting option of the host settings; 0 without a host.
int hostOption(int CHost::*option);
void setHostOption(int CHost::*option, int nValue);

// Repaints the live items and the seat on every view of the current page.
void showSeatChange(int nSeatId);

}

#endif
