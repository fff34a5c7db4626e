#include "tools/CToolUndoWnd.h"

#include "scene/CActionHistory.h"
#include "tools/CHistoryStepBtn.h"

CToolUndoWnd::CToolUndoWnd(QWidget* parent)
    : CHistoryStepWnd(parent)
{
    // The history gives its texts with the farthest step first.
    QStringList texts;
    if (CActionHistory* history = CHistoryStepBtn::currentHistory())
        history->undoTexts(texts);
    fillSteps(texts);
}

void CToolUndoWnd::step(CActionHistory& history) const
{
    history.undo();
}
