#ifndef KEL_TOOLS_CTOOLBACKGROUND_H
#define KEL_TOOLS_CTOOLBACKGROUND_H

#include "tools/CTool.h"

// Places a shape, picture, text, chart, keypad or PDF page item (EItemToolKind).
class CToolBackGround : public CTool
{
    Q_OBJECT
public:
    explicit CToolBackGround(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;

    int m_nKind; // EItemToolKind
};

#endif
