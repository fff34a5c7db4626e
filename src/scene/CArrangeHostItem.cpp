/*
 * Draws a fixed picture scaled to the item's size and stores only the item's id, geometry and
 * scene. The picture comes from the application's pixmap cache, so items of this kind can share
 * one loaded copy, and the base class adds the selection marks on top.
 */
#include "scene/CArrangeHostItem.h"

#include "scene/RowWriter.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSqlQuery>
#include <QVariant>

CArrangeHostItem::CArrangeHostItem()
    : CArrangeItem(nullptr)
{
    setWidth(50);
    setHeight(50);
    m_propertyMask[PROP_HOSTNET] = true;
    m_propertyMask[PROP_HOSTSETTING] = true;
    m_propertyMask[PROP_HOSTADVANCED] = true;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
}

void CArrangeHostItem::copyTo(CArrangeItem* target)
{
    // There is nothing to add to the base copy, which also deals with a null target.
    CArrangeItem::copyTo(target);
}

CArrangeItem* CArrangeHostItem::clone()
{
    auto* item = new CArrangeHostItem;
    copyTo(item);
    return item;
}

QRect CArrangeHostItem::pictureRect() const
{
    // Rounds to the nearest pixel: a width of 50.6 draws 51 wide.
    return QRect(0, 0, qRound(width()), qRound(height()));
}

void CArrangeHostItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    static const QString kPicture = QStringLiteral(":/images/host01.png");
    QPixmap picture;
    // The cache may drop the picture at any time, so a miss loads it again. A failed load is not
    // cached: the next paint tries once more, and this one draws only the selection marks.
    if (!QPixmapCache::find(kPicture, &picture)) {
        picture.load(kPicture);
        if (!picture.isNull())
            QPixmapCache::insert(kPicture, picture);
    }
    if (!picture.isNull()) {
        // The painter's earlier hint is put back after the drawing.
        const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawPixmap(pictureRect(), picture);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    }
    CArrangeItem::paint(painter, option, widget);
}

void CArrangeHostItem::save(QSqlQuery* query)
{
    if (!query)
        return;
    RowWriter row(query, QStringLiteral("INSERT OR REPLACE INTO CArrangeHost (HOST_ID, HOST_X, HOST_Y, HOST_Width, "
                                        "HOST_Height, HOST_SCENEID) VALUES (?, ?, ?, ?, ?, ?)"));
    row << m_nItemId;
    bindGeometry(row);
    row << sceneIdForRow();
    row.exec();
}
