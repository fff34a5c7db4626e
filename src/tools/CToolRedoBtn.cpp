#include "tools/CToolRedoBtn.h"

#include "app/CToolButton.h"

#include <QTimerEvent>

CToolRedoBtn::CToolRedoBtn(const QString& iconName, int width, int height)
    : QToolButton(nullptr)
{
    setStyleSheet(skinStyleSheet(iconName));
    setFixedSize(width, height);
    connect(this, &QToolButton::clicked, this, &CToolRedoBtn::sl_clickToolRedo);
    connect(this, &QToolButton::pressed, this, &CToolRedoBtn::sl_press);
}

void CToolRedoBtn::sl_press()
{
}

void CToolRedoBtn::sl_clickToolRedo()
{
}

void CToolRedoBtn::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_pressTimer.timerId()) {
        QToolButton::timerEvent(e);
        return;
    }
    m_pressTimer.stop();
}
