/*
 * Keeps a body colour and a separate opacity for the items derived from it, copies both together
 * and writes them as two neighbouring row values.
 */
#include "scene/CArrangeColor.h"

#include "scene/RowWriter.h"

#include <QSqlQuery>
#include <QVariant>

CArrangeColor::CArrangeColor()
    : CArrangeItem(nullptr)
    , m_fillColor(255, 0, 0, 255)
    , m_nFillOpacity(255)
{
    m_nType = ITEM_COLOR;
    m_propertyMask[PROP_FILLCOLOR] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

CArrangeColor::~CArrangeColor() = default;

void CArrangeColor::copyTo(CArrangeItem* target)
{
    auto* other = dynamic_cast<CArrangeColor*>(target);
    if (!other)
        return;
    CArrangeItem::copyTo(other);
    other->m_fillColor = m_fillColor;
    other->m_nFillOpacity = m_nFillOpacity;
}

void CArrangeColor::bindFill(RowWriter& row) const
{
    // rgb() sets the alpha byte to 0xFF, so the initial red goes out as 0xFFFF0000.
    row << uint(m_fillColor.rgb()) << m_nFillOpacity;
}
