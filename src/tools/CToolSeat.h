#ifndef KEL_TOOLS_CTOOLSEAT_H
#define KEL_TOOLS_CTOOLSEAT_H

#include "tools/CTool.h"

// Places a seat (kind 4), a name-screen text item (2) or a host icon (3).
// After one placing the pointer comes back, unless Shift is held or the tool
// was made to stay (a double click on its button) for placing rows.
class CToolSeat : public CTool
{
    Q_OBJECT
public:
    explicit CToolSeat(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;

    // Stays after each placing until another tool is chosen.
    void setStaying(bool staying) { m_bStaying = staying; }
    bool isStaying() const { return m_bStaying; }

    int m_nKind; // ESeatToolKind

private:
    bool m_bStaying = false;
};

#endif
