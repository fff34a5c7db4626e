/*
 * A design button whose face is a picture file. The path is stored as given, but painting and
 * cloning go through shownPicturePath, which lets only allowed paths through, while saving writes
 * the stored path itself.
 */
#include "devices/CArrangeBtnPixmap.h"

#include "scene/CPictureCache.h"
#include "scene/PictureFiles.h"

#include "devices/DevicesLog.h"
#include "scene/RowWriter.h"

#include <QDebug>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

CArrangeBtnPixmap::CArrangeBtnPixmap()
{
    // Siblings left at Qt's default z value of 0 are stacked above this button.
    setZValue(-1);
    setWidth(100);
    setHeight(100);
    m_strPicture = defaultPicture();
    m_propertyMask[PROP_BUTTONPICTURE] = true;
    m_propertyMask[PROP_FILLCOLOR] = false;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

CArrangeBtnPixmap::~CArrangeBtnPixmap() = default;

const QString& CArrangeBtnPixmap::defaultPicture()
{
    static const QString path = QStringLiteral(":/images/skin/TP_Image-N.png");
    return path;
}

QString CArrangeBtnPixmap::pictureSuffix(const QString& path)
{
    return PictureFiles::pictureSuffix(path);
}

QString CArrangeBtnPixmap::shownPicturePath() const
{
    // An empty result means there is nothing that may be opened; m_strPicture itself stays
    // unchanged.
    if (!m_strPicture.isEmpty() && PictureFiles::isAllowedPicturePath(m_strPicture))
        return PictureFiles::normalisedPath(m_strPicture);
    return QString();
}

CArrangeItem* CArrangeBtnPixmap::clone()
{
    auto* copy = new CArrangeBtnPixmap;
    copy->setWidth(width());
    copy->setHeight(height());
    copy->setPos(pos());
    // A button without a picture path yields no copy, so callers must be ready for nullptr.
    // Otherwise the new item belongs to the caller.
    if (m_strPicture.isEmpty()) {
        delete copy;
        return nullptr;
    }
    // A path outside the project is never opened, so nothing is copied: the
    // copy shows the default picture instead.
    const QString shown = shownPicturePath();
    if (shown.isEmpty())
        copy->m_strPicture = defaultPicture();
    else
        copy->m_strPicture = PictureFiles::copyPictureInto(shown, PictureFiles::currentImageFolder());
    return copy;
}

void CArrangeBtnPixmap::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->save();
    const QRectF r(0, 0, width(), height());
    // Everything of a pressed button, its selection marks included, is faded.
    if (m_bPressed)
        painter->setOpacity(0.7);
    // A name ending in "svg" (exactly) is drawn as a drawing, anything else
    // as a raster picture over the whole pixels.
    CPictureCache::draw(painter, r, shownPicturePath());
    painter->setPen(facePen());
    // Without a brush the rectangle draws only the border and leaves the picture visible; the text
    // follows, on top of both.
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
    drawFaceText(painter, r);
    painter->restore();
    // The restore above dropped the fade, so it is set again for the base paint.
    if (m_bPressed) {
        painter->save();
        painter->setOpacity(0.7);
        CArrangeItem::paint(painter, option, widget);
        painter->restore();
    } else {
        CArrangeItem::paint(painter, option, widget);
    }
}

void CArrangeBtnPixmap::save(QSqlQuery* query)
{
    if (!query)
        return;
    // Values are bound by position, so the binding order must follow the column list: 1 id, 4
    // geometry, 4 border, 8 text and font, 1 picture and 1 scene make the 19 placeholders.
    RowWriter row(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeBtnPixmap (BPM_PixmapID, BPM_X, BPM_Y, BPM_Width, BPM_Height, "
        "BPM_BorderColor, BPM_BorderStyle, BPM_BorderOpacity, BPM_BorderSize, BPM_TEXT, BPM_FontFamily, "
        "BPM_FontSize, BPM_Bold, BPM_Italic, BPM_Underline, BPM_FontColor, BPM_FontColorOpacity, "
        "BPM_LoadPicture, BPM_SCENEID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    row << m_nItemId;
    bindGeometry(row);
    bindBorder(row);
    bindFontColumns(row);
    row << m_strPicture << sceneIdForRow();
    // Returning here keeps macro rows from being written for a button whose own row failed.
    if (!row.exec()) {
        qCDebug(lcDevices).noquote() << "picture button row not written:" << RowWriter::failureOf(query);
        return;
    }
    saveMacroRows(query);
}
