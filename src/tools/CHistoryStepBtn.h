#ifndef KEL_TOOLS_CHISTORYSTEPBTN_H
#define KEL_TOOLS_CHISTORYSTEPBTN_H

#include <QBasicTimer>
#include <QToolButton>

class CActionHistory;
class CHistoryStepWnd;

// What the undo and redo buttons share: a click performs one step on the
// current page's history; holding the button opens the list of steps, and
// the click that ends the list's teardown performs none.
class CHistoryStepBtn : public QToolButton
{
    Q_OBJECT
public:
    CHistoryStepBtn(const QString& iconName, int width, int height);

    // The history of the page being worked on, taken afresh; null without one.
    static CActionHistory* currentHistory();

public Q_SLOTS:
    void sl_press();

protected:
    void timerEvent(QTimerEvent* e) override;
    // One step when the work mode, the step flag and a current page allow it.
    void stepOnClick();

    virtual void step(CActionHistory& history) const = 0;
    virtual CHistoryStepWnd* createPopup() = 0;

public:
    // The list now open, or null; the list clears it when it goes.
    CHistoryStepWnd* m_pPopup = nullptr;
    QBasicTimer m_pressTimer;
    // False from the list's opening until the press timer next fires with
    // the button up, so the click that closes the list performs no step.
    bool m_bStep = true;
};

#endif
