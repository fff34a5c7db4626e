#include "scene/ChartFigures.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "scene/CArrangeItem.h"

bool chartFollowsTallies(const CArrangeItem* chart)
{
    const bool meetingControl = g_pUserMgr && g_pUserMgr->currentMode() == USER_CONSUMER;
    return meetingControl && chart && chart->scene() && chart->scene() == g_pResultScene;
}
