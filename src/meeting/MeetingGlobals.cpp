/*
 * Gives the four global pointers their storage, each starting out null.
 */
#include "meeting/MeetingGlobals.h"

CSignOpt* g_pSignOpt = nullptr;
CVoteOpt* g_pVoteOpt = nullptr;
CSignRecordList* g_pSignResults = nullptr;
CVoteRecordList* g_pVoteResults = nullptr;
