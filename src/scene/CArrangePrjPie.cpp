#include "scene/CArrangePrjPie.h"

#include "scene/BorderPenScope.h"

#include "scene/CArrangeScene.h"
#include "scene/ChartFigures.h"
#include "scene/RowWriter.h"

#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

CArrangePrjPie::CArrangePrjPie()
{
    m_dWidth = 100;
    m_dHeight = 100;
    const QString typeName = g_dynamicTypeNames.value(0);
    for (const char* name : {"red", "blue", "green", "orange", "yellow"}) {
        CPieSliceData slice;
        slice.m_nValue = 0;
        slice.m_color = QColor::fromString(QLatin1String(name));
        slice.m_strColorName = QLatin1String(name);
        slice.m_nType = 0;
        slice.m_strTypeName = typeName;
        m_sliceList.append(slice);
    }
    m_propertyMask[PROP_PIE] = true;
    m_propertyMask[PROP_FRAME] = true;
    m_propertyMask[PROP_FILLCOLOR] = false;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
    m_nType = ITEM_PIE;
}

CArrangePrjPie::~CArrangePrjPie() = default;

CArrangeItem* CArrangePrjPie::duplicate()
{
    return duplicateLive();
}

void CArrangePrjPie::copyTo(CArrangeItem* target)
{
    auto* other = dynamic_cast<CArrangePrjPie*>(target);
    if (!other)
        return;
    CArrangeShape::copyTo(other);
    other->m_sliceList = m_sliceList;
}

CArrangeItem* CArrangePrjPie::clone()
{
    auto* copy = new CArrangePrjPie;
    copyTo(copy);
    return copy;
}

QList<CArrangePrjPie::SliceAngles> CArrangePrjPie::sliceAngles()
{
    const int due = refreshChartParts(this, m_sliceList);
    const bool shown = chartShowsFigures();
    auto figure = [shown](const CPieSliceData& slice) { return shown ? qMax(0, slice.m_nValue) : 0; };
    qint64 total = 0;
    for (const CPieSliceData& slice : qAsConst(m_sliceList))
        total += figure(slice);
    // The whole circle stands for the count the figures are parts of (the
    // members, the expected attendance or voters): what is not yet counted
    // stays the neutral disc beneath. Slices that add up to more than that
    // (a due count among them, or one lowered after the count) share the
    // circle by their sum instead.
    const qint64 full = qMax<qint64>(due, total);

    QList<SliceAngles> angles;
    qint64 before = 0;
    int start = 0;
    for (const CPieSliceData& slice : qAsConst(m_sliceList)) {
        before += figure(slice);
        // Each edge is placed from the running sum, so the slices meet
        // exactly and a full pie closes.
        const int end = full > 0 ? int((before * 5760 + full / 2) / full) : 0;
        angles.append({start, end - start});
        start = end;
    }
    return angles;
}

void CArrangePrjPie::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const double w = width();
    const double h = height();
    const int bs = m_nBorderSize;
    BorderPenScope border(painter, *this);
    const int off = border.inset();
    const QRectF pieRect(off, off, int(w - bs), int(h - bs));
    const QRect ellipseRect(off, off, int(w - bs), int(h - bs));

    // The neutral disc: the whole pie when nothing was counted, the part not
    // yet counted otherwise.
    painter->setBrush(QBrush(QColor(240, 240, 240, 250), Qt::SolidPattern));
    painter->drawEllipse(ellipseRect);
    const QList<SliceAngles> angles = sliceAngles();
    for (int i = 0; i < angles.size(); ++i) {
        if (angles.at(i).span <= 0)
            continue;
        painter->setBrush(QBrush(m_sliceList.at(i).m_color, Qt::SolidPattern));
        painter->drawPie(pieRect, angles.at(i).start, angles.at(i).span);
    }

    border.restore();
    CArrangeItem::paint(painter, option, widget);
}

bool CArrangePrjPie::isLiveItem() const
{
    return true;
}

void CArrangePrjPie::save(QSqlQuery* query)
{
    if (!query)
        return;
    RowWriter row(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangePrjPie (APP_PrjPieID, APP_X, APP_Y, APP_Width, APP_Height, "
        "APP_BorderColor, APP_BorderStyle, APP_BorderOpacity, APP_BorderSize, APP_SCENEID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    row << m_nItemId;
    bindGeometry(row);
    bindBorder(row);
    row << sceneIdForRow();
    // A failed row ends the save; the failure is kept for the caller.
    if (!row.exec())
        return;

    for (const CPieSliceData& slice : qAsConst(m_sliceList)) {
        RowWriter sliceRow(query, QStringLiteral(
            "INSERT OR REPLACE INTO PrjPieScene (PS_ID, PS_TypeColor, PS_Angle, PS_ColorName, PS_Type, "
            "PS_TypeName) VALUES (?, ?, ?, ?, ?, ?)"));
        sliceRow << m_nItemId << uint(slice.m_color.rgba()) << slice.m_nValue << slice.m_strColorName
                 << slice.m_nType << slice.m_strTypeName;
        if (!sliceRow.exec())
            return;
    }
}
