/*
 * Each press makes a new CArrangeSign through the item factory and leaves its placing to
 * placeRunButton, after the base press handling.
 */
#include "tools/CToolSign.h"

#include "scene/ItemFactory.h"
#include "tools/RunButtonPlacing.h"

CToolSign::CToolSign(QObject* parent)
    : CTool(parent)
{
}

void CToolSign::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    CTool::mousePressEvent(view, event);
    placeRunButton(view, this, event, ItemFactory::create(QStringLiteral("CArrangeSign")));
}
