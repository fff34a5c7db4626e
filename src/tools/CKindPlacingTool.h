#ifndef KEL_TOOLS_CKINDPLACINGTOOL_H
#define KEL_TOOLS_CKINDPLACINGTOOL_H

#include "tools/CTool.h"

#include <QPointF>

class CArrangeScene;

// What the placing tools that make one item of their kind share: the kind
// field the tool-bar buttons write, and the placing on a press. The kinds
// are EItemToolKind, or ESeatToolKind for the name-screen tool.
class CKindPlacingTool : public CTool
{
public:
    int m_nKind;

protected:
    // Whether the program can make a kind, and the scene's add operation for it.
    using KindAvailable = bool (*)(int kind);
    using AddOfKind = CArrangeItem* (*)(CArrangeScene* scene, int kind, const QPointF& pt);

    CKindPlacingTool(QObject* parent, int initialKind, KindAvailable available, AddOfKind add);

    // The leaf's press: places an item of the kind when the leaf accepts it
    // and the program can make it, records the placing for undo (an empty
    // step for a kind it does not accept), then goes back to the selection
    // tool unless Shift is held.
    void placeItemOfKind(CArrangeView* view, QMouseEvent* event, bool accepted);

private:
    KindAvailable m_available;
    AddOfKind m_add;
};

#endif
