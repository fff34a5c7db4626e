/*
 * Sets the starting size, text and property flags of the gloss buttons, and writes a button's row
 * to whichever table the caller names before its macro rows.
 */
#include "devices/CArrangeGlossButton.h"

#include "devices/DevicesLog.h"
#include "scene/RowWriter.h"

#include <QDebug>
#include <QObject>
#include <QSqlQuery>
#include <QVariant>

CArrangeGlossButton::CArrangeGlossButton(double height)
{
    m_strText = QObject::tr("Button");
    setWidth(100);
    setHeight(height);
    m_propertyMask[PROP_BUTTONTEXT] = true;
    m_propertyMask[PROP_BUTTONFONT] = true;
    m_propertyMask[PROP_CMDLIST] = true;
    m_propertyMask[PROP_BUTTONTEXTCOLOR] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

CArrangeGlossButton::~CArrangeGlossButton() = default;

void CArrangeGlossButton::saveGlossRow(QSqlQuery* query, const char* table, const char* prefix, const char* key)
{
    if (!query)
        return;
    const QString p = QLatin1String(prefix);
    // Table and column names cannot be bound as values, so they are put into the statement's text:
    // the prefix BAR_ turns %2X into BAR_X.
    RowWriter row(query, QStringLiteral(
        "INSERT OR REPLACE INTO %3 (%1, %2X, %2Y, %2Width, %2Height, "
        "%2BorderColor, %2BorderStyle, %2BorderOpacity, %2BorderSize, %2FillColor, %2FillOpacity, "
        "%2TEXT, %2FontFamily, %2FontSize, %2Bold, %2Italic, %2Underline, %2FontColor, "
        "%2FontColorOpacity, %2SCENEID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                .arg(QLatin1String(key), p, QLatin1String(table)));
    // The values follow the column order: key, four for geometry, four for the border, two for the
    // fill, eight for text and font, then the scene, 20 in all.
    row << m_nItemId;
    bindGeometry(row);
    bindBorder(row);
    bindFill(row);
    bindFontColumns(row);
    row << sceneIdForRow();
    if (!row.exec()) {
        qCDebug(lcDevices).noquote() << "design button row not written:" << RowWriter::failureOf(query);
        return;
    }
    saveMacroRows(query);
}
