/*
 * Decides whether charts follow the tallies, through a replaceable function shared by the process,
 * and whether they show figures, from the work mode read afresh on each call.
 */
#include "scene/ChartFigures.h"

#include "scene/ArrangeTypes.h"
#include "scene/SceneGlobals.h"

namespace {

std::function<bool(const CArrangeItem*)>& followFeed()
{
    static std::function<bool(const CArrangeItem*)> feed = [](const CArrangeItem*) { return false; };
    return feed;
}

} // namespace

void setChartFollowFeed(const std::function<bool(const CArrangeItem*)>& feed)
{
    followFeed() = feed;
}

bool chartFollowsTallies(const CArrangeItem* chart)
{
    return followFeed()(chart);
}

bool chartShowsFigures()
{
    return currentWorkMode() == USER_CONSUMER;
}
