#ifndef KEL_TOOLS_CTOOLREDOBTN_H
#define KEL_TOOLS_CTOOLREDOBTN_H

#include "tools/CHistoryStepBtn.h"

// The redo button of the file tool bar.
class CToolRedoBtn : public CHistoryStepBtn
{
    Q_OBJECT
public:
    CToolRedoBtn(const QString& iconName, int width, int height);

public Q_SLOTS:
    void sl_clickToolRedo();

protected:
    void step(CActionHistory& history) const override;
    CHistoryStepWnd* createPopup() override;
};

#endif
