/*
 * Draws a name screen as a red box with centred text and saves its settings as one table row. The
 * size is never stored here: width and height are worked out from the cabinet count, so changing
 * m_nBoxCount resizes the item at once. That is why an item in a scene should get a new count
 * through setBoxCount. save also brings an older table up to date when a column is lacking.
 */
#include "scene/CArrangeText.h"
#include "scene/RowWriter.h"

#include <QFont>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

#include <optional>

CArrangeText::CArrangeText()
    : CArrangeItem(nullptr)
    , m_strFamily(QStringLiteral("宋体"))
    , m_bBold(false)
    , m_bItalic(false)
    , m_nPointSize(9)
    , m_nBoxCount(1)
    , m_strIP(QStringLiteral("192.168.1.254"))
    , m_strMac(QStringLiteral("FF:FF:FF:FF:FF:FF"))
{
    m_propertyMask[PROP_SIZE] = false;
    m_propertyMask[PROP_ETEXT] = true;
    m_propertyMask[PROP_ETEXTON] = true;
    m_propertyMask[PROP_ETEXTOFF] = true;
    m_propertyMask[PROP_ETEXTIP] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

// Cabinets stand side by side, so three of them give 3 * 48 = 144, while the height stays 48.
double CArrangeText::width() const
{
    return double(kCabinetSide) * m_nBoxCount;
}

double CArrangeText::height() const
{
    return kCabinetSide;
}

void CArrangeText::setBoxCount(int count)
{
    // The scene must be told while width() still gives the old value. Going from 2 to 3 cabinets,
    // it has to see 96 before the assignment makes it 144.
    if (count != m_nBoxCount)
        prepareGeometryChange();
    m_nBoxCount = count;
    update();
}

void CArrangeText::copyTo(CArrangeItem* target)
{
    CArrangeItem::copyTo(target);
}

CArrangeItem* CArrangeText::clone()
{
    auto* copy = new CArrangeText;
    copyTo(copy);
    // copyTo passes on only the base class's fields, so the screen's own settings are copied one
    // by one here; a new field needs its own line.
    copy->m_bBold = m_bBold;
    copy->m_strFamily = m_strFamily;
    copy->m_bItalic = m_bItalic;
    copy->m_nPointSize = m_nPointSize;
    copy->m_strText = m_strText;
    copy->m_strIP = m_strIP;
    copy->m_nBoxCount = m_nBoxCount;
    // The MAC address belongs to one physical screen; the copy stands for
    // another one and starts from the broadcast default.
    return copy;
}

void CArrangeText::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QFont oldFont = painter->font();
    const QPen oldPen = painter->pen();
    const QBrush oldBrush = painter->brush();

    QFont font;
    // A font size must be above 0; otherwise the default font's size stays.
    if (m_nPointSize > 0)
        font.setPointSizeF(m_nPointSize);
    font.setWeight(m_bBold ? QFont::Bold : QFont::Normal);
    font.setStyle(m_bItalic ? QFont::StyleItalic : QFont::StyleNormal);
    font.setFamily(m_strFamily);
    painter->setFont(font);
    // This one pen both outlines the box and colours the text.
    painter->setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(QColor(255, 0, 0, 255), Qt::SolidPattern));

    // Both sides are whole multiples of 48, so the casts lose nothing.
    const QRect screen(0, 0, int(width()), int(height()));
    painter->drawRects(&screen, 1);
    painter->drawText(screen, Qt::AlignCenter, m_strText);

    painter->setFont(oldFont);
    painter->setPen(oldPen);
    painter->setBrush(oldBrush);
    CArrangeItem::paint(painter, option, widget);
}

bool CArrangeText::isResizable() const
{
    return false;
}

void CArrangeText::save(QSqlQuery* query)
{
    if (!query)
        return;
    const QString sql = QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeText (TEXT_ID, TEXT_X, TEXT_Y, TEXT_Width, TEXT_Height, TEXT_IP, "
        "TEXT_Box, TEXT_Text, TEXT_Family, TEXT_Bold, TEXT_Italic, TEXT_FontSize, TEXT_SCENEID, TEXT_MAC) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Optional, so that the writer can be built a second time after the table has been altered.
    std::optional<RowWriter> row;
    row.emplace(query, sql);
    if (!row->isReady()) {
        // The MAC address column is added the first time a file without it
        // is written; older programs read such a file as before.
        if (!query->exec(QStringLiteral("ALTER TABLE CArrangeText ADD TEXT_MAC VCHAR")))
            return;
        // The ALTER ran on the same query object, so the insert has to be set up on it again. Had
        // the ALTER failed, the item would not have been written.
        row.emplace(query, sql);
    }
    *row << m_nItemId;
    // Values go in by position, in the order of the column list, with the MAC address last.
    bindGeometry(*row);
    *row << m_strIP << m_nBoxCount << m_strText << m_strFamily << (m_bBold ? 1 : 0) << (m_bItalic ? 1 : 0)
         << m_nPointSize << sceneIdForRow() << m_strMac;
    row->exec();
}

