#include "meeting/MeetingCommands.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "meeting/CDlgSignSetting.h"
#include "meeting/CDlgSignStatistics.h"
#include "meeting/CDlgVoteSetting.h"
#include "meeting/CDlgVoteStatistics.h"
#include "meeting/CSignOpt.h"
#include "meeting/MeetingGlobals.h"
#include "scene/SceneCommands.h"
#include "scene/WindowHooks.h"

namespace {

// Opened on the heap, modal but not waited for: the operator may keep the
// dialog open while the host adds records, and it frees itself when closed.
void showStatistics(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->setVisible(true);
}

} // namespace

void registerMeetingCommands()
{
    using namespace SceneCommands;
    setCommand(ESceneCommand::SignStatistics,
               [](CArrangeScene*) { showStatistics(new CDlgSignStatistics(WindowHooks::window())); });
    setCommand(ESceneCommand::VoteStatistics,
               [](CArrangeScene*) { showStatistics(new CDlgVoteStatistics(WindowHooks::window())); });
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
