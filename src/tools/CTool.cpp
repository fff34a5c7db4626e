/*
 * Remembers where the view was last pressed and finds the way back to a selection tool after a
 * placement. The other handlers are empty, so a derived tool overrides just the events it needs.
 * An override of mousePressEvent has to call this one if anything later reads m_nPressX and
 * m_nPressY.
 */
#include "tools/CTool.h"

#include "scene/ArrangeTypes.h"
#include "scene/SceneGlobals.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"

#include <QMouseEvent>

CTool::CTool(QObject* parent)
    : QObject(parent)
    , m_nPressX(0)
    , m_nPressY(0)
{
}

void CTool::mousePressEvent(CArrangeView*, QMouseEvent* event)
{
    // toPoint() rounds to the nearest pixel: (10.6, 4.2) is stored as 11 and 4.
    const QPoint p = event->position().toPoint();
    m_nPressX = p.x();
    m_nPressY = p.y();
}

void CTool::mouseMoveEvent(CArrangeView*, QMouseEvent*) {}
void CTool::mouseReleaseEvent(CArrangeView*, QMouseEvent*) {}
void CTool::keyPressEvent(CArrangeView*, QKeyEvent*) {}
void CTool::wheelEvent(CArrangeView*, QWheelEvent*) {}
void CTool::itemMousePressEvent(CArrangeItem*, QGraphicsSceneMouseEvent*) {}
void CTool::itemMouseMoveEvent(CArrangeItem*, QGraphicsSceneMouseEvent*) {}
void CTool::itemMouseReleaseEvent(CArrangeItem*, QGraphicsSceneMouseEvent*) {}
void CTool::itemKeyPressEvent(CArrangeItem*, QKeyEvent*) {}

int selectToolOfCurrentMode()
{
    switch (currentWorkMode()) {
    case USER_PROJECT:
        return TOOL_SELECT;
    case USER_EDIT:
        return TOOL_EDITSELECT;
    case USER_CONSUMER:
        return TOOL_CONSELECT;
    }
    // Any other mode has no selection tool; backToSelectTool then leaves the current tool alone.
    return -1;
}

void backToSelectTool(QMouseEvent* event)
{
    // A null event counts as Shift not held.
    if (event && (event->modifiers() & Qt::ShiftModifier))
        return;
    const int tool = selectToolOfCurrentMode();
    if (tool >= 0 && g_pToolMgr)
        g_pToolMgr->setTool(tool);
}
