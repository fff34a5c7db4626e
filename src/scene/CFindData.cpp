/*
 * Answers figure queries by passing a statistic kind to one feed function shared by all CFindData
 * objects, which hold no figures themselves. dueCount maps a kind to its base kind and reads that
 * through findData, and largestDue takes the maximum over a list. initTypeNames separately fills
 * the global captions and needs g_nLanguage set first.
 */
#include "scene/CFindData.h"

#include "scene/SceneGlobals.h"

QStringList g_dynamicTypeNames;

CFindData::CFindData(QObject* parent)
    : QObject(parent)
{
}

namespace {

CFindData::FigureFeed& figureFeed()
{
    static CFindData::FigureFeed feed = [](int) { return 0; };
    return feed;
}

} // namespace

void CFindData::setFigureFeed(const FigureFeed& feed)
{
    figureFeed() = feed;
}

int CFindData::findData(int kind) const
{
    return figureFeed()(kind);
}

int CFindData::dueCount(int kind) const
{
    if (kind == 0)
        return findData(0);
    // For kinds 2 and 7, largestDue therefore compares the figures of kinds 1 and 4, not their
    // own.
    if (kind >= 1 && kind <= 3)
        return findData(1);
    if (kind >= 4 && kind <= 19)
        return findData(4);
    return 0;
}

int CFindData::largestDue(const QList<int>& kinds) const
{
    int largest = 0;
    for (int kind : kinds)
        largest = qMax(largest, dueCount(kind));
    return largest;
}

void CFindData::initTypeNames()
{
    // Built once at start-up; a repeated call rebuilds the list rather than
    // appending a second set of captions.
    g_dynamicTypeNames.clear();
    // A caption's position is its kind, so both lists must keep the same 20 entries in the same
    // order; any other language leaves the list empty.
    if (g_nLanguage == 0) {
        g_dynamicTypeNames << tr("与会总人数") << tr("应到人数") << tr("已到人数") << tr("未到人数")
                           << tr("应表决人数") << tr("已表决人数") << tr("未表决人数") << tr("赞成人数")
                           << tr("弃权人数") << tr("反对人数") << tr("候选人1") << tr("候选人2")
                           << tr("候选人3") << tr("候选人4") << tr("候选人5") << tr("--") << tr("-")
                           << tr("0") << tr("+") << tr("++");
    } else if (g_nLanguage == 1) {
        g_dynamicTypeNames << tr("Total Attendance") << tr("Due Attendance") << tr("Signed-in Attendance")
                           << tr("Absent Attendance") << tr("Due Voting Attendance") << tr("Voted Attendance")
                           << tr("Not Voted Attendance") << tr("Affirmative Vote") << tr("Abstention Vote")
                           << tr("Veto") << tr("candidate 1") << tr("candidate 2") << tr("candidate 3")
                           << tr("candidate 4") << tr("candidate 5") << tr("--") << tr("-") << tr("0")
                           << tr("+") << tr("++");
    }
}
