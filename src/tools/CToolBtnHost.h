#ifndef KEL_TOOLS_CTOOLBTNHOST_H
#define KEL_TOOLS_CTOOLBTNHOST_H

#include "tools/CTool.h"

// Places a host icon; the placement is not an undoable step.
class CToolBtnHost : public CTool
{
    Q_OBJECT
public:
    explicit CToolBtnHost(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;
};

#endif
