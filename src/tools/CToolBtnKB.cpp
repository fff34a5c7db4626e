#include "tools/CToolBtnKB.h"

#include "app/CToolButton.h"
#include "app/Globals.h"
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
}

void CToolBtnKB::sl_click()
{
}

void CToolBtnKB::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_pressTimer.timerId()) {
        CToolButton::timerEvent(e);
        return;
    }
    m_pressTimer.stop();
}
