/*
 * Opens a popup from a zero-length timer started by the press, not from the press handler itself,
 * with the derived button supplying the popup and its style.
 */
#include "tools/CLayoutPopupBtn.h"

#include "tools/CToolPopupWnd.h"
#include "tools/SkinPicture.h"

#include <QTimerEvent>

CLayoutPopupBtn::CLayoutPopupBtn(const QString& iconName, int width, int height)
    : QToolButton(nullptr)
{
    setFixedSize(width, height);
    setIconName(iconName);
    connect(this, &QToolButton::pressed, this, &CLayoutPopupBtn::sl_press);
}

void CLayoutPopupBtn::setIconName(const QString& name)
{
    SkinPicture::set(this, name);
}

void CLayoutPopupBtn::sl_press()
{
    m_pressTimer.start(0, this);
}

void CLayoutPopupBtn::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_pressTimer.timerId()) {
        QToolButton::timerEvent(e);
        return;
    }
    m_pressTimer.stop();
    // Released before the event loop came round: a plain click, no popup.
    if (!isDown())
        return;
    createPopup()->showBeside(this, popupBackground());
    // Must follow the isDown() test, which needs the button still down; it also keeps a later
    // mouse release from counting as a click.
    setDown(false);
}
