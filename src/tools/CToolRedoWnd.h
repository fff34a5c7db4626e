#ifndef KEL_TOOLS_CTOOLREDOWND_H
#define KEL_TOOLS_CTOOLREDOWND_H

#include "tools/CHistoryStepWnd.h"

// The list of steps the redo button can take, the next one first.
class CToolRedoWnd : public CHistoryStepWnd
{
    Q_OBJECT
public:
    explicit CToolRedoWnd(QWidget* parent);

protected:
    void step(CActionHistory& history) const override;
};

#endif
