/*
 * Draws a text whose box is derived from the text itself, and writes it as one table row.
 * measureText works out the size; paint compares it with the stored width and height and adopts it
 * when they differ. A new text or font therefore reaches the item's geometry at the next paint,
 * not when it is set. save does not measure.
 */
#include "scene/CArrangeStaticText.h"

#include "scene/RowWriter.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

namespace {
// Property kind of the static text row, which a static text never offers.
constexpr int kPropStaticText = 5;
}

CArrangeStaticText::CArrangeStaticText()
    : m_strText(QCoreApplication::translate("CArrangeItem", "StaticText"))
{
    // A first size from whole-pixel metrics, so the item has an extent before it is painted. The
    // first paint replaces it if measureText gives another value.
    const QFontMetrics fm(m_font);
    m_dWidth = fm.horizontalAdvance(m_strText);
    m_dHeight = fm.height();
    m_propertyMask[PROP_SIZE] = false;
    m_propertyMask[PROP_FILLCOLOR] = false;
    m_propertyMask[PROP_FONT] = false;
    m_propertyMask[kPropStaticText] = false;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
    m_propertyMask[PROP_SETTEXT] = true;
    m_charFormat.setFont(m_font);
}

CArrangeStaticText::~CArrangeStaticText() = default;

void CArrangeStaticText::copyTo(CArrangeItem* target)
{
    auto* other = dynamic_cast<CArrangeStaticText*>(target);
    if (!other)
        return;
    CArrangeFont::copyTo(other);
    other->m_strText = m_strText;
}

CArrangeItem* CArrangeStaticText::clone()
{
    auto* copy = new CArrangeStaticText;
    copyTo(copy);
    return copy;
}

QSizeF CArrangeStaticText::measureText(const QString& text, const QFont& font)
{
    // A trailing line break counts as a further, empty line: "ab\n" is two lines high.
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    const QStringList parts = text.split(QLatin1Char('\n'));
    QString longest = text;
    if (parts.size() >= 2) {
        longest = parts.first();
        for (const QString& part : parts) {
            // The strict comparison keeps the first of several equally long lines.
            if (part.size() > longest.size())
                longest = part;
        }
    }
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(longest);
    // With a line height of 10, one line gives 10 and three lines give 10 * 3 * 1.2 = 36.
    const double h = lines == 1 ? fm.height() : fm.height() * lines * 1.2;
    return QSizeF(w, h);
}

void CArrangeStaticText::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QSizeF size = measureText(m_strText, m_font);
    // Announcing a geometry change makes the scene repaint the item, so it is done only when the
    // size really differs.
    if (size.width() != m_dWidth || size.height() != m_dHeight) {
        // The bounding rectangle follows the text; tell the scene first.
        prepareGeometryChange();
        setWidth(size.width());
        setHeight(size.height());
    }

    const QFont oldFont = painter->font();
    const QPen oldPen = painter->pen();
    const QBrush oldBrush = painter->brush();
    // drawText takes its colour from the pen, so the fill colour is the colour of the text.
    painter->setPen(QPen(QBrush(m_fillColor, Qt::SolidPattern), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setFont(m_font);
    painter->drawText(QRectF(0, 0, width(), height()), Qt::AlignCenter, m_strText);
    // The view paints with DontSavePainterState, so a font, pen or brush left changed here could
    // carry over to whatever is painted next.
    painter->setFont(oldFont);
    painter->setPen(oldPen);
    painter->setBrush(oldBrush);
    CArrangeItem::paint(painter, option, widget);
}

bool CArrangeStaticText::isResizable() const
{
    return false;
}

void CArrangeStaticText::save(QSqlQuery* query)
{
    if (!query)
        return;
    RowWriter row(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeStaticText (AST_StaticID, AST_X, AST_Y, AST_Width, AST_Height, "
        "AST_FillColor, AST_FillOpacity, AST_Text, AST_FontFamily, AST_FontSize, AST_Bold, AST_Italic, "
        "AST_Underline, AST_SCENEID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The values are bound by position and must follow the column list: id, four of geometry, two
    // of fill, text, five of font, scene id.
    row << m_nItemId;
    bindGeometry(row);
    bindFill(row);
    row << m_strText;
    bindFont(row);
    row << sceneIdForRow();
    row.exec();
}
