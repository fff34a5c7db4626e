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

// Holds the host's reports for as long as it lives, for work that lets the
// window's events run while the meeting is being replaced or read: what the
// host reports meanwhile reaches the meeting once the work has ended.
class HostReportsHeld
{
public:
    HostReportsHeld();
    ~HostReportsHeld();
    HostReportsHeld(const HostReportsHeld&) = delete;
    HostReportsHeld& operator=(const HostReportsHeld&) = delete;
};

#endif
