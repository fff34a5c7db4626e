#ifndef KEL_TOOLS_LAYOUTGEOMETRY_H
#define KEL_TOOLS_LAYOUTGEOMETRY_H

#include <QList>
#include <QVector>

// The arithmetic of the alignment, spacing and arc commands, on plain boxes
// (top-left corner, width, height) in the order the command sorted them.
// The central widget's slots take the boxes from the selected items and put
// the results back, so the figures can be checked without a window.
namespace LayoutGeometry {

struct Box
{
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
};

enum class Command {
    TopAlign,
    VerticalCenter,
    BottomAlign,
    LeftAlign,
    HorizontallyCenter,
    RightAlign,
    VSpacingIncreases,
    VSpacingReduce,
    VEqual,
    HSpacingIncreases,
    HSpacingReduce,
    HEqual,
    VRemoveSpacing,
    HRemoveSpacing
};

// The program's value of pi in the arc formulas; the arc popup sends it as
// the angle of a half circle.
constexpr double kArcPi = 3.1415926;

// The fewest selected items a command acts on.
int minimumSelection(Command command);
// True when the command sorts by x, false when by y.
bool sortsByX(Command command);
// True when the command moves x, false when y. The two centre alignments
// move across the axis they sort by.
bool movesX(Command command);

// Moves the boxes (sorted as sortsByX says, at least minimumSelection of
// them) along the command's axis and returns the indexes of the boxes that
// belong in the command's new-position map, in ascending order.
QList<int> apply(Command command, QVector<Box>& boxes);

// A value stored in a single-precision float and read back.
double toSingle(double value);

// The arc through the boxes sorted by x: every y is first put on the first
// box's y (single precision), then the boxes go to equal angle steps between
// the first and the last box's x. Returns false and leaves the boxes alone
// when fewer than three are given or no finite arc exists (a chord of 0).
bool horizontalArc(QVector<Box>& boxes, bool up, double arc);
// The arc through the boxes sorted by y: the chord runs from the first box
// to the last one as they stand, then every x is put on the first box's x.
bool verticalArc(QVector<Box>& boxes, bool up, double arc);

}

#endif
