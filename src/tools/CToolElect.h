#ifndef KEL_TOOLS_CTOOLELECT_H
#define KEL_TOOLS_CTOOLELECT_H

#include "tools/CTool.h"

// Places an election button on a meeting page.
class CToolElect : public CTool
{
    Q_OBJECT
public:
    explicit CToolElect(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;
};

#endif
