#ifndef KEL_TOOLS_CKINDPLACINGTOOL_H
#define KEL_TOOLS_CKINDPLACINGTOOL_H

#include "tools/CTool.h"

// What the placing tools that make one item of their EItemToolKind share:
// the kind field the tool-bar buttons write, and the placing on a press.
class CKindPlacingTool : public CTool
{
public:
    int m_nKind; // EItemToolKind

protected:
    CKindPlacingTool(QObject* parent, int initialKind);

    // The leaf's press: places an item of the kind when the leaf accepts it
    // and the program can make it, records the placing for undo (an empty
    // step for a kind it does not accept), then goes back to the selection
    // tool unless Shift is held.
    void placeItemOfKind(CArrangeView* view, QMouseEvent* event, bool accepted);
};

#endif
