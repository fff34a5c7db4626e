#include "tools/CToolBtnArc.h"

#include "app/CToolButton.h"
#include "app/Globals.h"
#include "tools/CToolMgr.h"

#include <QTimerEvent>

CToolBtnArc::CToolBtnArc(const QString& iconName, int width, int height)
    : QToolButton(nullptr)
{
    setFixedSize(width, height);
    setIconName(iconName);
    connect(this, &QToolButton::pressed, this, &CToolBtnArc::sl_press);
}

void CToolBtnArc::setIconName(const QString& name)
{
    setStyleSheet(skinStyleSheet(name));
}

void CToolBtnArc::sl_press()
{
}

void CToolBtnArc::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_pressTimer.timerId()) {
        QToolButton::timerEvent(e);
        return;
    }
    m_pressTimer.stop();
}
