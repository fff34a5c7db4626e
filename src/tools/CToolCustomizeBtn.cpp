/*
 * Starts with the picture kind and lets placeItemOfKind() know on each press whether m_nKind is
 * one this tool handles.
 */
#include "tools/CToolCustomizeBtn.h"

#include "tools/PlacingSupport.h"

CToolCustomizeBtn::CToolCustomizeBtn(QObject* parent)
    : CKindPlacingTool(parent, ITEMTOOL_PIXMAP, itemKindAvailable, addItemOfKind)
{
}

// Both ranges rely on the enum order.
static bool accepts(int kind)
{
    return (kind >= ITEMTOOL_RECT && kind <= ITEMTOOL_DYNAMICTEXT) || (kind >= ITEMTOOL_PDF && kind <= ITEMTOOL_BTNELLIPSE);
}

void CToolCustomizeBtn::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    placeItemOfKind(view, event, accepts(m_nKind));
}
