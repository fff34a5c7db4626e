/*
 * Supplies the alignment popup and its background style to the shared popup button, which does the
 * rest.
 */
#include "tools/CToolBtnAligning.h"

#include "tools/CToolBtnWndAligning.h"

CToolBtnAligning::CToolBtnAligning(const QString& iconName, int width, int height)
    : CLayoutPopupBtn(iconName, width, height)
{
}

CToolPopupWnd* CToolBtnAligning::createPopup() const
{
    // Created without a parent, so the caller takes charge of its lifetime.
    return new CToolBtnWndAligning(nullptr);
}

QString CToolBtnAligning::popupBackground() const
{
    return CToolBtnWndAligning::kBackground;
}
