#include "app/Wiring.h"

#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "devices/DeviceCommands.h"
#include "devices/DeviceStore.h"
#include "host/HostCommands.h"
#include "meeting/MeetingCommands.h"
#include "meeting/RunButtonStore.h"
#include "members/MemberCommands.h"
#include "properties/PropertyCommands.h"
#include "scene/CArrangeTabBar.h"
#include "scene/CTaskTab.h"
#include "scene/SceneCommands.h"
#include "scene/SceneErrors.h"
#include "scene/SceneHooks.h"
#include "tools/CCentralWidget.h"
#include "tools/ToolCommands.h"

namespace {

// Each subsystem's commands and item classes, registered from its own
// folder, and the hooks the lower folders call.
void registerCommands()
{
    setSceneErrorReporter(&reportError);
    // The window, looked up when asked: a later window is found as well.
    SceneHooks::setPagesSource([](bool layout) -> CTaskTab* {
        if (!g_pMainWindow)
            return nullptr;
        return layout ? g_pMainWindow->sceneTabWidget() : g_pMainWindow->meetingTabWidget();
    });
    SceneHooks::setScaleDisplay([](double scale) {
        if (g_pMainWindow)
            g_pMainWindow->setScaleText(scale);
    });
    SceneHooks::setHelpOpener([] {
        if (g_pMainWindow)
            g_pMainWindow->sl_openHelpFile();
    });
    SceneHooks::setCursorReset([] {
        if (g_pMainWindow && g_pMainWindow->centralArea())
            g_pMainWindow->centralArea()->setCursor(Qt::ArrowCursor);
    });
    // The item classes the scene loads and adds without knowing them.
    registerDeviceItems();
    registerRunButtonItems();
    registerPropertyCommands();
    registerToolCommands();
    registerHostCommands();
    registerMeetingCommands();
    registerMemberCommands();
    registerDeviceCommands();
    // The background picture of the meeting page shown.
    SceneCommands::setCommand(ESceneCommand::ScenePicture, [](CArrangeScene*) {
        CTaskTab* pages = g_pMainWindow ? g_pMainWindow->meetingTabWidget() : nullptr;
        CArrangeTabBar* bar = pages ? pages->arrangeTabBar() : nullptr;
        if (bar && currentView())
            bar->changeBGPicOf(currentView());
    });
}

// What a seat and the live items show, read from the subsystems that keep it.
void connectFeeds()
{
}

// The subsystems' reactions to each other's changes.
void connectReactions()
{
}

} // namespace

void wireSubsystems()
{
    registerCommands();
    connectFeeds();
    connectReactions();
}

void wireMainWindow(MainWindow* window)
{
    Q_UNUSED(window);
}
