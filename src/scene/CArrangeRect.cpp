/*
 * A thin subclass that supplies the rectangle outline and its table's statement, leaving drawing
 * and value binding to the shared base.
 */
#include "scene/CArrangeRect.h"

#include <QDebug>
#include <QSqlQuery>

CArrangeRect::CArrangeRect() = default;

CArrangeRect::~CArrangeRect() = default;

CArrangeItem* CArrangeRect::clone()
{
    auto* copy = new CArrangeRect;
    copyTo(copy);
    return copy;
}

void CArrangeRect::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    paintPlainShape(painter, option, widget, RectOutline);
}

// The twelve placeholders match what savePlainRow binds: one id, four geometry, four border and
// two fill values, then the scene id. A new column needs a change in both places.
void CArrangeRect::save(QSqlQuery* query)
{
    if (!query)
        return;
    // Only the rectangle says when its row was not written.
    if (!savePlainRow(query, QStringLiteral(
            "INSERT OR REPLACE INTO CArrangeRect (DAR_RectID, DAR_X, DAR_Y, DAR_Width, DAR_Height, "
            "DAR_BorderColor, DAR_BorderStyle, DAR_BorderOpacity, DAR_BorderSize, DAR_FillColor, "
            "DAR_FillOpacity, DAR_SCENEID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        qDebug() << "save rect error";
}
