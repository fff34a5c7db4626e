/*
 * Gives the shared run button its rating kind and clones it through copyTo.
 */
#include "meeting/CArrangeRate.h"

#include "meeting/RunButtonKind.h"

CArrangeRate::CArrangeRate()
    : RunButtonItem(RunButtonKind::rate())
{
}

CArrangeItem* CArrangeRate::clone()
{
    auto* button = new CArrangeRate;
    copyTo(button);
    return button;
}
