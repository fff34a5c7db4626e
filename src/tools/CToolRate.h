#ifndef KEL_TOOLS_CTOOLRATE_H
#define KEL_TOOLS_CTOOLRATE_H

#include "tools/CTool.h"

// Places a rating button on a meeting page.
class CToolRate : public CTool
{
    Q_OBJECT
public:
    explicit CToolRate(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;
};

#endif
