#ifndef KEL_TOOLS_CTOOLCUSTOMIZEBTN_H
#define KEL_TOOLS_CTOOLCUSTOMIZEBTN_H

#include "tools/CKindPlacingTool.h"

// Places the item chosen in the custom-item popup (EItemToolKind).
class CToolCustomizeBtn : public CKindPlacingTool
{
    Q_OBJECT
public:
    explicit CToolCustomizeBtn(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;
};

#endif
