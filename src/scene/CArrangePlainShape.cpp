/*
 * Draws and stores the shapes that consist of just a fill and a border. A subclass passes its
 * outline to paintPlainShape and its own INSERT statement to savePlainRow, so both steps stay the
 * same for each table.
 */
#include "scene/CArrangePlainShape.h"

#include "scene/BorderPenScope.h"
#include "scene/RowWriter.h"

#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

CArrangePlainShape::CArrangePlainShape()
{
    setZValue(-1);
    m_dWidth = 100;
    m_dHeight = 100;
}

CArrangePlainShape::~CArrangePlainShape() = default;

void CArrangePlainShape::paintPlainShape(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                         QWidget* widget, Outline outline)
{
    const double w = width();
    const double h = height();
    const int bs = m_nBorderSize;
    BorderPenScope border(painter, *this);
    const int off = border.inset();
    painter->setBrush(QBrush(m_fillColor, Qt::SolidPattern));
    // The two insets differ for odd border sizes, as they always have.
    if (outline == EllipseOutline) {
        painter->drawEllipse(QRectF(off, off, w - 2 * off, h - 2 * off));
    } else {
        const QRect body(off, off, int(w - bs - off), int(h - bs - off));
        painter->drawRects(&body, 1);
    }
    // The border's painter changes end here, before the base paints on the same painter.
    border.restore();
    CArrangeItem::paint(painter, option, widget);
}

// The query must not be null; callers check first. The bind order here fixes the column order of
// each subclass's statement.
bool CArrangePlainShape::savePlainRow(QSqlQuery* query, const QString& insertSql)
{
    RowWriter row(query, insertSql);
    row << m_nItemId;
    bindGeometry(row);
    bindBorder(row);
    bindFill(row);
    row << sceneIdForRow();
    return row.exec();
}
