/*
 * Gives the shared run button its vote kind and clones it through copyTo.
 */
#include "meeting/CArrangeVote.h"

#include "meeting/RunButtonKind.h"

CArrangeVote::CArrangeVote()
    : RunButtonItem(RunButtonKind::vote())
{
}

CArrangeItem* CArrangeVote::clone()
{
    auto* button = new CArrangeVote;
    copyTo(button);
    return button;
}
