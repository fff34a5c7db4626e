#ifndef KEL_TOOLS_CTOOLUNDOBTN_H
#define KEL_TOOLS_CTOOLUNDOBTN_H

#include "tools/CHistoryStepBtn.h"

// The undo button of the file tool bar.
class CToolUndoBtn : public CHistoryStepBtn
{
    Q_OBJECT
public:
    CToolUndoBtn(const QString& iconName, int width, int height);

public Q_SLOTS:
    void sl_clickToolUndo();

protected:
    void step(CActionHistory& history) const override;
    CHistoryStepWnd* createPopup() override;
};

#endif
