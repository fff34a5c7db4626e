/*
 * Draws a chart with one vertical bar per entry and stores it as one chart row plus a row per bar.
 * Painting asks barRects() for the geometry, and that call also refreshes the figures, so a paint
 * can change the bar list. The rectangles and the bars share one index, which lets the painter
 * find the colour of each rectangle.
 */
#include "scene/CArrangeColumn.h"

#include "scene/CArrangeScene.h"
#include "scene/ChartFigures.h"
#include "scene/RowWriter.h"

#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

CArrangeColumn::CArrangeColumn()
    : m_nMaxNum(50)
{
    m_dWidth = 100;
    m_dHeight = 100;
    // value(0) gives an empty name instead of failing when the list of type names has no entries.
    const QString typeName = g_dynamicTypeNames.value(0);
    for (const char* name : {"red", "blue", "yellow"}) {
        CColumnBarData bar;
        bar.m_color = QColor::fromString(QLatin1String(name));
        bar.m_strColorName = QLatin1String(name);
        bar.m_nType = 0;
        bar.m_strTypeName = typeName;
        bar.m_nValue = 0;
        m_barList.append(bar);
    }
    m_propertyMask[PROP_FILLCOLOR] = false;
    m_propertyMask[PROP_COLUMN] = true;
    m_propertyMask[PROP_FRAME] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
    m_nType = ITEM_COLUMN;
}

CArrangeColumn::~CArrangeColumn() = default;

// The copy shows live figures too, so it must be entered among its scene's live items as well as
// added to the scene.
CArrangeItem* CArrangeColumn::duplicate()
{
    return duplicateLive();
}

void CArrangeColumn::copyTo(CArrangeItem* target)
{
    auto* other = dynamic_cast<CArrangeColumn*>(target);
    if (!other)
        return;
    CArrangeShape::copyTo(other);
    other->m_nMaxNum = m_nMaxNum;
    other->m_barList = m_barList;
}

CArrangeItem* CArrangeColumn::clone()
{
    auto* copy = new CArrangeColumn;
    copyTo(copy);
    return copy;
}

QList<QRect> CArrangeColumn::barRects()
{
    QList<QRect> rects;
    const double w = width();
    const double h = height();
    const int bs = m_nBorderSize;
    const int off = bs / 2 + 1;
    const int n = int(m_barList.size());
    if (n == 0)
        return rects;

    // This comes before any figure is read, because it may refresh the values in m_barList; the
    // due count it returns sets the scale below.
    const int due = refreshChartParts(this, m_barList);
    const bool shown = chartShowsFigures();
    // Negative values count as 0. While the figures are not shown, every bar counts as 0, so only
    // the background is drawn.
    auto figure = [shown](const CColumnBarData& bar) { return shown ? qMax(0, bar.m_nValue) : 0; };
    int largest = 0;
    for (const CColumnBarData& bar : qAsConst(m_barList))
        largest = qMax(largest, figure(bar));
    // The full height stands for the count the figures are parts of (the
    // members, the expected attendance or voters), so 3 of 9 stands a third
    // high; a figure above it (a due count lowered after the count) is the
    // full height instead.
    const int full = qMax(due, largest);

    // In a chart 100 wide with three bars the step is 33.33, and x runs 0, 33, 66, since the
    // fraction is cut off at each bar.
    const double step = w / n;
    int x = 0;
    for (const CColumnBarData& bar : qAsConst(m_barList)) {
        const int v = figure(bar);
        // The height is a double, so nothing is lost to integer division: 3 of 9 in a chart 100
        // high gives int(33.33), which is 33. When nothing is due and nothing counted, full is 0
        // and the division is skipped.
        int barHeight = full > 0 ? int(h * v / full) : 0;
        // A counted figure always shows at least a line of its colour.
        if (v > 0)
            barHeight = qMin(qMax(barHeight, bs + 1), int(h));
        // The border's share is taken off the height. With a border of 1 and a bar height of 33,
        // off is 1, the rectangle starts at 68 and is 32 high, ending at 100. The minimum of bs +
        // 1 above leaves one pixel here, unless the chart itself is lower than that.
        const int drawn = barHeight - bs;
        // A bar without height draws nothing rather than a sliver below
        // the chart.
        if (drawn > 0)
            rects.append(QRect(x + off, int(h - barHeight + off), int(step - bs), drawn));
        else
            rects.append(QRect());
        x = int(step + x);
    }
    return rects;
}

void CArrangeColumn::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QPen oldPen = painter->pen();
    const QBrush oldBrush = painter->brush();
    int style = m_nBorderStyle;
    // A style number outside Qt's range of pen styles becomes a solid line before it is cast.
    if (style < Qt::NoPen || style > Qt::CustomDashLine)
        style = Qt::SolidLine;
    painter->setPen(QPen(QBrush(QColor(1, 1, 1, 1), Qt::SolidPattern), m_nBorderSize, Qt::PenStyle(style),
                         Qt::SquareCap, Qt::BevelJoin));

    painter->setBrush(QBrush(QColor(240, 240, 240, 50), Qt::SolidPattern));
    const QRect background(0, 0, int(width()), int(height()));
    painter->drawRects(&background, 1);

    const QList<QRect> rects = barRects();
    for (int i = 0; i < rects.size(); ++i) {
        // Bars without height hold an empty rectangle to keep the indexes in step; a bar narrower
        // than the border ends up empty as well.
        if (rects.at(i).isEmpty())
            continue;
        painter->setBrush(QBrush(m_barList.at(i).m_color, Qt::SolidPattern));
        painter->drawRects(&rects.at(i), 1);
    }

    painter->setPen(oldPen);
    painter->setBrush(oldBrush);
    CArrangeItem::paint(painter, option, widget);
}

bool CArrangeColumn::isLiveItem() const
{
    return true;
}

void CArrangeColumn::save(QSqlQuery* query)
{
    if (!query)
        return;
    RowWriter row(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeColumn (AC_ColumnID, AC_X, AC_Y, AC_Width, AC_Height, AC_BorderColor, "
        "AC_BorderStyle, AC_BorderOpacity, AC_BorderSize, AC_MaxNum, AC_SCENEID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The values must go in the order of the column list, with the id first and the scene id last.
    row << m_nItemId;
    bindGeometry(row);
    bindBorder(row);
    row << m_nMaxNum << sceneIdForRow();
    // A failed row ends the save; the failure is kept for the caller.
    if (!row.exec())
        return;

    for (const CColumnBarData& bar : qAsConst(m_barList)) {
        RowWriter barRow(query, QStringLiteral(
            "INSERT OR REPLACE INTO ColumnScene (CS_ID, CS_FillColor, CS_Value, CS_ColorName, CS_Type, "
            "CS_TypeName) VALUES (?, ?, ?, ?, ?, ?)"));
        // The bar rows carry the chart's item id, which ties them to the chart. Here rgba() keeps
        // the colour's own alpha.
        barRow << m_nItemId << uint(bar.m_color.rgba()) << bar.m_nValue << bar.m_strColorName << bar.m_nType
               << bar.m_strTypeName;
        if (!barRow.exec())
            return;
    }
}
