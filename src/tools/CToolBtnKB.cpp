#include "tools/CToolBtnKB.h"

#include "app/CToolButton.h"
#include "app/Globals.h"
#include "tools/CToolBtnWndKB.h"
#include "tools/CToolKeyBoard.h"
#include "tools/CToolMgr.h"

#include <QTimerEvent>

CToolBtnKB::CToolBtnKB(const QString& iconName, int width, int height)
    : CToolButton(nullptr)
{
    m_strIconName = iconName;
    setFixedSize(width, height);
    setIconName(iconName);
    setCheckable(true);
    connect(this, &QToolButton::pressed, this, &CToolBtnKB::sl_press);
    connect(this, &QToolButton::clicked, this, &CToolBtnKB::sl_click);
}

void CToolBtnKB::changeIcon(const QString& name)
{
    m_strIconName = name;
    setIconName(name);
}

void CToolBtnKB::setIconName(const QString& name)
{
    setStyleSheet(skinStyleSheet(name));
}

void CToolBtnKB::sl_press()
{
    m_pressTimer.start(300, this);
    g_pToolMgr->setTool(TOOL_KEYBOARD);
}

void CToolBtnKB::sl_click()
{
    if (auto* tool = qobject_cast<CToolKeyBoard*>(g_pToolMgr->getTool(TOOL_KEYBOARD)))
        tool->m_nKind = m_nItemKind;
    g_pToolMgr->setTool(TOOL_KEYBOARD);
}

void CToolBtnKB::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_pressTimer.timerId()) {
        CToolButton::timerEvent(e);
        return;
    }
    m_pressTimer.stop();
    if (!isDown())
        return;
    auto* popup = new CToolBtnWndKB(nullptr);
    popup->m_pOwner = this;
    popup->showBeside(this, CToolBtnWndKB::kBackground);
}
