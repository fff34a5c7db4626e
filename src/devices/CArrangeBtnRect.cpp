/*
 * Gives the gloss button a rounded rectangular face 50 units high, and names the table, column
 * prefix and key column under which the shared code saves it.
 */
#include "devices/CArrangeBtnRect.h"

CArrangeBtnRect::CArrangeBtnRect()
    : CArrangeGlossButton(50)
{
}

CArrangeBtnRect::~CArrangeBtnRect() = default;

CArrangeItem* CArrangeBtnRect::clone()
{
    auto* copy = new CArrangeBtnRect;
    copyTo(copy);
    return copy;
}

void CArrangeBtnRect::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    paintGlossFace(painter, false);
    CArrangeItem::paint(painter, option, widget);
}

void CArrangeBtnRect::save(QSqlQuery* query)
{
    saveGlossRow(query, "CArrangeBtnRect", "BAR_", "BAR_RectBtnID");
}
