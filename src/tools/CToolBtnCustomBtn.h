#ifndef KEL_TOOLS_CTOOLBTNCUSTOMBTN_H
#define KEL_TOOLS_CTOOLBTNCUSTOMBTN_H

#include "tools/CHeldToolBtn.h"

#include <QToolButton>

// Selects the custom-item tool with this button's own item kind; held for
// 300 ms it opens the choice of item.
class CToolBtnCustomBtn : public CHeldToolBtn<QToolButton>
{
    Q_OBJECT
public:
    CToolBtnCustomBtn(const QString& iconName, int width, int height);

public Q_SLOTS:
    void sl_press();
    void sl_clickTool();

protected:
    void timerEvent(QTimerEvent* e) override;

public:
    int m_nItemKind = 4;
};

#endif
