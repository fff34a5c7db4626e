#ifndef KEL_TOOLS_CTOOLSEAT_H
#define KEL_TOOLS_CTOOLSEAT_H

#include "tools/CTool.h"

// Places a seat (kind 4), a name-screen text item (2) or a host icon (3).
class CToolSeat : public CTool
{
    Q_OBJECT
public:
    explicit CToolSeat(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;

    int m_nKind; // ESeatToolKind
};

#endif
