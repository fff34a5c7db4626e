#ifndef KEL_TOOLS_CTOOLSIGN_H
#define KEL_TOOLS_CTOOLSIGN_H

#include "tools/CTool.h"

// Places a sign-in button on a meeting page.
class CToolSign : public CTool
{
    Q_OBJECT
public:
    explicit CToolSign(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;
};

#endif
