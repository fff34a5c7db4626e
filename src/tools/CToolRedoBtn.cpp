/*
 * Fills in the redo side of CHistoryStepBtn: a click is passed on to stepOnClick, and the
 * overrides supply redo as the step and a CToolRedoWnd as the popup.
 */
#include "tools/CToolRedoBtn.h"

#include "scene/CActionHistory.h"
#include "tools/CToolRedoWnd.h"

CToolRedoBtn::CToolRedoBtn(const QString& iconName, int width, int height)
    : CHistoryStepBtn(iconName, width, height)
{
    connect(this, &QToolButton::clicked, this, &CToolRedoBtn::sl_clickToolRedo);
}

void CToolRedoBtn::sl_clickToolRedo()
{
    stepOnClick();
}

void CToolRedoBtn::step(CActionHistory& history) const
{
    history.redo();
}

CHistoryStepWnd* CToolRedoBtn::createPopup()
{
    return new CToolRedoWnd(nullptr);
}
