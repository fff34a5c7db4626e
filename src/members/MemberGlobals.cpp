/*
 * Defines the one pointer through which the program reaches its member list.
 */
#include "members/MemberGlobals.h"

CMemberMgr* g_pMemberMgr = nullptr;
