/*
 * Keeps the hold delay in use, with negative settings raised to 0.
 */
#include "tools/ToolHoldDelay.h"

#include <QtGlobal>

namespace {
int s_nHoldMs = ToolHoldDelay::kHoldMs;
}

int ToolHoldDelay::holdMs()
{
    return s_nHoldMs;
}

void ToolHoldDelay::setHoldMs(int ms)
{
    s_nHoldMs = qMax(0, ms);
}
