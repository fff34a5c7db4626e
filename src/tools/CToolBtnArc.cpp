/*
 * Supplies the arc popup and its background style to the shared popup button.
 */
#include "tools/CToolBtnArc.h"

#include "tools/CToolBtnWndArc.h"

CToolBtnArc::CToolBtnArc(const QString& iconName, int width, int height)
    : CLayoutPopupBtn(iconName, width, height)
{
}

CToolPopupWnd* CToolBtnArc::createPopup() const
{
    // Created without a parent, so the caller takes charge of its lifetime.
    return new CToolBtnWndArc(nullptr);
}

QString CToolBtnArc::popupBackground() const
{
    return CToolBtnWndArc::kBackground;
}
