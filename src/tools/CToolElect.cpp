/*
 * Each view press first runs the base handler, then creates a CArrangeElect and hands it to
 * placeRunButton().
 */
#include "tools/CToolElect.h"

#include "scene/ItemFactory.h"
#include "tools/RunButtonPlacing.h"

CToolElect::CToolElect(QObject* parent)
    : CTool(parent)
{
}

void CToolElect::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    CTool::mousePressEvent(view, event);
    placeRunButton(view, this, event, ItemFactory::create(QStringLiteral("CArrangeElect")));
}
