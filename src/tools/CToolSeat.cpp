/*
 * Adds one item of the chosen kind at the press point and records it in a CAction_AddItem. The
 * tool then gives way to the selection tool, unless it is staying or Shift is held.
 */
#include "tools/CToolSeat.h"

#include "scene/CArrangeItem.h"
#include "scene/CArrangeView.h"
#include "tools/CAction_AddItem.h"
#include "tools/CToolMgr.h"
#include "tools/PlacingSupport.h"
#include "tools/ToolGlobals.h"

#include <QMouseEvent>

CToolSeat::CToolSeat(QObject* parent)
    : CTool(parent)
    , m_nKind(SEATTOOL_SEAT)
{
}

void CToolSeat::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    CTool::mousePressEvent(view, event);
    CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
    if (!scene)
        return;
    const bool accepted = m_nKind == SEATTOOL_SEAT || m_nKind == SEATTOOL_TEXT || m_nKind == SEATTOOL_HOST;
    if (accepted && !seatKindAvailable(m_nKind))
        return;
    QList<CArrangeItem*> added;
    if (CArrangeItem* item = addSeatOfKind(scene, m_nKind, placementPoint(view, this)))
        added.append(item);
    // If no item was made the list is empty, and the tool change below still takes place.
    new CAction_AddItem(added);
    if (!m_bStaying && !(event->modifiers() & Qt::ShiftModifier))
        g_pToolMgr->setTool(TOOL_SELECT);
}
