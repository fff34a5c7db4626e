#ifndef KEL_TOOLS_CTOOLBTNARC_H
#define KEL_TOOLS_CTOOLBTNARC_H

#include "tools/CLayoutPopupBtn.h"

// The tool-bar button whose popup bends the selected items into an arc.
class CToolBtnArc : public CLayoutPopupBtn
{
    Q_OBJECT
public:
    CToolBtnArc(const QString& iconName, int width, int height);

protected:
    CToolPopupWnd* createPopup() const override;
    QString popupBackground() const override;
};

#endif
