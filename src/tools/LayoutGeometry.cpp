/*
 * Computes new positions for a set of boxes without touching scene items. apply aligns, centres or
 * spaces them in place and returns the indexes of the boxes whose positions count as new; the two
 * arc functions spread them along a circle and report success. The order of the boxes matters
 * throughout: the first, and for some commands the last, is the reference, and sortsByX tells
 * which axis orders them for a command. Sizes are read but not changed.
 */
#include "tools/LayoutGeometry.h"

#include <cmath>

namespace LayoutGeometry {

namespace {

// The coordinate along the command's axis and the extent along it.
double& pos(Box& b, bool alongX)
{
    return alongX ? b.x : b.y;
}

double extent(const Box& b, bool alongX)
{
    return alongX ? b.w : b.h;
}

QList<int> allIndexes(int n)
{
    QList<int> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(i);
    return out;
}

QList<int> allButFirst(int n)
{
    QList<int> out;
    out.reserve(n);
    for (int i = 1; i < n; ++i)
        out.append(i);
    return out;
}

QList<int> increase(QVector<Box>& boxes, bool alongX)
{
    // Box k moves by k units, which widens each gap by one: 0, 50, 100 becomes 0, 51, 102.
    for (int k = 1; k < boxes.size(); ++k)
        pos(boxes[k], alongX) += k;
    return allButFirst(int(boxes.size()));
}

QList<int> reduce(QVector<Box>& boxes, bool alongX)
{
    // Needs at least one box, which apply ensures through minimumSelection.
    const double first = pos(boxes[0], alongX);
    for (int k = 1; k < boxes.size(); ++k) {
        // Cut toward zero; adding 0.0 turns a cut -0.0 into 0.
        const double t = std::trunc(pos(boxes[k], alongX) - k) + 0.0;
        // No box may pass the first one. With the first at 10, a second at 10.5 is cut to 9 and
        // put back to 10, while one at 50.5 goes to 49.
        pos(boxes[k], alongX) = first > t ? first : t;
    }
    return allButFirst(int(boxes.size()));
}

QList<int> equalGaps(QVector<Box>& boxes, bool alongX)
{
    const int n = int(boxes.size());
    // Summed in single precision, with each addition rounded, so the result can differ slightly
    // from a double sum.
    float inner = 0;
    for (int i = 1; i < n - 1; ++i)
        inner = float(inner + extent(boxes[i], alongX));
    // The free space between the two outer boxes. For boxes 20 wide at 0, 30 and 100 it is 100 - 0
    // - 20 - 20 = 60, so both gaps are 30 and the middle box goes to 50. Overlapping boxes can
    // make it negative, and then they overlap evenly.
    const double span = pos(boxes[n - 1], alongX) - pos(boxes[0], alongX) - extent(boxes[0], alongX) - inner;
    const double gap = toSingle(span / (n - 1));
    for (int i = 1; i < n - 1; ++i)
        pos(boxes[i], alongX) = pos(boxes[i - 1], alongX) + extent(boxes[i - 1], alongX) + gap;
    // The last box keeps its place and stays out of the new-position map.
    QList<int> out;
    for (int i = 0; i < n - 1; ++i)
        out.append(i);
    return out;
}

QList<int> removeGaps(QVector<Box>& boxes, bool alongX)
{
    // Runs in ascending order because each box starts at the end of its already moved neighbour.
    // The first one stays but is still reported.
    for (int i = 1; i < boxes.size(); ++i)
        pos(boxes[i], alongX) = pos(boxes[i - 1], alongX) + extent(boxes[i - 1], alongX);
    return allIndexes(int(boxes.size()));
}

// Angles and lengths of the circle on which an arc places its boxes.
struct Arc
{
    // Angle of the first box, in radians.
    double a = 0;
    // Signed radius, negative when up is false.
    double R = 0;
    // Signed offset of the circle's centre from the chord.
    double d = 0;
    // Angle between neighbouring boxes.
    double step = 0;
};

// The circle through the chord's ends for the given central angle.
Arc arcFor(double chord, bool up, double angle, int n)
{
    Arc arc;
    arc.a = (kArcPi - angle) * 0.5;
    const double r0 = (chord * 0.5) / std::cos(arc.a);
    // Height of the arc over its chord. A chord of 100 with an angle of kArcPi gives a = 0 and a
    // rise of 50, hence d = 0 and R = 50.
    const double rise = r0 - std::sin(arc.a) * r0;
    const double h = up ? rise : -rise;
    const double c2 = chord * chord;
    // A height of zero makes d and R non-finite here; the callers find that in the resulting
    // positions.
    arc.d = (c2 - 4 * h * h) / (8 * h);
    arc.R = (c2 + 4 * h * h) / (8 * h);
    arc.step = angle / (n - 1);
    return arc;
}

bool allFinite(const QVector<Box>& boxes)
{
    for (const Box& b : boxes) {
        if (!std::isfinite(b.x) || !std::isfinite(b.y))
            return false;
    }
    return true;
}

}

double toSingle(double value)
{
    // The trip through float drops digits a float cannot hold: 16777217 becomes 16777216.
    return double(float(value));
}

int minimumSelection(Command command)
{
    // Equal spacing needs a box between the two that stay fixed.
    return command == Command::VEqual || command == Command::HEqual ? 3 : 2;
}

bool sortsByX(Command command)
{
    switch (command) {
    case Command::LeftAlign:
    case Command::HorizontallyCenter:
    case Command::RightAlign:
    case Command::HSpacingIncreases:
    case Command::HSpacingReduce:
    case Command::HEqual:
    case Command::HRemoveSpacing:
        return true;
    default:
        return false;
    }
}

bool movesX(Command command)
{
    // The two centring commands are ordered along one axis and move along the other; the rest use
    // the same axis for both.
    switch (command) {
    case Command::HorizontallyCenter:
        return false;
    case Command::VerticalCenter:
        return true;
    default:
        return sortsByX(command);
    }
}

QList<int> apply(Command command, QVector<Box>& boxes)
{
    const int n = int(boxes.size());
    if (n < minimumSelection(command))
        return {};
    switch (command) {
    case Command::LeftAlign: {
        const double left = toSingle(boxes[0].x);
        for (Box& b : boxes)
            b.x = left;
        return allIndexes(n);
    }
    case Command::TopAlign: {
        const double top = toSingle(boxes[0].y);
        for (Box& b : boxes)
            b.y = top;
        return allIndexes(n);
    }
    case Command::RightAlign: {
        // The reference is the right edge of the last box in order. With that box at 100 and 40
        // wide, the edge is 140 and a box 30 wide goes to 110.
        const double right = toSingle(boxes[n - 1].x + boxes[n - 1].w);
        for (Box& b : boxes)
            b.x = right - b.w;
        return allIndexes(n);
    }
    case Command::BottomAlign: {
        const double bottom = toSingle(boxes[n - 1].y + boxes[n - 1].h);
        for (Box& b : boxes)
            b.y = bottom - b.h;
        return allIndexes(n);
    }
    case Command::HorizontallyCenter: {
        // The vertical centres go on the left-most box's centre line.
        const double half = toSingle(0.5 * boxes[0].h);
        // Rounded to single twice, for the half and for the sum. A first box at y 10 with height
        // 40 gives a centre of 30, so a box 20 high goes to y 20.
        const double centre = toSingle(half + boxes[0].y);
        for (Box& b : boxes)
            b.y = centre - 0.5 * b.h;
        return allIndexes(n);
    }
    case Command::VerticalCenter: {
        // The horizontal centres go on the top-most box's centre line.
        const double half = toSingle(0.5 * boxes[0].w);
        const double centre = toSingle(half + boxes[0].x);
        for (Box& b : boxes)
            b.x = centre - 0.5 * b.w;
        return allIndexes(n);
    }
    case Command::VSpacingIncreases:
        return increase(boxes, false);
    case Command::HSpacingIncreases:
        return increase(boxes, true);
    case Command::VSpacingReduce:
        return reduce(boxes, false);
    case Command::HSpacingReduce:
        return reduce(boxes, true);
    case Command::VEqual:
        return equalGaps(boxes, false);
    case Command::HEqual:
        return equalGaps(boxes, true);
    case Command::VRemoveSpacing:
        return removeGaps(boxes, false);
    case Command::HRemoveSpacing:
        return removeGaps(boxes, true);
    }
    return {};
}

bool horizontalArc(QVector<Box>& boxes, bool up, double angle)
{
    const int n = int(boxes.size());
    if (n < 3)
        return false;
    const double y1 = toSingle(boxes[0].y);
    const double x1 = boxes[0].x;
    const double x2 = boxes[n - 1].x;
    // Every box stands on y1 now, so the chord is the x span alone.
    const double chord = std::sqrt((x2 - x1) * (x2 - x1));
    // Written as a negation so that a NaN chord is refused along with a zero one.
    if (!(chord > 0))
        return false;
    const Arc arc = arcFor(chord, up, angle, n);
    const double xm = (x1 + x2) * 0.5;
    // Works on a copy, so the caller's boxes are unchanged when the result is refused.
    QVector<Box> moved = boxes;
    for (int i = 0; i < n; ++i) {
        const double t = arc.a + i * arc.step;
        moved[i].x = xm - std::cos(t) * arc.R;
        // With up true the sine lifts the middle boxes to smaller y; a negative d and R bend the
        // row the other way.
        moved[i].y = (arc.d + y1) - std::sin(t) * arc.R;
    }
    if (!allFinite(moved))
        return false;
    boxes = moved;
    return true;
}

bool verticalArc(QVector<Box>& boxes, bool up, double angle)
{
    const int n = int(boxes.size());
    if (n < 3)
        return false;
    const double x1 = boxes[0].x;
    const double y1 = boxes[0].y;
    const double x2 = boxes[n - 1].x;
    const double y2 = boxes[n - 1].y;
    // The last box's x offset counts in the chord, as it stood before the
    // boxes were put on one line.
    const double chord = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (!(chord > 0))
        return false;
    const Arc arc = arcFor(chord, up, angle, n);
    const double ym = (y1 + y2) * 0.5;
    QVector<Box> moved = boxes;
    for (int i = 0; i < n; ++i) {
        const double t = arc.a + i * arc.step;
        // The axes swap roles against horizontalArc: the boxes spread along y and bulge along x,
        // toward smaller x when up is true.
        moved[i].x = (arc.d + x1) - std::sin(t) * arc.R;
        moved[i].y = ym - std::cos(t) * arc.R;
    }
    if (!allFinite(moved))
        return false;
    boxes = moved;
    return true;
}

}
