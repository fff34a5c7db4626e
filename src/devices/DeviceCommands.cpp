/*
 * Connects the scene's command numbers to the device dialogs and to the name-plate link. The
 * dialog commands ignore the scene they are given and open on the main window. The display switch
 * commands use the scene passed in and send its selected items through g_pEtextHost. Registering
 * runs none of this; each handler does its work when its command is called.
 */
#include "devices/DeviceCommands.h"

#include "devices/CArrangeEtextDialog.h"
#include "devices/CDlgEtextIP.h"
#include "devices/CEtextHost.h"
#include "devices/DeviceActions.h"
#include "devices/DeviceGlobals.h"
#include "scene/CArrangeScene.h"
#include "scene/SceneCommands.h"
#include "scene/WindowHooks.h"

void registerDeviceCommands()
{
    using namespace SceneCommands;
    setCommand(ESceneCommand::PlateNetwork, [](CArrangeScene*) { CDlgEtextIP::runFromSelection(WindowHooks::window()); });
    setCommand(ESceneCommand::PlateText, [](CArrangeScene*) { CArrangeEtextDialog::openFromSelection(WindowHooks::window()); });
    setCommand(ESceneCommand::KeypadCamera, [](CArrangeScene*) { DeviceActions::openKBCameraSettings(); });
    setCommand(ESceneCommand::KeypadDvd, [](CArrangeScene*) { DeviceActions::openKBDvdSettings(); });
    setCommand(ESceneCommand::KeypadProjection, [](CArrangeScene*) { DeviceActions::openKBProjectionSettings(); });
    setCommand(ESceneCommand::ButtonText, [](CArrangeScene*) { DeviceActions::openButtonText(); });
    setCommand(ESceneCommand::ButtonTextColor, [](CArrangeScene*) { DeviceActions::openButtonTextColor(); });
    setCommand(ESceneCommand::ButtonFont, [](CArrangeScene*) { DeviceActions::openButtonFont(); });
    setCommand(ESceneCommand::CommandMacro, [](CArrangeScene*) { DeviceActions::openCommandMacro(); });
    setCommand(ESceneCommand::ButtonPicture, [](CArrangeScene*) { DeviceActions::chooseButtonPicture(); });
    // The plates of the scene whose menu was used.
    setCommand(ESceneCommand::PlateOn, [](CArrangeScene* scene) {
        // The link is looked up when the command runs, not when it is registered, so registration
        // may come before the link exists. Without a link or a scene the command does nothing.
        if (g_pEtextHost && scene)
            g_pEtextHost->sendDisplaySwitch(scene->selectedItems(), true);
    });
    setCommand(ESceneCommand::PlateOff, [](CArrangeScene* scene) {
        if (g_pEtextHost && scene)
            g_pEtextHost->sendDisplaySwitch(scene->selectedItems(), false);
    });
    // This switch addresses one plate by its IP text instead of a selection, so it needs no scene.
    setPlateDisplaySwitch([](const QString& ip, bool on) {
        if (g_pEtextHost)
            g_pEtextHost->sendDisplaySwitch(ip, on);
    });
}
