#include "tools/CToolBtnSeat.h"

#include "app/Globals.h"
#include "tools/CToolBtnWndSeat.h"
#include "tools/CToolMgr.h"

#include <QTimerEvent>

CToolBtnSeat::CToolBtnSeat(const QString& iconName, int width, int height)
    : CHeldToolBtn(iconName, width, height)
{
    connect(this, &QToolButton::pressed, this, &CToolBtnSeat::sl_press);
    connect(this, &QToolButton::clicked, this, &CToolBtnSeat::sl_clickToolSeat);
}

void CToolBtnSeat::sl_press()
{
    startHold();
    g_pToolMgr->setTool(TOOL_SEAT);
}

void CToolBtnSeat::sl_clickToolSeat()
{
    g_pToolMgr->setTool(TOOL_SEAT);
}

void CToolBtnSeat::timerEvent(QTimerEvent* e)
{
    openPopupWhenHeld<CToolBtnWndSeat>(e, this);
}
