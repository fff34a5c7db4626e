/*
 * Gives the shared plain shape its ellipse form: painting hands the base the ellipse outline, and
 * saving hands it the insert statement for the ellipse table.
 */
#include "scene/CArrangeEllipse.h"

#include <QSqlQuery>

CArrangeEllipse::CArrangeEllipse() = default;

CArrangeEllipse::~CArrangeEllipse() = default;

CArrangeItem* CArrangeEllipse::clone()
{
    auto* copy = new CArrangeEllipse;
    copyTo(copy);
    return copy;
}

void CArrangeEllipse::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    paintPlainShape(painter, option, widget, EllipseOutline);
}

void CArrangeEllipse::save(QSqlQuery* query)
{
    if (!query)
        return;
    // The twelve placeholders stand in column order, so a changed column must keep its place in
    // step with the values bound to it.
    savePlainRow(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeEllipse (DAE_EllispeID, DAE_X, DAE_Y, DAE_Width, DAE_Height, "
        "DAE_BorderColor, DAE_BorderStyle, DAE_BorderOpacity, DAE_BorderSize, DAE_FillColor, "
        "DAE_FillOpacity, DAE_SCENEID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
}
