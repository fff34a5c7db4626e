#include "devices/CArrangeBtnEllipse.h"

#include "devices/DevicesLog.h"

#include <QDebug>
#include <QObject>
#include <QSqlQuery>
#include <QVariant>

CArrangeBtnEllipse::CArrangeBtnEllipse()
{
    m_strText = QObject::tr("Button");
    setWidth(100);
    setHeight(100);
    m_propertyMask[PROP_BUTTONTEXT] = true;
    m_propertyMask[PROP_BUTTONFONT] = true;
    m_propertyMask[PROP_CMDLIST] = true;
    m_propertyMask[PROP_BUTTONTEXTCOLOR] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

CArrangeBtnEllipse::~CArrangeBtnEllipse() = default;

CArrangeItem* CArrangeBtnEllipse::clone()
{
    auto* copy = new CArrangeBtnEllipse;
    copyTo(copy);
    return copy;
}

void CArrangeBtnEllipse::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    paintGlossFace(painter, true);
    CArrangeItem::paint(painter, option, widget);
}

void CArrangeBtnEllipse::save(QSqlQuery* query)
{
    if (!query)
        return;
    query->prepare(QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeBtnEllipse (BAE_EllipseID, BAE_X, BAE_Y, BAE_Width, BAE_Height, "
        "BAE_BorderColor, BAE_BorderStyle, BAE_BorderOpacity, BAE_BorderSize, BAE_FillColor, BAE_FillOpacity, "
        "BAE_TEXT, BAE_FontFamily, BAE_FontSize, BAE_Bold, BAE_Italic, BAE_Underline, BAE_FontColor, "
        "BAE_FontColorOpacity, BAE_SCENEID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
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
