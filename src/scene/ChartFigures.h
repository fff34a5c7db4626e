#ifndef KEL_SCENE_CHARTFIGURES_H
#define KEL_SCENE_CHARTFIGURES_H

#include "scene/CFindData.h"

#include <QList>

#include <functional>

class CArrangeItem;

// Whether a chart shows the tallies as they stand: only on the result page
// in meeting control. On the other pages of meeting control it shows the
// figures of its last live paint, so it never shows what was not counted.
bool chartFollowsTallies(const CArrangeItem* chart);
// Whether a chart shows figures at all: in meeting control, as the dynamic
// texts beside it do. In the design modes those read 0, and a chart keeps
// its figures (they are saved) but draws none of them.
bool chartShowsFigures();
// Where that is decided: the program fills it once it knows its work mode
// and result page; until then no chart follows the tallies.
void setChartFollowFeed(const std::function<bool(const CArrangeItem* chart)>& feed);

// Brings the figures of a chart's bars or slices up to date where the chart
// follows the tallies, and gives the count they are parts of: the largest
// due count among their statistics.
template <class Part>
int refreshChartParts(const CArrangeItem* chart, QList<Part>& parts)
{
    CFindData finder(nullptr);
    const bool live = chartFollowsTallies(chart);
    QList<int> kinds;
    for (Part& part : parts) {
        if (live)
            part.m_nValue = finder.findData(part.m_nType);
        kinds.append(part.m_nType);
    }
    return finder.largestDue(kinds);
}

#endif
