#include "tools/CToolBtnSpacing.h"

#include "app/CToolButton.h"
#include "app/Globals.h"
#include "tools/CToolMgr.h"

#include <QTimerEvent>

CToolBtnSpacing::CToolBtnSpacing(const QString& iconName, int width, int height)
    : QToolButton(nullptr)
{
    setFixedSize(width, height);
    setIconName(iconName);
    connect(this, &QToolButton::pressed, this, &CToolBtnSpacing::sl_press);
}

void CToolBtnSpacing::setIconName(const QString& name)
{
    setStyleSheet(skinStyleSheet(name));
}

void CToolBtnSpacing::sl_press()
{
}

void CToolBtnSpacing::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_pressTimer.timerId()) {
        QToolButton::timerEvent(e);
        return;
    }
    m_pressTimer.stop();
}
