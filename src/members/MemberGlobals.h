#ifndef KEL_MEMBERS_MEMBERGLOBALS_H
#define KEL_MEMBERS_MEMBERGLOBALS_H

class CMemberMgr;

// The meeting's member list, one for the program. The start-up creates it
// (createGlobalObjects()); null until then.

extern CMemberMgr* g_pMemberMgr;

#endif
