/*
 * Gives the shared run button its election kind and clones it through copyTo.
 */
#include "meeting/CArrangeElect.h"

#include "meeting/RunButtonKind.h"

CArrangeElect::CArrangeElect()
    : RunButtonItem(RunButtonKind::elect())
{
}

CArrangeItem* CArrangeElect::clone()
{
    auto* button = new CArrangeElect;
    copyTo(button);
    return button;
}
