/*
 * Places a ready-made button on the view's scene, records the addition and then chooses the next
 * tool.
 */
#include "tools/RunButtonPlacing.h"

#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "tools/CAction_AddItem.h"
#include "tools/CTool.h"
#include "tools/CToolMgr.h"
#include "tools/PlacingSupport.h"
#include "tools/ToolGlobals.h"

#include <QMouseEvent>

void placeRunButton(CArrangeView* view, CTool* tool, QMouseEvent* event, CArrangeItem* button)
{
    CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
    if (!scene || !button) {
        // The button belongs to this function from the call on, so it is freed when there is no
        // scene to take it.
        delete button;
        return;
    }
    const QPointF pt = placementPoint(view, tool);
    scene->addItem(button);
    // Half the size comes off: a 100 by 40 button pressed at (300, 200) goes to (250, 180).
    button->setPos(pt.x() - button->width() * 0.5, pt.y() - button->height() * 0.5);
    new CAction_AddItem(QList<CArrangeItem*>{button});
    if (!(event && (event->modifiers() & Qt::ShiftModifier)) && g_pToolMgr)
        g_pToolMgr->setTool(TOOL_EDITSELECT);
}
