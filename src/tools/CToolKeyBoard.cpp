/*
 * Starts with the DVD keypad and checks m_nKind on each press.
 */
#include "tools/CToolKeyBoard.h"

#include "tools/PlacingSupport.h"

CToolKeyBoard::CToolKeyBoard(QObject* parent)
    : CKindPlacingTool(parent, ITEMTOOL_KBDVD, itemKindAvailable, addItemOfKind)
{
}

// The range relies on the keypad kinds being consecutive in the enum.
static bool accepts(int kind)
{
    return kind >= ITEMTOOL_KBPROJECTION && kind <= ITEMTOOL_KBCAMERA;
}

void CToolKeyBoard::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    placeItemOfKind(view, event, accepts(m_nKind));
}
