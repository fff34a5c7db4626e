#include "tools/CToolRedoWnd.h"

#include "scene/CActionHistory.h"
#include "tools/CHistoryStepBtn.h"

CToolRedoWnd::CToolRedoWnd(QWidget* parent)
    : CHistoryStepWnd(parent)
{
    // The history gives its texts with the farthest step first.
    QStringList texts;
    if (CActionHistory* history = CHistoryStepBtn::currentHistory())
        history->redoTexts(texts);
    fillSteps(texts);
}

void CToolRedoWnd::step(CActionHistory& history) const
{
    history.redo();
}
