#include "scene/ChartFigures.h"

#include "app/Globals.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeItem.h"

bool chartFollowsTallies(const CArrangeItem* chart)
{
    const bool meetingControl = currentWorkMode() == USER_CONSUMER;
    return meetingControl && chart && chart->scene() && chart->scene() == g_pResultScene;
}
