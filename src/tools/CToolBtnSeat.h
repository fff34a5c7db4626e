#ifndef KEL_TOOLS_CTOOLBTNSEAT_H
#define KEL_TOOLS_CTOOLBTNSEAT_H

#include "tools/CHeldToolBtn.h"

#include <QToolButton>

// Selects the seat tool on a press and a click; held for 300 ms it opens
// the choice between microphone seats and name-screen texts. A double click
// makes the tool stay for placing rows of seats.
class CToolBtnSeat : public CHeldToolBtn<QToolButton>
{
    Q_OBJECT
public:
    CToolBtnSeat(const QString& iconName, int width, int height);

public Q_SLOTS:
    void sl_press();
    void sl_clickToolSeat();

protected:
    void timerEvent(QTimerEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

#endif
