/*
 * Selects the keypad tool on the press, gives it this button's kind on the click, and opens the
 * popup when held.
 */
#include "tools/CToolBtnKB.h"

#include "tools/CToolBtnWndKB.h"
#include "tools/CToolKeyBoard.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"

#include <QTimerEvent>

CToolBtnKB::CToolBtnKB(const QString& iconName, int width, int height)
    : CHeldToolBtn(iconName, width, height)
{
    connect(this, &QToolButton::pressed, this, &CToolBtnKB::sl_press);
    connect(this, &QToolButton::clicked, this, &CToolBtnKB::sl_click);
}

void CToolBtnKB::sl_press()
{
    startHold();
    g_pToolMgr->setTool(TOOL_KEYBOARD);
}

void CToolBtnKB::sl_click()
{
    // m_nItemKind overwrites the tool's kind on each click, so a new choice must be stored in the
    // button as well as in the tool.
    if (auto* tool = qobject_cast<CToolKeyBoard*>(g_pToolMgr->getTool(TOOL_KEYBOARD)))
        tool->m_nKind = m_nItemKind;
    g_pToolMgr->setTool(TOOL_KEYBOARD);
}

void CToolBtnKB::timerEvent(QTimerEvent* e)
{
    openPopupWhenHeld<CToolBtnWndKB>(e, this);
}
