#ifndef KEL_TOOLS_CTOOLBTNWNDARC_H
#define KEL_TOOLS_CTOOLBTNWNDARC_H

#include "tools/CToolPopupWnd.h"

// Sixteen arcs: the selected items bent up, left, right or down by 45, 90,
// 135 or 180 degrees. It stays open after a row.
class CToolBtnWndArc : public CToolPopupWnd
{
    Q_OBJECT
public:
    explicit CToolBtnWndArc(QWidget* parent);

    static const QString kBackground;

Q_SIGNALS:
    // The side flag and the arc angle in radians.
    void si_setArcH(bool bUp, double nArc);
    void si_setArcV(bool bUp, double nArc);

public Q_SLOTS:
    void sl_ClickBtn(const QModelIndex& index);
};

#endif
