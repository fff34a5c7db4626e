#ifndef KEL_TOOLS_CTOOLCUSTOMIZEBTN_H
#define KEL_TOOLS_CTOOLCUSTOMIZEBTN_H

#include "tools/CTool.h"

// Places the item chosen in the custom-item popup (EItemToolKind).
class CToolCustomizeBtn : public CTool
{
    Q_OBJECT
public:
    explicit CToolCustomizeBtn(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;

    int m_nKind; // EItemToolKind
};

#endif
