#include "tools/CToolVote.h"

CToolVote::CToolVote(QObject* parent)
    : CTool(parent)
{
}

// The button item of this tool is not part of the program yet; until it is,
// a press only keeps the press point.
void CToolVote::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    CTool::mousePressEvent(view, event);
}
