/*
 * Turns a click into the custom-item tool with this button's kind, and a long press into the popup
 * of choices.
 */
#include "tools/CToolBtnCustomBtn.h"

#include "tools/CToolCustomBtnWnd.h"
#include "tools/CToolCustomizeBtn.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"

#include <QTimerEvent>

CToolBtnCustomBtn::CToolBtnCustomBtn(const QString& iconName, int width, int height)
    : CHeldToolBtn(iconName, width, height)
{
    connect(this, &QToolButton::pressed, this, &CToolBtnCustomBtn::sl_press);
    connect(this, &QToolButton::clicked, this, &CToolBtnCustomBtn::sl_clickTool);
}

void CToolBtnCustomBtn::sl_press()
{
    // Only the hold timing starts here; unlike the keypad button, the tool is not selected until
    // the click.
    startHold();
}

void CToolBtnCustomBtn::sl_clickTool()
{
    // The kind is written before setTool, so the tool becomes current already knowing what to
    // place.
    if (auto* tool = qobject_cast<CToolCustomizeBtn*>(g_pToolMgr->getTool(TOOL_CUSTOMIZEBTN)))
        tool->m_nKind = m_nItemKind;
    g_pToolMgr->setTool(TOOL_CUSTOMIZEBTN);
}

void CToolBtnCustomBtn::timerEvent(QTimerEvent* e)
{
    openPopupWhenHeld<CToolCustomBtnWnd>(e, this);
}
