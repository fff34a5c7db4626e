/*
 * Shows a label and one looked-up figure on a single line, and fits its own size to that line.
 * Each paint composes the text first, which may look up and keep a new figure, then adjusts the
 * bounds, and only then draws. The work mode and the scene the item lies on decide which figure
 * appears.
 */
#include "scene/CArrangeDynamicText.h"

#include "scene/PreparedOnce.h"

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CFindData.h"
#include "scene/SceneGlobals.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

CArrangeDynamicText::CArrangeDynamicText()
    : m_nDynamicType(0)
    , m_strDynamicText(QCoreApplication::translate("CArrangeItem", "0"))
{
    m_strText = QCoreApplication::translate("CArrangeItem", "DynamicText");
    const QFontMetrics fm(m_font);
    // This is only a starting size, measured with the untranslated word; the first paint replaces
    // it with the size of the real line.
    m_dWidth = fm.horizontalAdvance(QStringLiteral("DynamicText"));
    m_dHeight = fm.height();
    m_nType = ITEM_DYNAMICTEXT;
    m_propertyMask[PROP_SIZE] = false;
    m_propertyMask[5] = false;
    m_propertyMask[PROP_SETTEXT] = false;
    m_propertyMask[PROP_DYNAMICTYPE] = true;
}

CArrangeDynamicText::~CArrangeDynamicText() = default;

CArrangeItem* CArrangeDynamicText::duplicate()
{
    return duplicateLive();
}

void CArrangeDynamicText::copyTo(CArrangeItem* target)
{
    auto* other = dynamic_cast<CArrangeDynamicText*>(target);
    if (!other)
        return;
    CArrangeStaticText::copyTo(other);
    // The figure is not copied: a copy shows "0" until its first live paint.
    other->m_nDynamicType = m_nDynamicType;
}

CArrangeItem* CArrangeDynamicText::clone()
{
    auto* copy = new CArrangeDynamicText;
    copyTo(copy);
    return copy;
}

// There are three cases. Outside meeting control the line ends in "0" and the kept figure is left
// alone. On the result scene the figure is looked up by m_nDynamicType and kept. On other scenes
// the kept figure is shown: with the label "Present" and a kept "12", the line is "Present: 12",
// but "Present: 0" outside meeting control.
QString CArrangeDynamicText::composeLine()
{
    const QString sep = QStringLiteral(": ");
    const bool meetingControl = currentWorkMode() == USER_CONSUMER;
    if (!meetingControl)
        return m_strText + sep + QStringLiteral("0");
    // The first test keeps an item that lies on no scene from matching a result scene pointer that
    // is null.
    if (scene() && scene() == g_pResultScene) {
        CFindData finder(nullptr);
        m_strDynamicText = QString::number(finder.findData(m_nDynamicType));
    }
    return m_strText + sep + m_strDynamicText;
}

void CArrangeDynamicText::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QFont oldFont = painter->font();
    const QPen oldPen = painter->pen();
    const QBrush oldBrush = painter->brush();
    painter->setPen(QPen(QBrush(m_fillColor, Qt::SolidPattern), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setFont(m_font);

    const QString line = composeLine();
    const QRect r = QFontMetrics(m_font).boundingRect(line);
    // The bounds change only when the size of the text differs, so a repaint with the same line
    // leaves the scene's index alone. The position stays, so a longer line grows to the right.
    if (r.width() != m_dWidth || r.height() != m_dHeight) {
        prepareGeometryChange();
        setWidth(r.width());
        setHeight(r.height());
    }
    painter->drawText(QRectF(0, 0, width(), height()), Qt::AlignCenter, line);

    painter->setFont(oldFont);
    painter->setPen(oldPen);
    painter->setBrush(oldBrush);
    CArrangeItem::paint(painter, option, widget);
}

bool CArrangeDynamicText::isLiveItem() const
{
    return true;
}

bool CArrangeDynamicText::isResizable() const
{
    // The size follows the text, so a size set by hand would be lost at the next paint. The
    // selection therefore shows a plain corner mark instead of the resize handle.
    return false;
}

void CArrangeDynamicText::save(QSqlQuery* query)
{
    if (!query)
        return;
    prepareOnce(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeDynamicText (ADT_DynamicID, ADT_X, ADT_Y, ADT_Width, ADT_Height, "
        "ADT_FillColor, ADT_FillOpacity, ADT_DynamicType, ADT_Text, ADT_DynamicText, ADT_FontFamily, "
        "ADT_FontSize, ADT_Bold, ADT_Italic, ADT_Underline, ADT_SCENEID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The binding order must match the column list above, since the placeholders carry no names.
    query->addBindValue(m_nItemId);
    bindGeometry(query);
    bindFill(query);
    query->addBindValue(m_nDynamicType);
    query->addBindValue(m_strText);
    query->addBindValue(m_strDynamicText);
    bindFont(query);
    query->addBindValue(sceneIdForRow());
    query->exec();
}
