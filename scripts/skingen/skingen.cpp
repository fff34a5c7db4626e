// Draws kel's tool-bar skin pictures: for every button base name N the three
// pictures N.png (normal), N-pressed.png (menu open) and N-D.png (hovered),
// the icons of the popup rows, and the popup backgrounds. Plain shapes on a
// transparent ground, so the files stay a few hundred bytes each; each
// picture sits on a light rim, so it shows on a dark tool bar as on a light
// one.
//
// Usage: skingen <skin folder>
// A picture that already exists as N.png but that this program does not draw
// (the picture tool's own artwork) is used as the ground of its variants.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <map>

namespace {

// Side of a button picture in pixels. The shapes below are drawn with plain numbers on a 26 by 26
// grid whose middle is 13, so changing this alone resizes the canvas and not the drawings.
constexpr int kSize = 26;
const QColor kInk(0x2b, 0x4a, 0x6f);
const QColor kAccent(0xe0, 0x7b, 0x00);
const QColor kGreen(0x2e, 0x9a, 0x3c);
const QColor kRed(0xc8, 0x2a, 0x2a);
const QColor kFill(0xdb, 0xe7, 0xf4);

using Drawer = std::function<void(QPainter&)>;

// Sets nothing on a painter: the caller passes the pen to setPen and chooses the brush itself. The
// round caps and joins keep short strokes from ending in hard corners at this small size.
QPen ink(qreal w = 1.6, const QColor& c = kInk)
{
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void text(QPainter& p, const QRectF& r, const QString& s, int px, const QColor& c = kInk, bool bold = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Sized in pixels, not points, so the letters fill the same part of the picture whatever
    // resolution the screen reports.
    f.setPixelSize(px);
    f.setBold(bold);
    p.setFont(f);
    // The painter keeps this font and pen afterwards; a drawer that goes on with lines has to set
    // its pen again.
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, s);
}

// The angle is the way the arrow points, with y running down: 0 is right, 90 down, 180 left. The
// two rear corners lie len away from the tip, half a radian to each side. With tip (4, 9), angle
// 180 and len 7 they fall at about (10.1, 5.6) and (10.1, 12.4).
void arrowHead(QPainter& p, QPointF tip, qreal angleDeg, qreal len = 5, const QColor& c = kInk)
{
    const qreal a = qDegreesToRadians(angleDeg);
    QPolygonF tri;
    tri << tip << tip - QPointF(len * std::cos(a - 0.5), len * std::sin(a - 0.5))
        << tip - QPointF(len * std::cos(a + 0.5), len * std::sin(a + 0.5));
    // Leaves the painter without a pen and with the head's colour as brush, so later strokes need
    // their own pen.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(tri);
}

// A line with an arrow head at its end.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c = kInk, bool both = false)
{
    p.setPen(ink(1.6, c));
    p.drawLine(from, to);
    const QPointF d = to - from;
    // From (21.5, 5) to (21.5, 21) the difference is (0, 16), which gives 90 degrees, a head
    // pointing down; with both set, the other head gets 270 and points up.
    const qreal deg = qRadiansToDegrees(std::atan2(d.y(), d.x()));
    arrowHead(p, to, deg, 5, c);
    if (both)
        arrowHead(p, from, deg + 180, 5, c);
}

// Two bars lined up against a guide line: top, centre or bottom (vertical
// alignments); the horizontal ones are the same turned a quarter.
void alignIcon(QPainter& p, int where, bool horizontal)
{
    // Together the four steps swap the axes: what is drawn at (x, y) lands at (y, x). The top
    // guide at y = 4 thus becomes an upright line at x = 4, so 0 means left and 2 means right. A
    // quarter turn alone would put the top guide on the right side.
    if (horizontal) {
        p.translate(kSize, 0);
        p.rotate(90);
        p.translate(0, kSize);
        p.scale(1, -1);
    }
    p.setPen(ink(1));
    p.setBrush(kFill);
    const qreal h1 = 14, h2 = 8;
    // Gives the upper edge of a bar of height h. The bars of 14 and 8 start both at 5 for the top,
    // at 6 and 9 for the centre (both have their middle at 13), and at 7 and 13 for the bottom
    // (both end at 21). Any value but 0 and 1 counts as bottom.
    auto place = [&](qreal h) { return where == 0 ? 5.0 : where == 1 ? 13 - h / 2 : 21 - h; };
    p.drawRect(QRectF(5, place(h1), 6, h1));
    p.drawRect(QRectF(15, place(h2), 6, h2));
    p.setPen(ink(1.6, kAccent));
    // For top and bottom the guide runs one pixel outside the bars' shared edge, so it stays
    // visible beside them; for the centre it crosses both bars.
    const qreal y = where == 0 ? 4 : where == 1 ? 13 : 22;
    p.drawLine(QPointF(2, y), QPointF(24, y));
}

// Three boxes along an axis with a sign in the two gaps.
void spacingIcon(QPainter& p, char sign, bool vertical)
{
    // A point (x, y) lands at (26 - y, x), so the row of boxes becomes a column and the signs turn
    // with it. The boxes lie evenly about y = 13, so no mirroring is needed here as it is for the
    // alignments.
    if (vertical) {
        p.translate(kSize, 0);
        p.rotate(90);
    }
    p.setPen(ink(1));
    p.setBrush(kFill);
    for (qreal x : {2.0, 10.5, 19.0})
        p.drawRect(QRectF(x, 8, 5, 10));
    // The boxes cover 2 to 7, 10.5 to 15.5 and 19 to 24, so these are the middles of the two gaps.
    // They have to move with the boxes when those change.
    for (qreal cx : {8.75, 17.25}) {
        p.setPen(ink(1.4, kAccent));
        switch (sign) {
        case '+':
            p.drawLine(QPointF(cx - 1.5, 13), QPointF(cx + 1.5, 13));
            p.drawLine(QPointF(cx, 11.5), QPointF(cx, 14.5));
            break;
        case '-':
            p.drawLine(QPointF(cx - 1.5, 13), QPointF(cx + 1.5, 13));
            break;
        case '=':
            p.drawLine(QPointF(cx - 1.5, 12), QPointF(cx + 1.5, 12));
            p.drawLine(QPointF(cx - 1.5, 14.5), QPointF(cx + 1.5, 14.5));
            break;
        default: // distribute: guides at both ends
            p.drawLine(QPointF(cx, 5), QPointF(cx, 21));
            break;
        }
    }
}

// Small squares along an arc of the given angle, bowed towards a side
// (0 top, 1 left, 2 right, 3 bottom).
void arcIcon(QPainter& p, int side, qreal degrees)
{
    // With the origin in the middle of the picture, one arc bowed upwards serves all four sides by
    // turning. Any side other than 0, 1 and 2 is drawn as the bottom.
    p.translate(13, 13);
    p.rotate(side == 0 ? 0 : side == 1 ? -90 : side == 2 ? 90 : 180);
    // The ends of the arc stay 20 apart whatever the angle, and the radius follows from that. For
    // 90 degrees half is 45, r is 10 / 0.707 = 14.1 and the bow height 4.1; for 180 degrees both
    // are 10. The angle must lie strictly between 0 and 360, because the sine of its half is
    // divided by.
    const qreal half = qDegreesToRadians(degrees) / 2;
    const qreal chord = 20;
    const qreal r = (chord / 2) / std::sin(half);
    const qreal sag = r - r * std::cos(half); // bow height of the arc
    // Puts the arc's top and its ends equally far from the origin: at 90 degrees they lie at y =
    // -2.1 and 2.1. Flat and steep arcs thus both sit in the middle of the picture.
    const QPointF centre(0, -sag / 2 + r);
    p.setPen(ink(0.8));
    p.setBrush(kAccent);
    const int n = 5;
    for (int i = 0; i < n; ++i) {
        // Steps evenly by angle from -half to half, both ends included: for 90 degrees the squares
        // stand at -45, -22.5, 0, 22.5 and 45. Dividing by n - 1 needs at least two squares.
        const qreal a = -half + 2 * half * i / (n - 1);
        const QPointF pt = centre + QPointF(r * std::sin(a), -r * std::cos(a));
        p.drawRect(QRectF(pt.x() - 2, pt.y() - 2, 4, 4));
    }
    p.setPen(ink(1));
    p.setBrush(Qt::NoBrush);
    // The base line turns with the arc and so lies opposite the bow. At 180 degrees the lowest
    // squares reach y = 7, which still leaves it clear at 9.
    p.drawLine(QPointF(-11, 9), QPointF(11, 9));
}

void star(QPainter& p, QPointF c, qreal r, const QColor& fill)
{
    // Ten corners 36 degrees apart, by turns on the outer radius and on 0.45 of it. Starting at
    // -90 puts the first point straight up; a radius of 11 gives inner corners at 4.95.
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const qreal rr = i % 2 ? r * 0.45 : r;
        const qreal a = qDegreesToRadians(-90 + 36.0 * i);
        poly << c + QPointF(rr * std::cos(a), rr * std::sin(a));
    }
    p.setPen(ink(0.8));
    p.setBrush(fill);
    p.drawPolygon(poly);
}

// Keeps to the left part of the picture, x from 2 to 20, so an arrow can leave the screen and
// still end inside the canvas.
void monitor(QPainter& p)
{
    p.setPen(ink(1.4));
    p.setBrush(kFill);
    p.drawRoundedRect(QRectF(2, 4, 18, 13), 1.5, 1.5);
    p.drawLine(QPointF(11, 17), QPointF(11, 21));
    p.drawLine(QPointF(7, 21), QPointF(15, 21));
}

// The point given is the top of the head at its middle, and s scales everything below it. With
// (10, 6) and s = 1 the head covers y 6 to 12 and the shoulders 13 to 19, 12 pixels wide.
void person(QPainter& p, QPointF at, qreal s, const QColor& c)
{
    p.setPen(ink(1, kInk));
    p.setBrush(c);
    p.drawEllipse(QRectF(at.x() - 3 * s, at.y(), 6 * s, 6 * s));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // keeps the upper half of the ellipse. The chord closes it with a flat lower edge.
    p.drawChord(QRectF(at.x() - 6 * s, at.y() + 7 * s, 12 * s, 12 * s), 0, 180 * 16);
}

void circularArrow(QPainter& p, bool clockwise)
{
    p.setPen(ink(2));
    p.setBrush(Qt::NoBrush);
    // Three quarters of a circle; the clockwise one starts at 120 degrees and leaves the upper
    // left quarter open. Only the arc is drawn here, and the caller sets the head near its start.
    p.drawArc(QRectF(5, 6, 16, 16), clockwise ? 120 * 16 : 60 * 16, clockwise ? -270 * 16 : 270 * 16);
}

void hookArrow(QPainter& p)
{
    // Undo: a hook bending back to the left.
    QPainterPath path;
    path.moveTo(20, 21);
    path.cubicTo(22, 12, 16, 8, 8, 9);
    p.setPen(ink(2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The curve ends at (8, 9), while the head reaches from x = 4 back to about 10, so it covers
    // the blunt end of the thick stroke.
    arrowHead(p, QPointF(4, 9), 180, 7);
}

// Maps a picture's base name to the function that draws it. Each drawer runs once on a fresh
// canvas and painter, so it may move or turn the painter and leave pen and brush as they fall. An
// entry added here makes main write three files under that name; a name used twice keeps just the
// later drawer.
std::map<QString, Drawer> buttonDrawers()
{
    std::map<QString, Drawer> d;
    d["New"] = [](QPainter& p) {
        QPolygonF page;
        page << QPointF(6, 3) << QPointF(16, 3) << QPointF(21, 8) << QPointF(21, 23) << QPointF(6, 23);
        p.setPen(ink(1.4));
        p.setBrush(Qt::white);
        p.drawPolygon(page);
        p.drawPolyline(QPolygonF() << QPointF(16, 3) << QPointF(16, 8) << QPointF(21, 8));
        p.setPen(ink(1.4, kAccent));
        p.drawLine(QPointF(10, 14), QPointF(17, 14));
        p.drawLine(QPointF(13.5, 10.5), QPointF(13.5, 17.5));
    };
    d["Open"] = [](QPainter& p) {
        p.setPen(ink(1.2));
        p.setBrush(QColor(0xd9, 0xa4, 0x2a));
        p.drawPolygon(QPolygonF() << QPointF(3, 7) << QPointF(9, 7) << QPointF(11, 9) << QPointF(21, 9)
                                  << QPointF(21, 21) << QPointF(3, 21));
        p.setBrush(QColor(0xf5, 0xcd, 0x5a));
        p.drawPolygon(QPolygonF() << QPointF(6, 12) << QPointF(24, 12) << QPointF(21, 21) << QPointF(3, 21));
    };
    d["Save"] = [](QPainter& p) {
        p.setPen(ink(1.2));
        p.setBrush(QColor(0x3b, 0x6e, 0xb4));
        p.drawRoundedRect(QRectF(4, 4, 18, 18), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 4, 10, 6));
        p.drawRect(QRectF(7, 14, 12, 8));
    };
    d["Undo"] = [](QPainter& p) { hookArrow(p); };
    d["Redo"] = [](QPainter& p) {
        // Mirrors the undo hook left to right: x becomes 26 - x, so the tip moves from 4 to 22.
        p.translate(kSize, 0);
        p.scale(-1, 1);
        hookArrow(p);
    };
    d["member"] = [](QPainter& p) {
        // The figure behind, smaller and paler, comes first so that the front one covers part of
        // it.
        person(p, QPointF(17, 4), 0.8, kFill);
        person(p, QPointF(10, 6), 1.0, QColor(0xa9, 0xc4, 0xe0));
    };
    d["output"] = [](QPainter& p) {
        monitor(p);
        arrow(p, QPointF(13, 10), QPointF(24, 10), kAccent);
    };
    d["closeOutput"] = [](QPainter& p) {
        monitor(p);
        p.setPen(ink(2, kRed));
        p.drawLine(QPointF(7, 7), QPointF(15, 14));
        p.drawLine(QPointF(15, 7), QPointF(7, 14));
    };
    d["refresh"] = [](QPainter& p) {
        circularArrow(p, true);
        arrowHead(p, QPointF(8, 9), 215, 6);
    };
    d["AllScene"] = [](QPainter& p) {
        p.setPen(ink(2));
        for (QPointF c : {QPointF(4, 4), QPointF(22, 4), QPointF(22, 22), QPointF(4, 22)}) {
            // The signs point both strokes of a corner inwards: for (22, 4) they are -1 and 1, so
            // the lines run to (16, 4) and (22, 10).
            const qreal sx = c.x() < 13 ? 1 : -1, sy = c.y() < 13 ? 1 : -1;
            p.drawLine(c, c + QPointF(6 * sx, 0));
            p.drawLine(c, c + QPointF(0, 6 * sy));
        }
        p.setPen(ink(1));
        p.setBrush(kFill);
        p.drawRect(QRectF(9, 9, 8, 8));
    };
    d["EqualWidth"] = [](QPainter& p) {
        p.setPen(ink(1));
        p.setBrush(kFill);
        p.drawRect(QRectF(5, 3, 16, 6));
        p.drawRect(QRectF(5, 11, 16, 6));
        arrow(p, QPointF(5, 21.5), QPointF(21, 21.5), kAccent, true);
    };
    d["EqualHeight"] = [](QPainter& p) {
        p.setPen(ink(1));
        p.setBrush(kFill);
        p.drawRect(QRectF(3, 5, 6, 16));
        p.drawRect(QRectF(11, 5, 6, 16));
        arrow(p, QPointF(21.5, 5), QPointF(21.5, 21), kAccent, true);
    };
    d["CursorArrow"] = [](QPainter& p) {
        QPolygonF a;
        a << QPointF(7, 3) << QPointF(7, 21) << QPointF(11, 17) << QPointF(14, 23) << QPointF(17, 22)
          << QPointF(14, 16) << QPointF(20, 16);
        p.setPen(ink(1.2, Qt::black));
        p.setBrush(Qt::white);
        p.drawPolygon(a);
    };
    d["CursorHand"] = [](QPainter& p) {
        p.setPen(ink(1, Qt::black));
        p.setBrush(QColor(0xf6, 0xe0, 0xc8));
        // The two outer fingers start two pixels lower than the middle ones. The palm is painted
        // after them and hides their lower ends.
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(7 + 3.5 * i, 4 + (i == 0 || i == 3 ? 2 : 0), 3.5, 11), 1.7, 1.7);
        QPainterPath palm;
        palm.addRoundedRect(QRectF(7, 11, 14, 11), 4, 4);
        p.drawPath(palm);
        p.drawRoundedRect(QRectF(3, 11, 6, 3.5), 1.7, 1.7);
    };
    d["IDPlus"] = [](QPainter& p) {
        text(p, QRectF(0, 3, 20, 20), QStringLiteral("ID"), 12);
        p.setPen(ink(2, kAccent));
        p.drawLine(QPointF(18, 6), QPointF(24, 6));
        p.drawLine(QPointF(21, 3), QPointF(21, 9));
    };
    d["TB-SeatCell"] = [](QPainter& p) {
        p.setPen(ink(1.2));
        p.setBrush(kFill);
        p.drawRoundedRect(QRectF(4, 16, 18, 7), 2, 2);
        p.setPen(ink(1.6));
        p.drawLine(QPointF(13, 16), QPointF(15, 8));
        p.setPen(ink(1));
        p.setBrush(kGreen);
        p.drawEllipse(QRectF(12.5, 3, 5, 6));
        p.setBrush(kRed);
        p.drawEllipse(QRectF(7, 18.5, 2.5, 2.5));
    };
    // Builds a drawer for one colour of lettering. The colour is captured by value because the
    // drawer is called long after this call's argument is gone.
    auto led = [](const QColor& glow) {
        return [glow](QPainter& p) {
            p.setPen(ink(1.2));
            p.setBrush(QColor(0x22, 0x22, 0x22));
            p.drawRect(QRectF(2, 7, 22, 12));
            text(p, QRectF(2, 7, 22, 12), QStringLiteral("LED"), 8, glow);
            // The lettering left the pen in the glow colour, so the legs need the ink again.
            p.setPen(ink(1.2));
            p.drawLine(QPointF(7, 19), QPointF(5, 23));
            p.drawLine(QPointF(19, 19), QPointF(21, 23));
        };
    };
    d["LED"] = led(QColor(0x4c, 0xe0, 0x5a));
    d["LED-N"] = led(QColor(0xff, 0xb0, 0x30));
    d["Projector"] = [](QPainter& p) {
        p.setPen(ink(1.2));
        p.setBrush(kFill);
        p.drawRoundedRect(QRectF(2, 9, 16, 10), 2, 2);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(11, 11, 6, 6));
        p.setPen(ink(1.2, kAccent));
        p.drawLine(QPointF(19, 12), QPointF(24, 9));
        p.drawLine(QPointF(19, 14), QPointF(24, 14));
        p.drawLine(QPointF(19, 16), QPointF(24, 19));
        p.setPen(ink(1.2));
        p.drawLine(QPointF(5, 19), QPointF(5, 22));
        p.drawLine(QPointF(15, 19), QPointF(15, 22));
    };
    d["Camera"] = [](QPainter& p) {
        p.setPen(ink(1.2));
        p.setBrush(kFill);
        p.drawRoundedRect(QRectF(2, 8, 16, 11), 2, 2);
        p.drawPolygon(QPolygonF() << QPointF(18, 12) << QPointF(24, 8) << QPointF(24, 19) << QPointF(18, 15));
        p.setBrush(kRed);
        p.drawEllipse(QRectF(4, 10, 3, 3));
    };
    d["DVD"] = [](QPainter& p) {
        p.setPen(ink(1.2));
        // The gradient's centre lies up and left of the disc's own centre at (13, 13), which makes
        // the bright spot look like light falling on it.
        QRadialGradient g(QPointF(10, 10), 14);
        g.setColorAt(0, QColor(0xf4, 0xf4, 0xf8));
        g.setColorAt(1, QColor(0x9c, 0xb3, 0xcc));
        p.setBrush(g);
        p.drawEllipse(QRectF(3, 3, 20, 20));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(10.5, 10.5, 5, 5));
        text(p, QRectF(3, 14, 20, 8), QStringLiteral("DVD"), 6);
    };
    d["TP_Circle"] = [](QPainter& p) {
        p.setPen(ink(1.6));
        p.setBrush(kFill);
        p.drawEllipse(QRectF(4, 4, 18, 18));
    };
    d["TP_Rectangle"] = [](QPainter& p) {
        p.setPen(ink(1.6));
        p.setBrush(kFill);
        p.drawRect(QRectF(3, 6, 20, 14));
    };
    d["TP_Column"] = [](QPainter& p) {
        p.setPen(ink(1));
        p.setBrush(QColor(0x3b, 0x6e, 0xb4));
        p.drawRect(QRectF(5, 12, 4, 10));
        p.setBrush(kAccent);
        p.drawRect(QRectF(11, 5, 4, 17));
        p.setBrush(kGreen);
        p.drawRect(QRectF(17, 9, 4, 13));
        p.setPen(ink(1.4));
        p.drawLine(QPointF(3, 22), QPointF(23, 22));
    };
    d["TP_Pie"] = [](QPainter& p) {
        p.setPen(ink(1));
        p.setBrush(QColor(0x3b, 0x6e, 0xb4));
        // From 90 degrees over 250 this ends at 340, the same as -20, where the second slice
        // starts; its 110 degrees close the circle. The second slice's box is shifted by 2 right
        // and 2 up, so it stands out from the pie.
        p.drawPie(QRectF(3, 4, 18, 18), 90 * 16, 250 * 16);
        p.setBrush(kAccent);
        p.drawPie(QRectF(5, 2, 18, 18), -20 * 16, 110 * 16);
    };
    d["TP_StaticText"] = [](QPainter& p) {
        text(p, QRectF(0, 0, 26, 20), QStringLiteral("A"), 17);
        p.setPen(ink(1.4));
        p.drawLine(QPointF(5, 22), QPointF(21, 22));
    };
    d["TP_DynamicText"] = [](QPainter& p) {
        text(p, QRectF(0, 2, 18, 20), QStringLiteral("A"), 15);
        p.setPen(ink(1.4, kAccent));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(15, 13, 9, 9), 90 * 16, -270 * 16);
        // The tip sits on the arc's starting point, the top middle of its box: 15 + 4.5 = 19.5.
        arrowHead(p, QPointF(19.5, 13), 180, 4, kAccent);
    };
    d["TP_PDF"] = [](QPainter& p) {
        p.setPen(ink(1.2));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(5, 2) << QPointF(16, 2) << QPointF(21, 7) << QPointF(21, 24)
                                  << QPointF(5, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawRect(QRectF(2, 11, 20, 8));
        text(p, QRectF(2, 11, 20, 8), QStringLiteral("PDF"), 7, Qt::white);
    };
    // Shared by the three filled buttons below, whose drawers each keep their own copy, since they
    // outlive this function. The gradient runs down the left edge, so the shade changes from top
    // to bottom only.
    auto buttonFace = [](QPainter& p, const QRectF& r, bool round) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0xfd, 0xe0, 0xa8));
        g.setColorAt(1, kAccent);
        p.setPen(ink(1.2, QColor(0x8a, 0x4b, 0x00)));
        p.setBrush(g);
        if (round)
            p.drawEllipse(r);
        else
            p.drawRoundedRect(r, 3, 3);
    };
    d["TB_CircleBtn"] = [buttonFace](QPainter& p) { buttonFace(p, QRectF(3, 3, 20, 20), true); };
    d["TB_RectangleBtn"] = [buttonFace](QPainter& p) { buttonFace(p, QRectF(2, 6, 22, 14), false); };
    d["TB_ImageBtn"] = [buttonFace](QPainter& p) {
        buttonFace(p, QRectF(2, 4, 22, 18), false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(16, 7, 4, 4));
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF() << QPointF(4, 20) << QPointF(11, 10) << QPointF(17, 20));
    };
    d["TB_SignBtn"] = [](QPainter& p) {
        p.setPen(ink(1.2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(4, 4, 18, 19), 2, 2);
        p.setPen(ink(2.4, kGreen));
        p.drawPolyline(QPolygonF() << QPointF(8, 13) << QPointF(12, 18) << QPointF(19, 8));
    };
    d["TB_VoteBtn"] = [](QPainter& p) {
        p.setPen(ink(1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 2, 9, 11));
        p.setPen(ink(1.4, kGreen));
        p.drawPolyline(QPolygonF() << QPointF(11, 7) << QPointF(13, 10) << QPointF(16, 4));
        p.setPen(ink(1.2));
        p.setBrush(QColor(0x3b, 0x6e, 0xb4));
        // The box is painted over the ballot's lower end, which reaches y = 13, so the paper seems
        // to stick in the slot drawn last.
        p.drawRect(QRectF(3, 12, 20, 11));
        p.setBrush(Qt::black);
        p.drawRect(QRectF(8, 12, 11, 1.5));
    };
    d["TB_ElectBtn"] = [](QPainter& p) { star(p, QPointF(13, 14), 11, QColor(0xf5, 0xc5, 0x18)); };
    d["TB_RateBtn"] = [](QPainter& p) {
        star(p, QPointF(6, 16), 5, QColor(0xf5, 0xc5, 0x18));
        star(p, QPointF(13, 9), 5, QColor(0xf5, 0xc5, 0x18));
        star(p, QPointF(20, 16), 5, Qt::white);
    };
    d["ZoomIn"] = [](QPainter& p) {
        p.setPen(ink(1.6));
        p.setBrush(QColor(0xee, 0xf4, 0xfb));
        p.drawEllipse(QRectF(3, 3, 14, 14));
        p.setPen(ink(3));
        p.drawLine(QPointF(15, 15), QPointF(22, 22));
        p.setPen(ink(1.6, kAccent));
        p.drawLine(QPointF(7, 10), QPointF(13, 10));
        p.drawLine(QPointF(10, 7), QPointF(10, 13));
    };
    d["Top_Align"] = [](QPainter& p) { alignIcon(p, 0, false); };
    d["SpacingV_Align"] = [](QPainter& p) { spacingIcon(p, '|', true); };
    // The same arc as the row picture Top2_Arc, whose angle is 45 * 2.
    d["Top_Arc"] = [](QPainter& p) { arcIcon(p, 0, 90); };
    return d;
}

// These pictures get no hovered or pressed look; main writes one file for each. The names must not
// repeat those of the buttons, or the row picture would overwrite the button's normal one.
std::map<QString, Drawer> rowDrawers()
{
    std::map<QString, Drawer> d;
    d["CentreV_Align"] = [](QPainter& p) { alignIcon(p, 1, false); };
    d["Bottom_Align"] = [](QPainter& p) { alignIcon(p, 2, false); };
    d["Left_Align"] = [](QPainter& p) { alignIcon(p, 0, true); };
    d["CentreH_Align"] = [](QPainter& p) { alignIcon(p, 1, true); };
    d["Right_Align"] = [](QPainter& p) { alignIcon(p, 2, true); };
    d["AddV_Align"] = [](QPainter& p) { spacingIcon(p, '+', true); };
    d["LessV_Align"] = [](QPainter& p) { spacingIcon(p, '-', true); };
    d["EqualV_Align"] = [](QPainter& p) { spacingIcon(p, '=', true); };
    d["AddH_Align"] = [](QPainter& p) { spacingIcon(p, '+', false); };
    d["LessH_Align"] = [](QPainter& p) { spacingIcon(p, '-', false); };
    d["EqualH_Align"] = [](QPainter& p) { spacingIcon(p, '=', false); };
    d["SpacingH_Align"] = [](QPainter& p) { spacingIcon(p, '|', false); };
    // The order has to match the side numbers of arcIcon, as the index is both the name's and the
    // drawing's.
    const char* sides[] = {"Top", "Left", "Right", "Bottom"};
    for (int s = 0; s < 4; ++s)
        for (int k = 1; k <= 4; ++k)
            d[QStringLiteral("%1%2_Arc").arg(QLatin1String(sides[s])).arg(k)] = [s, k](QPainter& p) {
                // Side 1 with k = 3 is Left3_Arc at 135 degrees. Both loop variables are captured
                // by value, for the drawer runs after the loops have ended.
                arcIcon(p, s, 45.0 * k);
            };
    return d;
}

QImage canvas(int w = kSize, int h = kSize)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in its memory, so it has to be cleared before anything is
    // drawn with transparency.
    img.fill(Qt::transparent);
    return img;
}

// The picture on a light rim a pixel wide around everything drawn: dark ink keeps its outline on a dark tool bar or list, and on a
// light one the rim melts into the ground.
QImage withRim(const QImage& picture)
{
    const QImage icon = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = icon.width(), h = icon.height();
    QImage img = canvas(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The strongest alpha among the pixel and its eight neighbours. Neighbours outside the
            // picture are skipped, so a shape that touches the border has no rim on that side.
            int reach = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
                        reach = std::max(reach, qAlpha(icon.pixel(x + dx, y + dy)));
            // Full strength beside a stroke drawn half a pixel off the grid,
            // whose own pixels are only half covered.
            const int a = std::min(255, reach * 2) * 4 / 5;
            // Alpha 128 nearby doubles to 256, is held at 255 and gives 204; alpha 60 gives 96,
            // and 0 leaves the pixel clear. The cap of 204 keeps the rim slightly see-through.
            img.setPixel(x, y, qRgba(a, a, a, a)); // white, premultiplied
        }
    }
    QPainter p(&img);
    // The picture goes over the rim, which therefore shows only where the picture is not opaque.
    p.drawImage(0, 0, icon);
    return img;
}

QImage drawn(const Drawer& draw)
{
    QImage img = canvas();
    {
        // The painter has to end before withRim reads the pixels, hence the inner block.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p);
    }
    return withRim(img);
}

// The hovered and the menu-open looks: the picture on a rounded plate.
QImage onPlate(const QImage& icon, const QColor& plate, const QColor& edge, int shift)
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 1));
    p.setBrush(plate);
    // The half pixel puts the one pixel wide edge in the middle of the outermost pixels, so it
    // comes out sharp along the straight sides.
    p.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 4, 4);
    // A picture of button size is used as it is, without the blur of scaling. Another size is
    // fitted into 24 by 24 with its proportions kept: 48 by 32 becomes 24 by 16 and is then placed
    // at (1, 5) before the shift.
    const QImage scaled = icon.size() == QSize(kSize, kSize)
        ? icon
        : icon.scaled(kSize - 2, kSize - 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A shift of 1 moves the picture right and down, which makes the button look pushed in; the
    // hovered look uses 0.
    p.drawImage(QPointF((kSize - scaled.width()) / 2.0 + shift, (kSize - scaled.height()) / 2.0 + shift), scaled);
    return img;
}

QImage popupBackground(const QColor& top, const QColor& bottom)
{
    QImage img = canvas(24, 24);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    p.setPen(QColor(0x8a, 0xa0, 0xb8));
    // An outline drawn with a one pixel pen covers one pixel more than its size, so 23 reaches the
    // last row and column of the 24.
    p.drawRect(0, 0, 23, 23);
    return img;
}

QImage comboArrow(const QColor& c)
{
    QImage img = canvas(12, 12);
    {
        // Closed before withRim reads the image, as in drawn.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(QPolygonF() << QPointF(2, 4) << QPointF(10, 4) << QPointF(6, 9));
    }
    return withRim(img);
}

bool save(const QImage& img, const QString& path)
{
    // For PNG the last argument sets only how hard the file is packed, and a low number packs
    // harder; the pixels stay exact.
    if (!img.save(path, "PNG", 9)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        QTextStream(stderr) << "usage: skingen <skin folder> [contact sheet.png]\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        return 1;
    // Collects the outcome of every write. The &= always evaluates its right side, so one failed
    // picture does not keep the others from being written, and the exit code still tells of it.
    bool ok = true;
    // Expects the picture with its rim already on, for onPlate adds none. With writeBase false the
    // file N.png is left untouched.
    auto threeLooks = [&](const QString& name, const QImage& icon, bool writeBase) {
        if (writeBase)
            ok &= save(icon, dir.filePath(name + ".png"));
        ok &= save(onPlate(icon, QColor(0xa9, 0xc4, 0xe0), QColor(0x4f, 0x7f, 0xb0), 1),
                   dir.filePath(name + "-pressed.png"));
        ok &= save(onPlate(icon, QColor(0xe2, 0xee, 0xfa), QColor(0x7a, 0xa7, 0xd6), 0),
                   dir.filePath(name + "-D.png"));
    };

    for (const auto& [name, draw] : buttonDrawers())
        threeLooks(name, drawn(draw), true);
    for (const auto& [name, draw] : rowDrawers())
        ok &= save(drawn(draw), dir.filePath(name + ".png"));

    // The picture tool keeps its own artwork; only its two other looks are drawn.
    const QImage picture(dir.filePath(QStringLiteral("TP_Image.png")));
    // Null when the file is absent or cannot be decoded. The run goes on to the remaining pictures
    // but ends with exit code 1.
    if (picture.isNull()) {
        QTextStream(stderr) << "TP_Image.png is missing in " << dir.path() << "\n";
        ok = false;
    } else {
        // The artwork may have any size, since onPlate fits it to the plate, and it gets no rim.
        threeLooks(QStringLiteral("TP_Image"), picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), false);
    }

    // The combo box arrow shows its three states by colour alone, without a plate.
    ok &= save(comboArrow(kInk), dir.filePath(QStringLiteral("ComboBox.png")));
    ok &= save(comboArrow(QColor(0x1a, 0x2e, 0x46)), dir.filePath(QStringLiteral("ComboBox-pressed.png")));
    ok &= save(comboArrow(QColor(0x4a, 0x4a, 0x4a)), dir.filePath(QStringLiteral("ComboBox-D.png")));

    ok &= save(popupBackground(QColor(0xfb, 0xfc, 0xfe), QColor(0xe4, 0xea, 0xf2)),
               dir.filePath(QStringLiteral("popupSeatBg.png")));
    ok &= save(popupBackground(QColor(0xfb, 0xfc, 0xfe), QColor(0xe6, 0xee, 0xe6)),
               dir.filePath(QStringLiteral("SpacingBg.png")));
    ok &= save(popupBackground(QColor(0xfb, 0xfc, 0xfe), QColor(0xee, 0xe8, 0xf4)),
               dir.filePath(QStringLiteral("popupAlignBg.png")));
    ok &= save(popupBackground(QColor(0xfe, 0xfc, 0xf8), QColor(0xf4, 0xea, 0xdc)),
               dir.filePath(QStringLiteral("popupArcBg.png")));

    if (argc == 3) {
        // Every picture of the folder, three times its size, to look them over.
        const QStringList files = dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        // A cell is 86 pixels: 78 for the picture and a margin of 4 on each side.
        const int cell = 3 * kSize + 8, columns = 12;
        // The row count is rounded up: 100 files give (100 + 11) / 12 = 9 rows, a sheet of 1032 by
        // 774.
        QImage sheet(columns * cell, int((files.size() + columns - 1) / columns) * cell, QImage::Format_RGB32);
        sheet.fill(QColor(0xc0, 0xc0, 0xc0));
        QPainter p(&sheet);
        for (int i = 0; i < files.size(); ++i) {
            const QImage img(dir.filePath(files.at(i)));
            p.drawImage(QRect((i % columns) * cell + 4, (i / columns) * cell + 4, 3 * kSize, 3 * kSize),
                        img.scaled(3 * kSize, 3 * kSize, Qt::KeepAspectRatio));
        }
        // The painter is still in scope here, so it is ended by hand before the sheet is saved.
        p.end();
        ok &= save(sheet, QString::fromLocal8Bit(argv[2]));
    }
    return ok ? 0 : 1;
}
