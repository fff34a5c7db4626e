#ifndef KEL_TOOLS_CTOOLBTNALIGNING_H
#define KEL_TOOLS_CTOOLBTNALIGNING_H

#include "tools/CLayoutPopupBtn.h"

// The tool-bar button whose popup aligns the selected items.
class CToolBtnAligning : public CLayoutPopupBtn
{
    Q_OBJECT
public:
    CToolBtnAligning(const QString& iconName, int width, int height);

protected:
    CToolPopupWnd* createPopup() const override;
    QString popupBackground() const override;
};

#endif
