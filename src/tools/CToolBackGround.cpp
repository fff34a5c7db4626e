/*
 * Places the item kind held in m_nKind on a view press, starting out with rectangles.
 */
#include "tools/CToolBackGround.h"

#include "tools/PlacingSupport.h"

CToolBackGround::CToolBackGround(QObject* parent)
    : CKindPlacingTool(parent, ITEMTOOL_RECT, itemKindAvailable, addItemOfKind)
{
}

static bool accepts(int kind)
{
    // The ranges are 3 to 9 and 16 to 18, plus 22: kind 17 passes, while the button kinds 23 to 25
    // are refused.
    return (kind >= ITEMTOOL_RECT && kind <= ITEMTOOL_DYNAMICTEXT) || (kind >= ITEMTOOL_KBPROJECTION && kind <= ITEMTOOL_KBCAMERA) || kind == ITEMTOOL_PDF;
}

void CToolBackGround::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    placeItemOfKind(view, event, accepts(m_nKind));
}
