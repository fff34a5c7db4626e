#ifndef KEL_TOOLS_CTOOLBTNWNDALIGNING_H
#define KEL_TOOLS_CTOOLBTNWNDALIGNING_H

#include "tools/CToolPopupWnd.h"

// The six alignments of the selected items. It closes once a row is chosen.
class CToolBtnWndAligning : public CToolPopupWnd
{
    Q_OBJECT
public:
    explicit CToolBtnWndAligning(QWidget* parent);

    static const QString kBackground;

public Q_SLOTS:
    void sl_ClickBtn(const QModelIndex& index);
};

#endif
