#include "tools/CToolBtnSeat.h"

#include "app/CToolButton.h"
#include "app/Globals.h"
#include "tools/CToolBtnWndSeat.h"
#include "tools/CToolMgr.h"

#include <QTimerEvent>

CToolBtnSeat::CToolBtnSeat(const QString& iconName, int width, int height)
    : QToolButton(nullptr)
{
    m_strIconName = iconName;
    setFixedSize(width, height);
    setIconName(iconName);
    setCheckable(true);
    connect(this, &QToolButton::pressed, this, &CToolBtnSeat::sl_press);
    connect(this, &QToolButton::clicked, this, &CToolBtnSeat::sl_clickToolSeat);
}

void CToolBtnSeat::changeIcon(const QString& name)
{
    m_strIconName = name;
    setIconName(name);
}

void CToolBtnSeat::setIconName(const QString& name)
{
    setStyleSheet(skinStyleSheet(name));
}

void CToolBtnSeat::sl_press()
{
    m_pressTimer.start(300, this);
    g_pToolMgr->setTool(TOOL_SEAT);
}

void CToolBtnSeat::sl_clickToolSeat()
{
    g_pToolMgr->setTool(TOOL_SEAT);
}

void CToolBtnSeat::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_pressTimer.timerId()) {
        QToolButton::timerEvent(e);
        return;
    }
    m_pressTimer.stop();
    if (!isDown())
        return;
    auto* popup = new CToolBtnWndSeat(nullptr);
    popup->m_pOwner = this;
    popup->showBeside(this, CToolBtnWndSeat::kBackground);
}
