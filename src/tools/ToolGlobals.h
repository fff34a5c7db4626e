#ifndef KEL_TOOLS_TOOLGLOBALS_H
#define KEL_TOOLS_TOOLGLOBALS_H

class CToolMgr;

// The tool manager, one for the program, and the seat-number cursor's next
// number. The start-up creates the manager (createGlobalObjects()); null until then.

extern CToolMgr* g_pToolMgr;

// The seat number the seat-number cursor gives next, 1..4000.
extern int g_nNextSeatId;

#endif
