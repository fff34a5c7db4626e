/*
 * Defines the shared tool manager pointer and the seat counter.
 */
#include "tools/ToolGlobals.h"

CToolMgr* g_pToolMgr = nullptr;
int g_nNextSeatId = 1;
