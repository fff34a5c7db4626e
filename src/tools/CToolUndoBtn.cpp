#include "tools/CToolUndoBtn.h"

#include "app/CToolButton.h"

#include <QTimerEvent>

CToolUndoBtn::CToolUndoBtn(const QString& iconName, int width, int height)
    : QToolButton(nullptr)
{
    setStyleSheet(skinStyleSheet(iconName));
    setFixedSize(width, height);
    connect(this, &QToolButton::clicked, this, &CToolUndoBtn::sl_clickToolUndo);
    connect(this, &QToolButton::pressed, this, &CToolUndoBtn::sl_press);
}

void CToolUndoBtn::sl_press()
{
}

void CToolUndoBtn::sl_clickToolUndo()
{
}

void CToolUndoBtn::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_pressTimer.timerId()) {
        QToolButton::timerEvent(e);
        return;
    }
    m_pressTimer.stop();
}
