#ifndef KEL_SCENE_STOREDVALUES_H
#define KEL_SCENE_STOREDVALUES_H

#include <QPointF>
#include <QSizeF>
#include <QVariant>

// Bounds for values read from project files. A file may come from a damaged
// disk or from anyone, so ids that would overflow the id counters are
// refused, and sizes, positions, borders, fonts and zoom are brought into
// ranges every item can lay out and paint.
//
// Every loader reads an item's place and size through position() and
// size() (and a name plate's cabinets through boxCount()). Geometry is
// clamped, never refused: the row's own settings (commands, macros, texts)
// are worth more than where it stood, and a clamped item can still be found
// and put back. Only an id is refused, as nothing can stand in for it.
namespace StoredValues {

// Ids are 0..2^31-2: the counters hand out one more than the largest id
// loaded, and that must still fit an int.
constexpr int kMaxId = 2147483646;
// Every point of an item then lies within 2e6 of the origin, and even at the
// largest zoom a stored page may ask for (1024 times) it maps to device
// pixels an int holds (2^31 is about 2.1e9).
constexpr double kMaxCoordinate = 1.0e6;
constexpr double kMaxLength = 1.0e6;
// The cabinets of one name plate, as its network settings offer them.
constexpr int kMinBoxCount = 1;
constexpr int kMaxBoxCount = 99;
constexpr int kMaxBorderSize = 1000;
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 1000;
// Scale 1/1024 .. 1024 (zoom 150 is scale 1, each 50 doubles it).
constexpr int kMinZoom = -350;
constexpr int kMaxZoom = 650;

// True with the id when the value is a whole number in 0..kMaxId; text,
// fractions, NULL and ids out of range are refused.
bool readId(const QVariant& value, int* id);

// The next id of a counter; it stops at kMaxId instead of overflowing.
int nextId(int& counter);

// A finite number within the range; NaN and non-numbers give 0 (or the
// nearest bound when 0 lies outside).
double clampedDouble(const QVariant& value, double low, double high);
int clampedInt(const QVariant& value, int low, int high);

inline double coordinate(const QVariant& v) { return clampedDouble(v, -kMaxCoordinate, kMaxCoordinate); }
inline double length(const QVariant& v) { return clampedDouble(v, 0.0, kMaxLength); }
inline int borderSize(const QVariant& v) { return clampedInt(v, 0, kMaxBorderSize); }
inline int fontSize(const QVariant& v) { return clampedInt(v, kMinFontSize, kMaxFontSize); }
inline int zoom(const QVariant& v) { return clampedInt(v, kMinZoom, kMaxZoom); }
inline int boxCount(const QVariant& v) { return clampedInt(v, kMinBoxCount, kMaxBoxCount); }

// An item's place (finite, within kMaxCoordinate) and size (finite,
// 0..kMaxLength) from its stored columns.
inline QPointF position(const QVariant& x, const QVariant& y) { return QPointF(coordinate(x), coordinate(y)); }
inline QSizeF size(const QVariant& w, const QVariant& h) { return QSizeF(length(w), length(h)); }

}

#endif
