#ifndef KEL_HOST_HOSTGLOBALS_H
#define KEL_HOST_HOSTGLOBALS_H

class CHost;
class CMicOpt;
class CTeaOpt;
class CUnitEnableOpt;
class CUnitTypeOpt;
class CUnitDataOpt;

// The host link and the per-unit tables, one each for the program. The
// start-up creates them (createGlobalObjects()); null until then.

extern CHost* g_pHost;

extern CMicOpt* g_pMicOpt;
extern CTeaOpt* g_pTeaOpt;

extern CUnitEnableOpt* g_pUnitEnableOpt;
extern CUnitTypeOpt* g_pUnitTypeOpt;
extern CUnitDataOpt* g_pUnitDataOpt;

#endif
