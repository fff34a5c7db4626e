#include "scene/DisplayText.h"

QString displayText(const QString& stored)
{
    if (stored.size() <= kDisplayTextLimit)
        return stored;
    int n = kDisplayTextLimit;
    // Never split a surrogate pair: half a character would show as garbage.
    if (stored.at(n - 1).isHighSurrogate())
        --n;
    return stored.left(n) + QChar(0x2026);
}
