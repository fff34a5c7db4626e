#ifndef KEL_TOOLS_CTOOLBTNWNDSPACING_H
#define KEL_TOOLS_CTOOLBTNWNDSPACING_H

#include "tools/CToolPopupWnd.h"

// The eight spacing commands for the selected items. It stays open after a
// row, so several can be run from one opening.
class CToolBtnWndSpacing : public CToolPopupWnd
{
    Q_OBJECT
public:
    explicit CToolBtnWndSpacing(QWidget* parent);

    static const QString kBackground;

public Q_SLOTS:
    void sl_ClickBtn(const QModelIndex& index);
};

#endif
