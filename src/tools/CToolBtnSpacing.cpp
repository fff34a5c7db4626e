/*
 * Supplies the spacing popup and its background style to the shared popup button.
 */
#include "tools/CToolBtnSpacing.h"

#include "tools/CToolBtnWndSpacing.h"

CToolBtnSpacing::CToolBtnSpacing(const QString& iconName, int width, int height)
    : CLayoutPopupBtn(iconName, width, height)
{
}

CToolPopupWnd* CToolBtnSpacing::createPopup() const
{
    // Created without a parent, so the caller takes charge of its lifetime.
    return new CToolBtnWndSpacing(nullptr);
}

QString CToolBtnSpacing::popupBackground() const
{
    return CToolBtnWndSpacing::kBackground;
}
