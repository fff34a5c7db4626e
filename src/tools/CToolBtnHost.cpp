/*
 * Places one host per view press and then returns to the selection tool, unless Shift is held.
 */
#include "tools/CToolBtnHost.h"

#include "scene/CArrangeView.h"
#include "tools/CToolMgr.h"
#include "tools/PlacingSupport.h"
#include "tools/ToolGlobals.h"

#include <QMouseEvent>

CToolBtnHost::CToolBtnHost(QObject* parent)
    : CTool(parent)
{
}

void CToolBtnHost::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    // Stores the press position first, because placementPoint is handed this tool to work from.
    CTool::mousePressEvent(view, event);
    CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
    // A refused press leaves the host tool current.
    if (!scene || !seatKindAvailable(SEATTOOL_HOST))
        return;
    addSeatOfKind(scene, SEATTOOL_HOST, placementPoint(view, this));
    if (!(event->modifiers() & Qt::ShiftModifier))
        g_pToolMgr->setTool(TOOL_SELECT);
}
