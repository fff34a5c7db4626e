/*
 * Each press makes a new CArrangeVote through the item factory and leaves its placing to
 * placeRunButton, after the base press handling.
 */
#include "tools/CToolVote.h"

#include "scene/ItemFactory.h"
#include "tools/RunButtonPlacing.h"

CToolVote::CToolVote(QObject* parent)
    : CTool(parent)
{
}

void CToolVote::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    CTool::mousePressEvent(view, event);
    placeRunButton(view, this, event, ItemFactory::create(QStringLiteral("CArrangeVote")));
}
