#ifndef KEL_TOOLS_CTOOLBTNSPACING_H
#define KEL_TOOLS_CTOOLBTNSPACING_H

#include "tools/CLayoutPopupBtn.h"

// The tool-bar button whose popup changes the spacing of the selected items.
class CToolBtnSpacing : public CLayoutPopupBtn
{
    Q_OBJECT
public:
    CToolBtnSpacing(const QString& iconName, int width, int height);

protected:
    CToolPopupWnd* createPopup() const override;
    QString popupBackground() const override;
};

#endif
