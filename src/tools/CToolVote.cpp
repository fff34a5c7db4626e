#include "tools/CToolVote.h"

#include "meeting/CArrangeVote.h"
#include "tools/RunButtonPlacing.h"

CToolVote::CToolVote(QObject* parent)
    : CTool(parent)
{
}

void CToolVote::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    CTool::mousePressEvent(view, event);
    placeRunButton(view, this, event, new CArrangeVote);
}
