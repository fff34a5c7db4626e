#ifndef KEL_SCENE_CFINDDATA_H
#define KEL_SCENE_CFINDDATA_H

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

// Captions of the statistic kinds 0..19, in the language chosen at start-up.
extern QStringList g_dynamicTypeNames;

// Turns a statistic kind into the current figure of the live tallies.
// Made as a local object by the live items each time they paint.
class CFindData : public QObject
{
    Q_OBJECT
public:
    explicit CFindData(QObject* parent = nullptr);

    // The live figure of the kind; 0 for a kind outside 0..19.
    int findData(int kind) const;
    // The live count a figure of the kind is a part of: the members for the
    // total, the expected attendance for the sign-in kinds, the expected
    // voters for the vote kinds; 0 for a kind outside 0..19.
    int dueCount(int kind) const;
    // The largest due count of the kinds; 0 for none.
    int largestDue(const QList<int>& kinds) const;

    // Where the live figures are read: the program fills it once its
    // tallies exist; until then every figure is 0.
    using FigureFeed = std::function<int(int kind)>;
    static void setFigureFeed(const FigureFeed& feed);

    // Fills g_dynamicTypeNames in the language g_nLanguage.
    static void initTypeNames();
};

#endif
