#ifndef KEL_SCENE_CARRANGEPIXMAP_H
#define KEL_SCENE_CARRANGEPIXMAP_H

#include "scene/CArrangeItem.h"

#include <QString>

// A picture file (raster or SVG) stretched over the item: logos, hall plans
// and photos. It lies behind the ordinary items.
class CArrangePixmap : public CArrangeItem
{
public:
    CArrangePixmap();

    void copyTo(CArrangeItem* target) override;
    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void save(QSqlQuery* query) override;

    // The file name suffix that fits the file's content (".png", ".jpg", ...).
    static QString pictureSuffix(const QString& path);

    // The picture actually shown: the item's path when it may be opened,
    // otherwise the default picture.
    QString shownPicturePath() const;

    static const QString& defaultPicture();

    QString m_strPicturePath;
};

#endif
