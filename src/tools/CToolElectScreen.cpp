/*
 * Starts with the text kind; a press with a kind other than text or host passes false to
 * placeItemOfKind().
 */
#include "tools/CToolElectScreen.h"

#include "tools/PlacingSupport.h"

CToolElectScreen::CToolElectScreen(QObject* parent)
    : CKindPlacingTool(parent, SEATTOOL_TEXT, seatKindAvailable, addSeatOfKind)
{
}

void CToolElectScreen::mousePressEvent(CArrangeView* view, QMouseEvent* event)
{
    placeItemOfKind(view, event, m_nKind == SEATTOOL_TEXT || m_nKind == SEATTOOL_HOST);
}
