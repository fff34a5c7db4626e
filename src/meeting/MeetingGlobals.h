#ifndef KEL_MEETING_MEETINGGLOBALS_H
#define KEL_MEETING_MEETINGGLOBALS_H

class CSignOpt;
class CVoteOpt;
class CSignRecordList;
class CVoteRecordList;

// The live sign-in and vote tallies and the project's result lists, one each
// for the program. The start-up creates them (createGlobalObjects()); null
// until then.

extern CSignOpt* g_pSignOpt;
extern CVoteOpt* g_pVoteOpt;
extern CSignRecordList* g_pSignResults;
extern CVoteRecordList* g_pVoteResults;

#endif
