/*
 * Tells a click from a hold with one timer started on each press: if the button is up when it
 * fires, steps are allowed again; if it is still down, steps are barred and the list opens.
 */
#include "tools/CHistoryStepBtn.h"

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/SceneGlobals.h"
#include "tools/CHistoryStepWnd.h"
#include "tools/SkinPicture.h"
#include "tools/ToolHoldDelay.h"

#include <QTimerEvent>

CHistoryStepBtn::CHistoryStepBtn(const QString& iconName, int width, int height)
    : QToolButton(nullptr)
{
    SkinPicture::set(this, iconName);
    setFixedSize(width, height);
    connect(this, &QToolButton::pressed, this, &CHistoryStepBtn::sl_press);
}

CActionHistory* CHistoryStepBtn::currentHistory()
{
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    return scene ? &scene->m_history : nullptr;
}

void CHistoryStepBtn::sl_press()
{
    m_pressTimer.start(ToolHoldDelay::holdMs(), this);
}

void CHistoryStepBtn::stepOnClick()
{
    // Meeting control changes no page.
    if (currentWorkMode() == USER_CONSUMER || !m_bStep)
        return;
    if (CActionHistory* history = currentHistory())
        step(*history);
}

void CHistoryStepBtn::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_pressTimer.timerId()) {
        QToolButton::timerEvent(e);
        return;
    }
    // The timer repeats until stopped, so without this a button held down would open list after
    // list.
    m_pressTimer.stop();
    if (!isDown()) {
        m_bStep = true;
        return;
    }
    // Must be cleared before the list can go, because the list's destructor clicks this button.
    m_bStep = false;
    const QPoint p = mapToGlobal(QPoint(geometry().right(), 0));
    CHistoryStepWnd* popup = createPopup();
    popup->m_pOwner = this;
    m_pPopup = popup;
    popup->setGeometry(p.x() + 2, p.y(), 150, 300);
    popup->show();
}
