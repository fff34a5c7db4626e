#ifndef KEL_APP_INPUTHOLD_H
#define KEL_APP_INPUTHOLD_H

#include <QObject>

// While it lives, what the operator does with the mouse, the keyboard, a
// touch or a drop reaches no widget of the program: the window keeps
// painting and answering, but nothing can act on what is only half there.
// A message box or menu shown meanwhile is answered as ever. Closing the
// window is not input here: the window's close sees to it.
class InputHold : public QObject
{
public:
    explicit InputHold(QObject* parent = nullptr);
    ~InputHold() override;

    // Whether the event is one the hold keeps from the widgets.
    static bool isOperatorInput(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#endif
