#include "tools/CToolBtnCustomBtn.h"

#include "app/CToolButton.h"
#include "app/Globals.h"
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
}

void CToolBtnCustomBtn::sl_clickTool()
{
}

void CToolBtnCustomBtn::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_pressTimer.timerId()) {
        QToolButton::timerEvent(e);
        return;
    }
    m_pressTimer.stop();
}
