#include "devices/CArrangeBtnRect.h"

#include "devices/DevicesLog.h"

#include <QDebug>
#include <QObject>
#include <QSqlQuery>
#include <QVariant>

CArrangeBtnRect::CArrangeBtnRect()
{
    m_strText = QObject::tr("Button");
    setWidth(100);
    setHeight(50);
    m_propertyMask[PROP_BUTTONTEXT] = true;
    m_propertyMask[PROP_BUTTONFONT] = true;
    m_propertyMask[PROP_CMDLIST] = true;
    m_propertyMask[PROP_BUTTONTEXTCOLOR] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

CArrangeBtnRect::~CArrangeBtnRect() = default;

CArrangeItem* CArrangeBtnRect::clone()
{
    auto* copy = new CArrangeBtnRect;
    copyTo(copy);
    return copy;
}

void CArrangeBtnRect::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    paintGlossFace(painter, false);
    CArrangeItem::paint(painter, option, widget);
}

void CArrangeBtnRect::save(QSqlQuery* query)
{
    if (!query)
        return;
    query->prepare(QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeBtnRect (BAR_RectBtnID, BAR_X, BAR_Y, BAR_Width, BAR_Height, "
        "BAR_BorderColor, BAR_BorderStyle, BAR_BorderOpacity, BAR_BorderSize, BAR_FillColor, BAR_FillOpacity, "
        "BAR_TEXT, BAR_FontFamily, BAR_FontSize, BAR_Bold, BAR_Italic, BAR_Underline, BAR_FontColor, "
        "BAR_FontColorOpacity, BAR_SCENEID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query->addBindValue(m_nItemId);
    bindGeometry(query);
    bindBorder(query);
    bindFill(query);
    bindFontColumns(query);
    query->addBindValue(sceneIdForRow());
    if (!query->exec()) {
        qCDebug(lcDevices).noquote() << query->lastQuery() << "error";
        return;
    }
    saveMacroRows(query);
}
