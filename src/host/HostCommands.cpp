/*
 * Fills the scene's command table with handlers for the host. Some open a dialog, others send one
 * message per selected seat. The window, the selection and the host pointers are looked up when a
 * command runs, not at registration, so this may be called before the host exists.
 */
#include "host/HostCommands.h"

#include "host/CHost.h"
#include "host/CTeaOpt.h"
#include "host/HostDialogs.h"
#include "host/HostGlobals.h"
#include "scene/CArrangeScene.h"
#include "scene/SceneCommands.h"
#include "scene/WindowHooks.h"

void registerHostCommands()
{
    using namespace SceneCommands;
    setCommand(ESceneCommand::HostSetting, [](CArrangeScene*) { HostDialogs::openHostSetting(WindowHooks::window()); });
    setCommand(ESceneCommand::HostDetail, [](CArrangeScene*) { HostDialogs::openHostDetSetting(WindowHooks::window()); });
    setCommand(ESceneCommand::HostNet, [](CArrangeScene*) { HostDialogs::openNetSetting(WindowHooks::window()); });
    setCommand(ESceneCommand::SendMessage, [](CArrangeScene*) { HostDialogs::openSendMessage(WindowHooks::window()); });
    setCommand(ESceneCommand::SeatFunction, [](CArrangeScene*) { HostDialogs::openSeatFunction(WindowHooks::window()); });
    setCommand(ESceneCommand::DataDownload,
               [](CArrangeScene* scene) { HostDialogs::openDataDownload(WindowHooks::window(), scene); });

    setCommand(ESceneCommand::OpenMic, [](CArrangeScene*) {
        for (int seatId : selectedSeatIdsOfCurrentScene()) {
            if (g_pHost)
                g_pHost->sendMicSwitch(seatId, 0);
        }
    });
    setCommand(ESceneCommand::CloseMic, [](CArrangeScene*) {
        for (int seatId : selectedSeatIdsOfCurrentScene()) {
            if (g_pHost)
                g_pHost->sendMicSwitch(seatId, 1);
        }
    });
    setCommand(ESceneCommand::AnswerTea, [](CArrangeScene*) {
        for (int seatId : selectedSeatIdsOfCurrentScene()) {
            if (g_pHost)
                g_pHost->sendTeaReply(seatId, TEA_NONE);
            // The local request is cleared even without a host, and its signal lets the views
            // follow.
            if (g_pTeaOpt)
                g_pTeaOpt->sl_addOneTea(seatId, TEA_NONE);
        }
    });
}
