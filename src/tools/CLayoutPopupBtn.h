#ifndef KEL_TOOLS_CLAYOUTPOPUPBTN_H
#define KEL_TOOLS_CLAYOUTPOPUPBTN_H

#include <QBasicTimer>
#include <QToolButton>

class CToolPopupWnd;

// What the align, spacing and arc buttons share: no click action; a press
// opens their popup of commands on the next pass of the event loop, and the
// button is drawn released while the popup stays open.
class CLayoutPopupBtn : public QToolButton
{
    Q_OBJECT
public:
    CLayoutPopupBtn(const QString& iconName, int width, int height);

    void setIconName(const QString& name);

public Q_SLOTS:
    void sl_press();

protected:
    void timerEvent(QTimerEvent* e) override;
    // A new popup of the button's kind and its background style sheet.
    virtual CToolPopupWnd* createPopup() const = 0;
    virtual QString popupBackground() const = 0;

public:
    QBasicTimer m_pressTimer;
};

#endif
