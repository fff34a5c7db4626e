/*
 * Turns loosely typed stored values into bounded numbers: readId rejects what does not fit, while
 * the clamping functions always return something in range.
 */
#include "scene/StoredValues.h"

#include <QtGlobal>

#include <cmath>

namespace StoredValues {

bool readId(const QVariant& value, int* id)
{
    if (value.isNull())
        return false;
    qint64 whole = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::Char:
        whole = value.toLongLong();
        break;
    case QMetaType::ULongLong: {
        const quint64 u = value.toULongLong();
        if (u > quint64(kMaxId))
            return false;
        whole = qint64(u);
        break;
    }
    case QMetaType::Double: {
        const double d = value.toDouble();
        // Tested before the cast, because converting an out-of-range double to qint64 is
        // undefined.
        if (!std::isfinite(d) || d != std::trunc(d) || d < 0 || d > kMaxId)
            return false;
        whole = qint64(d);
        break;
    }
    default: {
        bool ok = false;
        // Text holding a whole number is accepted: " 42 " gives 42, "4.0" fails.
        whole = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            return false;
        break;
    }
    }
    if (whole < 0 || whole > kMaxId)
        return false;
    if (id)
        *id = int(whole);
    return true;
}

int nextId(int& counter)
{
    if (counter < kMaxId)
        ++counter;
    return counter;
}

double clampedDouble(const QVariant& value, double low, double high)
{
    bool ok = false;
    double d = value.toDouble(&ok);
    // NaN has no order, so it is replaced before qBound; infinity passes through and becomes a
    // bound. Text "abc" with range 1..1000 becomes 0, then 1.
    if (!ok || std::isnan(d))
        d = 0;
    return qBound(low, d, high);
}

int clampedInt(const QVariant& value, int low, int high)
{
    // Read wide first: a stored 2^40 must become the upper bound, not wrap.
    const double d = clampedDouble(value, double(low), double(high));
    return int(std::trunc(d));
}

}
