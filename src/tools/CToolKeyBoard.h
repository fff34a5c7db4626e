#ifndef KEL_TOOLS_CTOOLKEYBOARD_H
#define KEL_TOOLS_CTOOLKEYBOARD_H

#include "tools/CTool.h"

// Places a projector, DVD or camera keypad (EItemToolKind 16 to 18).
class CToolKeyBoard : public CTool
{
    Q_OBJECT
public:
    explicit CToolKeyBoard(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;

    int m_nKind; // EItemToolKind
};

#endif
