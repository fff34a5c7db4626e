/*
 * Selects the seat tool and controls whether it stays after a placement. A press clears staying, a
 * double click sets it, and a change to another tool clears it again.
 */
#include "tools/CToolBtnSeat.h"

#include "tools/CToolBtnWndSeat.h"
#include "tools/CToolMgr.h"
#include "tools/CToolSeat.h"
#include "tools/ToolGlobals.h"

#include <QTimerEvent>

namespace {
void setSeatToolStaying(bool staying)
{
    if (auto* seat = qobject_cast<CToolSeat*>(g_pToolMgr ? g_pToolMgr->getTool(TOOL_SEAT) : nullptr))
        seat->setStaying(staying);
}
}

CToolBtnSeat::CToolBtnSeat(const QString& iconName, int width, int height)
    : CHeldToolBtn(iconName, width, height)
{
    connect(this, &QToolButton::pressed, this, &CToolBtnSeat::sl_press);
    connect(this, &QToolButton::clicked, this, &CToolBtnSeat::sl_clickToolSeat);
    // Any other tool ends a staying seat tool.
    if (g_pToolMgr) {
        // The manager must exist before this button is built, or the connection is never made.
        // With this as context, Qt drops it when the button is destroyed.
        connect(g_pToolMgr, &CToolMgr::si_setTool, this, [](int tool) {
            if (tool != TOOL_SEAT)
                setSeatToolStaying(false);
        });
    }
}

void CToolBtnSeat::sl_press()
{
    startHold();
    setSeatToolStaying(false);
    g_pToolMgr->setTool(TOOL_SEAT);
}

void CToolBtnSeat::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press selects the tool as a single one would; then it stays.
    CHeldToolBtn::mouseDoubleClickEvent(e);
    // Set after the base call, since that press runs sl_press, which clears staying. The click on
    // the final release only selects TOOL_SEAT, which the si_setTool handler ignores, so staying
    // survives.
    setSeatToolStaying(true);
}

void CToolBtnSeat::sl_clickToolSeat()
{
    g_pToolMgr->setTool(TOOL_SEAT);
}

void CToolBtnSeat::timerEvent(QTimerEvent* e)
{
    openPopupWhenHeld<CToolBtnWndSeat>(e, this);
}
