#ifndef KEL_TOOLS_CTOOLVOTE_H
#define KEL_TOOLS_CTOOLVOTE_H

#include "tools/CTool.h"

// Places a vote button on a meeting page.
class CToolVote : public CTool
{
    Q_OBJECT
public:
    explicit CToolVote(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;
};

#endif
