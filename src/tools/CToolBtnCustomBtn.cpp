#include "tools/CToolBtnCustomBtn.h"

#include "app/CToolButton.h"
#include "app/Globals.h"
#include "tools/CToolCustomBtnWnd.h"
#include "tools/CToolCustomizeBtn.h"
#include "tools/CToolMgr.h"

#include <QTimerEvent>

CToolBtnCustomBtn::CToolBtnCustomBtn(const QString& iconName, int width, int height)
    : QToolButton(nullptr)
{
    m_strIconName = iconName;
    setFixedSize(width, height);
    setIconName(iconName);
    setCheckable(true);
    connect(this, &QToolButton::pressed, this, &CToolBtnCustomBtn::sl_press);
    connect(this, &QToolButton::clicked, this, &CToolBtnCustomBtn::sl_clickTool);
}

void CToolBtnCustomBtn::changeIcon(const QString& name)
{
    m_strIconName = name;
    setIconName(name);
}

void CToolBtnCustomBtn::setIconName(const QString& name)
{
    setStyleSheet(skinStyleSheet(name));
}

void CToolBtnCustomBtn::sl_press()
{
    m_pressTimer.start(300, this);
}

void CToolBtnCustomBtn::sl_clickTool()
{
    if (auto* tool = qobject_cast<CToolCustomizeBtn*>(g_pToolMgr->getTool(TOOL_CUSTOMIZEBTN)))
        tool->m_nKind = m_nItemKind;
    g_pToolMgr->setTool(TOOL_CUSTOMIZEBTN);
}

void CToolBtnCustomBtn::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_pressTimer.timerId()) {
        QToolButton::timerEvent(e);
        return;
    }
    m_pressTimer.stop();
    if (!isDown())
        return;
    auto* popup = new CToolCustomBtnWnd(nullptr);
    popup->m_pOwner = this;
    popup->showBeside(this, CToolCustomBtnWnd::kBackground);
}
