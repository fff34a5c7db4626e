/*
 * Fills in the elliptical gloss button by leaving face and row to its base class and supplying
 * what differs.
 */
#include "devices/CArrangeBtnEllipse.h"

CArrangeBtnEllipse::CArrangeBtnEllipse()
    : CArrangeGlossButton(100)
{
}

CArrangeBtnEllipse::~CArrangeBtnEllipse() = default;

CArrangeItem* CArrangeBtnEllipse::clone()
{
    auto* copy = new CArrangeBtnEllipse;
    copyTo(copy);
    return copy;
}

void CArrangeBtnEllipse::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    paintGlossFace(painter, true);
    // The base paint comes after the face, so what it draws lies on top.
    CArrangeItem::paint(painter, option, widget);
}

void CArrangeBtnEllipse::save(QSqlQuery* query)
{
    saveGlossRow(query, "CArrangeBtnEllipse", "BAE_", "BAE_EllipseID");
}
