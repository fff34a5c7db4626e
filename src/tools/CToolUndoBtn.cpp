/*
 * Fills in the undo side of CHistoryStepBtn: a click is passed on to stepOnClick, and the
 * overrides supply undo as the step and a CToolUndoWnd as the popup.
 */
#include "tools/CToolUndoBtn.h"

#include "scene/CActionHistory.h"
#include "tools/CToolUndoWnd.h"

CToolUndoBtn::CToolUndoBtn(const QString& iconName, int width, int height)
    : CHistoryStepBtn(iconName, width, height)
{
    connect(this, &QToolButton::clicked, this, &CToolUndoBtn::sl_clickToolUndo);
}

void CToolUndoBtn::sl_clickToolUndo()
{
    stepOnClick();
}

void CToolUndoBtn::step(CActionHistory& history) const
{
    history.undo();
}

CHistoryStepWnd* CToolUndoBtn::createPopup()
{
    return new CToolUndoWnd(nullptr);
}
