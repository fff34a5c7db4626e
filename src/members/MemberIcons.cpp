#include "members/MemberIcons.h"

#include "members/CMember.h"
#include "members/MemberPhotos.h"

#include <QIcon>
#include <QImageReader>
#include <QListView>
#include <QPixmap>

namespace MemberIcons {

void setUpList(QListView* list)
{
    list->setIconSize(QSize(90, 120));
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setSpacing(10);
    // Every row is the same size: the view lays a hall out without asking
    // each row for its size.
    list->setUniformItemSizes(true);
}

QImage decodeIcon(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    // Decoded straight at icon size: a meeting may hold thousands of photos.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setScaledSize(kIconSize);
    const QImage image = reader.read();
    if (image.isNull())
        return image;
    return image.scaled(kIconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon iconOf(const CMember* member)
{
    if (!member)
        return QIcon();
    const QImage image = decodeIcon(MemberPhotos::findPhotoFile(member->m_strPhotoName));
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}
