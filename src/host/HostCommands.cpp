#include "host/HostCommands.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "host/CTeaOpt.h"
#include "host/HostDialogs.h"
#include "scene/CArrangeScene.h"
#include "scene/SceneCommands.h"

void registerHostCommands()
{
    using namespace SceneCommands;
    setCommand(ESceneCommand::HostSetting, [](CArrangeScene*) { HostDialogs::openHostSetting(g_pMainWindow); });
    setCommand(ESceneCommand::HostDetail, [](CArrangeScene*) { HostDialogs::openHostDetSetting(g_pMainWindow); });
    setCommand(ESceneCommand::HostNet, [](CArrangeScene*) { HostDialogs::openNetSetting(g_pMainWindow); });
    setCommand(ESceneCommand::SendMessage, [](CArrangeScene*) { HostDialogs::openSendMessage(g_pMainWindow); });
    setCommand(ESceneCommand::SeatFunction, [](CArrangeScene*) { HostDialogs::openSeatFunction(g_pMainWindow); });
    setCommand(ESceneCommand::NameDisplay, [](CArrangeScene*) { HostDialogs::openEditVfd(g_pMainWindow); });
    setCommand(ESceneCommand::DataDownload,
               [](CArrangeScene* scene) { HostDialogs::openDataDownload(g_pMainWindow, scene); });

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
            if (g_pTeaOpt)
                g_pTeaOpt->sl_addOneTea(seatId, TEA_NONE);
        }
    });
}
