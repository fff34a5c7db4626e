/*
 * Prepares the globals that device tests need, once per process: the host objects first, then the
 * link and the tool manager, and last the item and command registrations.
 */
#include "DeviceTestSupport.h"

#include "HostTestSupport.h"

#include "devices/CEtextHost.h"
#include "devices/DeviceCommands.h"
#include "devices/DeviceGlobals.h"
#include "devices/DeviceStore.h"
#include "scene/SceneHooks.h"
#include "tools/CToolMgr.h"
#include "tools/ToolCommands.h"
#include "tools/ToolGlobals.h"

#include <QHostAddress>
#include <QTemporaryDir>

namespace KelTest {

void initDevices(QTemporaryDir& programDir, const QString& plateLinkAddress)
{
    // A flag of its own is needed because g_pEtextHost stays null when no address is given. An
    // address passed on a later call therefore makes no link.
    static bool made = false;
    if (made)
        return;
    made = true;
    initHost(programDir);
    if (!plateLinkAddress.isEmpty())
        g_pEtextHost = new CEtextHost(QHostAddress(plateLinkAddress));
    if (!g_pToolMgr)
        g_pToolMgr = new CToolMgr(nullptr);
    // The lambda reads g_pToolMgr at each call, so a manager replaced later is picked up.
    SceneHooks::setToolsSource([]() -> ISceneTools* { return g_pToolMgr; });
    registerDeviceItems();
    registerToolCommands();
    registerDeviceCommands();
}

}
