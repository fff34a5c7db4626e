#ifndef KEL_TOOLS_CTOOLKEYBOARD_H
#define KEL_TOOLS_CTOOLKEYBOARD_H

#include "tools/CKindPlacingTool.h"

// Places a projector, DVD or camera keypad (EItemToolKind 16 to 18).
class CToolKeyBoard : public CKindPlacingTool
{
    Q_OBJECT
public:
    explicit CToolKeyBoard(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;
};

#endif
