#include "tools/CToolKeyBoard.h"

CToolKeyBoard::CToolKeyBoard(QObject* parent)
    : CKindPlacingTool(parent, ITEMTOOL_KBDVD)
{
}

static bool accepts(int kind)
{
    return kind >= ITEMTOOL_KBPROJECTION && kind <= ITEMTOOL_KBCAMERA;
}

void CToolKeyBoard::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    placeItemOfKind(view, event, accepts(m_nKind));
}
