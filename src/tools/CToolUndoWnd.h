#ifndef KEL_TOOLS_CTOOLUNDOWND_H
#define KEL_TOOLS_CTOOLUNDOWND_H

#include "tools/CHistoryStepWnd.h"

// The list of steps the undo button can take, the next one first.
class CToolUndoWnd : public CHistoryStepWnd
{
    Q_OBJECT
public:
    explicit CToolUndoWnd(QWidget* parent);

protected:
    void step(CActionHistory& history) const override;
};

#endif
