#include "scene/CArrangePixmap.h"

#include "scene/CPictureCache.h"
#include "scene/PictureFiles.h"
#include "scene/RowWriter.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

CArrangePixmap::CArrangePixmap()
    : CArrangeItem(nullptr)
{
    setZValue(-1);
    setWidth(100);
    setHeight(100);
    m_strPicturePath = defaultPicture();
    m_propertyMask[PROP_SIZE] = true;
    m_propertyMask[PROP_PICTURE] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

const QString& CArrangePixmap::defaultPicture()
{
    static const QString path = QStringLiteral(":/images/skin/TP_Image-N.png");
    return path;
}

void CArrangePixmap::copyTo(CArrangeItem* target)
{
    // The picture path is not copied: a copy of the item gets its own file
    // (see clone), never a second reference to this item's file.
    CArrangeItem::copyTo(target);
}

QString CArrangePixmap::shownPicturePath() const
{
    if (PictureFiles::isAllowedPicturePath(m_strPicturePath))
        return PictureFiles::normalisedPath(m_strPicturePath);
    return defaultPicture();
}

CArrangeItem* CArrangePixmap::clone()
{
    auto* copy = new CArrangePixmap;
    copyTo(copy);
    if (m_strPicturePath.isEmpty()) {
        delete copy;
        return nullptr;
    }
    // The copy shows what this item shows; it lands where a newly chosen
    // picture would, so a clone made in the scene layout stays with it.
    copy->m_strPicturePath = PictureFiles::copyPictureInto(shownPicturePath(), PictureFiles::currentImageFolder());
    return copy;
}

void CArrangePixmap::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    CPictureCache::draw(painter, QRectF(0, 0, width(), height()), shownPicturePath());
    CArrangeItem::paint(painter, option, widget);
}

QString CArrangePixmap::pictureSuffix(const QString& path)
{
    return PictureFiles::pictureSuffix(path);
}

void CArrangePixmap::save(QSqlQuery* query)
{
    if (!query)
        return;
    RowWriter row(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangePixmap (AP_PixmapID, AP_X, AP_Y, AP_Width, AP_Height, "
        "AP_LoadPicture, AP_SCENEID) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    row << m_nItemId;
    bindGeometry(row);
    row << m_strPicturePath << sceneIdForRow();
    row.exec();
}
