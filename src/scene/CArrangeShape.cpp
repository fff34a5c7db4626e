/*
 * Keeps the border settings of an item, copies them to another item and turns them into a drawing
 * pen and into row values.
 */
#include "scene/CArrangeShape.h"

#include "scene/RowWriter.h"

#include <QPen>
#include <QSqlQuery>
#include <QVariant>

CArrangeShape::CArrangeShape()
    : m_borderColor(Qt::green)
    , m_nBorderStyle(Qt::SolidLine)
    , m_nBorderSize(2)
    , m_nBorderOpacity(255)
{
    m_nType = ITEM_SHAPE;
    m_propertyMask[PROP_FRAME] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

CArrangeShape::~CArrangeShape() = default;

void CArrangeShape::copyTo(CArrangeItem* target)
{
    auto* other = dynamic_cast<CArrangeShape*>(target);
    if (!other)
        return;
    CArrangeColor::copyTo(other);
    other->m_borderColor = m_borderColor;
    other->m_nBorderStyle = m_nBorderStyle;
    other->m_nBorderSize = m_nBorderSize;
    other->m_nBorderOpacity = m_nBorderOpacity;
}

QPen CArrangeShape::borderPen() const
{
    // The opacity is clamped only here: 300 draws as 255 and -5 as 0, while the field and the
    // saved row keep the number as it was set.
    QColor c(m_borderColor.red(), m_borderColor.green(), m_borderColor.blue(), qBound(0, m_nBorderOpacity, 255));
    int style = m_nBorderStyle;
    // The cast below needs a known pen style, so a number outside the enum, such as 9, draws a
    // solid line.
    if (style < Qt::NoPen || style > Qt::CustomDashLine)
        style = Qt::SolidLine;
    return QPen(QBrush(c, Qt::SolidPattern), m_nBorderSize, Qt::PenStyle(style), Qt::SquareCap, Qt::BevelJoin);
}

void CArrangeShape::bindBorder(RowWriter& row) const
{
    row << uint(m_borderColor.rgb()) << m_nBorderStyle << m_nBorderOpacity << m_nBorderSize;
}
