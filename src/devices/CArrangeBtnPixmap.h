#ifndef KEL_DEVICES_CARRANGEBTNPIXMAP_H
#define KEL_DEVICES_CARRANGEBTNPIXMAP_H

#include "devices/CArrangeDesignButton.h"

// The design button that shows a picture file (an SVG drawing or a raster
// image) with the button text over it. It lies below the other items.
class CArrangeBtnPixmap : public CArrangeDesignButton
{
    Q_OBJECT
public:
    CArrangeBtnPixmap();
    ~CArrangeBtnPixmap() override;

    static const QString& defaultPicture();

    // A new picture button of the same size and place with its own copy of
    // the picture file; nothing when there is no picture path.
    CArrangeItem* clone() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void save(QSqlQuery* query) override;

    // The suffix that fits the file's content.
    static QString pictureSuffix(const QString& path);
    // The path painted: the stored one when it is embedded or inside the
    // project's folders, otherwise none.
    QString shownPicturePath() const;

    QString m_strPicture;
};

#endif
