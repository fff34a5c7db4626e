/*
 * Keeps one font for the text items derived from it, gives new items a common starting font, and
 * writes the font as five row values after copying or editing has settled it.
 */
#include "scene/CArrangeFont.h"

#include "scene/FontWeight.h"
#include "scene/RowWriter.h"

#include <QSqlQuery>
#include <QVariant>

CArrangeFont::CArrangeFont()
    : m_font(defaultFont())
{
    m_nType = ITEM_FONT;
    m_propertyMask[PROP_FONT] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

CArrangeFont::~CArrangeFont() = default;

QFont CArrangeFont::defaultFont()
{
    // The family name is kept as stored projects know it; start-up maps it
    // to an installed CJK font.
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(30);
    font.setStyleHint(QFont::System, QFont::PreferAntialias);
    return font;
}

void CArrangeFont::copyTo(CArrangeItem* target)
{
    auto* other = dynamic_cast<CArrangeFont*>(target);
    if (!other)
        return;
    CArrangeColor::copyTo(other);
    other->m_font = m_font;
}

void CArrangeFont::bindFont(RowWriter& row) const
{
    // pointSize() gives -1 for a font sized in pixels. Any style but normal sets the italic flag,
    // so oblique text counts as italic.
    row << m_font.family() << m_font.pointSize() << FontWeight::boldFlag(m_font)
        << (m_font.style() != QFont::StyleNormal ? 1 : 0) << (m_font.underline() ? 1 : 0);
}
