#include "meeting/MeetingCommands.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/CDlgSignSetting.h"
#include "meeting/CDlgVoteSetting.h"
#include "meeting/CSignOpt.h"
#include "scene/SceneCommands.h"

void registerMeetingCommands()
{
    using namespace SceneCommands;
    setCommand(ESceneCommand::SignSetting, [](CArrangeScene*) { CDlgSignSetting::openModal(g_pMainWindow); });
    setCommand(ESceneCommand::VoteSetting, [](CArrangeScene*) { CDlgVoteSetting::openModal(g_pMainWindow); });
    setCommand(ESceneCommand::PatchSign, [](CArrangeScene*) {
        for (int seatId : selectedSeatIdsOfCurrentScene()) {
            if (g_pHost)
                g_pHost->sendSignInUnit(seatId);
            // While a run is in progress the host reports the seat itself.
            if (g_pSignOpt && !g_pSignOpt->running)
                g_pSignOpt->sl_addOneSign(seatId);
        }
    });
}
