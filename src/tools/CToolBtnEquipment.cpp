/*
 * Selects the name-screen tool on the press and again, with this button's kind, on the click.
 */
#include "tools/CToolBtnEquipment.h"

#include "tools/CToolElectScreen.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"

CToolBtnEquipment::CToolBtnEquipment(const QString& iconName, int width, int height)
    : CSkinToolBtn(iconName, width, height)
{
    connect(this, &QToolButton::pressed, this, &CToolBtnEquipment::sl_press);
    connect(this, &QToolButton::clicked, this, &CToolBtnEquipment::sl_clickToolSeat);
}

void CToolBtnEquipment::sl_press()
{
    // A press released outside the button gives no click, so the tool is then current with the
    // kind it already had.
    g_pToolMgr->setTool(TOOL_ELECTSCREEN);
}

void CToolBtnEquipment::sl_clickToolSeat()
{
    if (auto* tool = qobject_cast<CToolElectScreen*>(g_pToolMgr->getTool(TOOL_ELECTSCREEN)))
        tool->m_nKind = m_nItemKind;
    g_pToolMgr->setTool(TOOL_ELECTSCREEN);
}

