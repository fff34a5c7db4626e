#ifndef KEL_TOOLS_CHELDTOOLBTN_H
#define KEL_TOOLS_CHELDTOOLBTN_H

#include "tools/CSkinToolBtn.h"
#include "tools/ToolHoldDelay.h"

#include <QBasicTimer>
#include <QTimerEvent>

// A skinned tool button that, held down for the hold delay, opens its popup of
// choices beside itself; the popup knows the button as its owner.
template <class Base>
class CHeldToolBtn : public CSkinToolBtn<Base>
{
public:
    using CSkinToolBtn<Base>::CSkinToolBtn;

    QBasicTimer m_pressTimer;

protected:
    // On the button's press: (re)starts the hold delay.
    void startHold() { m_pressTimer.start(ToolHoldDelay::holdMs(), this); }

    // The leaf's timerEvent: other timers go to the Qt base; the hold timer
    // is stopped and, with the button still down, opens a Popup owned by it.
    template <class Popup, class Owner>
    void openPopupWhenHeld(QTimerEvent* e, Owner* owner)
    {
        if (e->timerId() != m_pressTimer.timerId()) {
            Base::timerEvent(e);
            return;
        }
        m_pressTimer.stop();
        if (!this->isDown())
            return;
        auto* popup = new Popup(nullptr);
        popup->m_pOwner = owner;
        popup->showBeside(this, Popup::kBackground);
    }
};

#endif
