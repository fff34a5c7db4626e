#include "meeting/MeetingCommands.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "meeting/CDlgSignSetting.h"
#include "meeting/CDlgVoteSetting.h"
#include "meeting/CSignOpt.h"
#include "meeting/MeetingGlobals.h"
#include "scene/SceneCommands.h"
#include "scene/WindowHooks.h"

void registerMeetingCommands()
{
    using namespace SceneCommands;
    setCommand(ESceneCommand::SignSetting, [](CArrangeScene*) { CDlgSignSetting::openModal(WindowHooks::window()); });
    setCommand(ESceneCommand::VoteSetting, [](CArrangeScene*) { CDlgVoteSetting::openModal(WindowHooks::window()); });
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
