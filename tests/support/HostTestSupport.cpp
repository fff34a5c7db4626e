/*
 * Creates the host link, the render manager and the unit tables as globals, then connects the
 * host's signals to those tables. g_pHost doubles as the mark that this was done, so a test that
 * sets it beforehand gets neither the scene set-up nor the connections. The connections come last
 * because both ends must exist by then.
 */
#include "HostTestSupport.h"

#include "SceneTestSupport.h"

#include "host/CHost.h"
#include "host/CMicOpt.h"
#include "host/CTeaOpt.h"
#include "host/CUnitDataOpt.h"
#include "host/CUnitEnableOpt.h"
#include "host/CUnitTypeOpt.h"
#include "host/HostCommands.h"
#include "host/HostGlobals.h"
#include "scene/COneRenderManager.h"
#include "scene/SceneGlobals.h"

#include <QTemporaryDir>

namespace KelTest {

void initHost(QTemporaryDir& programDir)
{
    if (g_pHost)
        return;
    initScene(programDir);
    // In the order the program makes them.
    g_pHost = new CHost(nullptr);
    g_pRenderMgr = new COneRenderManager(nullptr);
    g_pMicOpt = new CMicOpt(nullptr);
    g_pTeaOpt = new CTeaOpt(nullptr);
    g_pUnitEnableOpt = new CUnitEnableOpt(nullptr);
    g_pUnitTypeOpt = new CUnitTypeOpt(nullptr);
    g_pUnitDataOpt = new CUnitDataOpt(nullptr);
    registerHostCommands();
    // What the host reports reaches the unit tables as the program
    // connects it.
    QObject::connect(g_pHost, &CHost::si_AddOneMic, g_pMicOpt, &CMicOpt::sl_addOneMic);
    QObject::connect(g_pHost, &CHost::si_HostConf, g_pMicOpt, &CMicOpt::sl_closeAll);
    QObject::connect(g_pHost, &CHost::si_AddOneTea, g_pTeaOpt, &CTeaOpt::sl_addOneTea);
    QObject::connect(g_pHost, &CHost::si_AddOneType, g_pUnitTypeOpt, &CUnitTypeOpt::sl_addOneUnitType);
    // One signal carries both lists, and the open list is set before the waiting one. Naming
    // g_pMicOpt as the context ends the connection when that object is destroyed.
    QObject::connect(g_pHost, &CHost::si_micListsReported, g_pMicOpt, [](const QList<int>& open, const QList<int>& wait) {
        g_pMicOpt->setOpenList(open);
        g_pMicOpt->setWaitList(wait);
    });
}

}
