#ifndef KEL_MEMBERS_PERSONPICTUREDELEGATE_H
#define KEL_MEMBERS_PERSONPICTUREDELEGATE_H

#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

// Draws the picture column of the seat-person table: the picture of the
// row's path stretched over the 100 x 80 preview, as a style sheet's border
// image draws it. A picture is decoded when its row is first shown and kept
// at preview size, so a hall of rows costs no widget and no decoding of
// pictures nobody looks at.
class PersonPictureDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The path a row's preview shows, on the item of the picture column; a
    // row without that item has no preview.
    static constexpr int kPathRole = Qt::UserRole + 1;
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 80;

    explicit PersonPictureDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The preview of a path as drawn: null when the file cannot be read.
    QPixmap preview(const QString& path) const;
    // Pictures decoded so far (each file once while it stays unchanged).
    int decodes() const { return m_nDecodes; }

private:
    mutable QCache<QString, QPixmap> m_previews;
    mutable int m_nDecodes = 0;
};

#endif
