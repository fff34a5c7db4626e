#include "tools/CToolBtnAligning.h"

#include "app/CToolButton.h"
#include "app/Globals.h"
#include "tools/CToolMgr.h"

#include <QTimerEvent>

CToolBtnAligning::CToolBtnAligning(const QString& iconName, int width, int height)
    : QToolButton(nullptr)
{
    setFixedSize(width, height);
    setIconName(iconName);
    connect(this, &QToolButton::pressed, this, &CToolBtnAligning::sl_press);
}

void CToolBtnAligning::setIconName(const QString& name)
{
    setStyleSheet(skinStyleSheet(name));
}

void CToolBtnAligning::sl_press()
{
}

void CToolBtnAligning::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_pressTimer.timerId()) {
        QToolButton::timerEvent(e);
        return;
    }
    m_pressTimer.stop();
}
