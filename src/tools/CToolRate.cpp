/*
 * Each press makes a new CArrangeRate through the item factory and leaves its placing to
 * placeRunButton, after the base press handling.
 */
#include "tools/CToolRate.h"

#include "scene/ItemFactory.h"
#include "tools/RunButtonPlacing.h"

CToolRate::CToolRate(QObject* parent)
    : CTool(parent)
{
}

void CToolRate::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    CTool::mousePressEvent(view, event);
    placeRunButton(view, this, event, ItemFactory::create(QStringLiteral("CArrangeRate")));
}
