#ifndef KEL_TOOLS_CTOOLBTNKB_H
#define KEL_TOOLS_CTOOLBTNKB_H

#include "tools/CHeldToolBtn.h"
#include "tools/CToolButton.h"

// Selects the keypad tool with this button's own keypad kind; held for
// 300 ms it opens the choice of keypad.
class CToolBtnKB : public CHeldToolBtn<CToolButton>
{
    Q_OBJECT
public:
    CToolBtnKB(const QString& iconName, int width, int height);

public Q_SLOTS:
    void sl_press();
    void sl_click();

protected:
    void timerEvent(QTimerEvent* e) override;

public:
    int m_nItemKind = 17;
};

#endif
