/*
 * Remembers which button holds the run and which tally it drives, so that the end of a sign-in
 * cannot free the id a vote button took.
 */
#include "meeting/RunButtonState.h"

int g_nRunningButtonId = -1;

namespace {
RunButtonState::Kind s_runningKind = RunButtonState::SignRun;
}

namespace RunButtonState {

void setRunningButton(int nItemId, Kind kind)
{
    g_nRunningButtonId = nItemId;
    s_runningKind = kind;
}

void runEnded(Kind kind)
{
    if (g_nRunningButtonId != -1 && s_runningKind == kind)
        g_nRunningButtonId = -1;
}

void buttonDestroyed(int nItemId)
{
    if (g_nRunningButtonId == nItemId)
        g_nRunningButtonId = -1;
}

}
