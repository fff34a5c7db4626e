#ifndef KEL_TOOLS_CTOOLELECTSCREEN_H
#define KEL_TOOLS_CTOOLELECTSCREEN_H

#include "tools/CTool.h"

// Places a name-screen text item (kind 2) or a host icon (3).
class CToolElectScreen : public CTool
{
    Q_OBJECT
public:
    explicit CToolElectScreen(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;

    int m_nKind; // ESeatToolKind
};

#endif
