/*
 * Defines the shared host pointers and the scope guard that pairs holdReports() with
 * releaseReports(), doing nothing without a host.
 */
#include "host/HostGlobals.h"

#include "host/CHost.h"

CHost* g_pHost = nullptr;
CMicOpt* g_pMicOpt = nullptr;
CTeaOpt* g_pTeaOpt = nullptr;
CUnitEnableOpt* g_pUnitEnableOpt = nullptr;
CUnitTypeOpt* g_pUnitTypeOpt = nullptr;
CUnitDataOpt* g_pUnitDataOpt = nullptr;

HostReportsHeld::HostReportsHeld()
{
    if (g_pHost)
        g_pHost->holdReports();
}

HostReportsHeld::~HostReportsHeld()
{
    if (g_pHost)
        g_pHost->releaseReports();
}
