#ifndef KEL_TOOLS_CTOOLHAND_H
#define KEL_TOOLS_CTOOLHAND_H

#include "tools/CTool.h"

// While current, the views scroll with the mouse and items get no presses.
class CToolHand : public CTool
{
    Q_OBJECT
public:
    explicit CToolHand(QObject* parent = nullptr);
};

#endif
