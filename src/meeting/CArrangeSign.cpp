/*
 * Gives the shared run button its sign-in kind and clones it through copyTo.
 */
#include "meeting/CArrangeSign.h"

#include "meeting/RunButtonKind.h"

CArrangeSign::CArrangeSign()
    : RunButtonItem(RunButtonKind::sign())
{
}

CArrangeItem* CArrangeSign::clone()
{
    auto* button = new CArrangeSign;
    copyTo(button);
    return button;
}
