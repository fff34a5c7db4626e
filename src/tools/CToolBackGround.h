#ifndef KEL_TOOLS_CTOOLBACKGROUND_H
#define KEL_TOOLS_CTOOLBACKGROUND_H

#include "tools/CKindPlacingTool.h"

// Places a shape, picture, text, chart, keypad or PDF page item (EItemToolKind).
class CToolBackGround : public CKindPlacingTool
{
    Q_OBJECT
public:
    explicit CToolBackGround(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;
};

#endif
