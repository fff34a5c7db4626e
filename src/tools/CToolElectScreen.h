#ifndef KEL_TOOLS_CTOOLELECTSCREEN_H
#define KEL_TOOLS_CTOOLELECTSCREEN_H

#include "tools/CKindPlacingTool.h"

// Places a name-screen text item (kind 2) or a host icon (3).
class CToolElectScreen : public CKindPlacingTool
{
    Q_OBJECT
public:
    explicit CToolElectScreen(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;
};

#endif
