#include "members/MemberIcons.h"

#include "members/CMember.h"
#include "members/MemberIconLoader.h"
#include "members/MemberPhotos.h"
#include "scene/DisplayText.h"

#include <QIcon>
#include <QImageReader>
#include <QListWidget>
#include <QPixmap>

namespace MemberIcons {

void setUpList(QListWidget* list)
{
    list->setIconSize(QSize(90, 120));
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setSpacing(10);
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

static QListWidgetItem* newItem(const CMember* member, QString* photoPath)
{
    auto* item = new QListWidgetItem;
    if (!member)
        return item;
    item->setText(displayText(member->m_strName));
    item->setSizeHint(QSize(90, 140));
    *photoPath = MemberPhotos::findPhotoFile(member->m_strPhotoName);
    return item;
}

QListWidgetItem* makeItem(const CMember* member)
{
    QString path;
    QListWidgetItem* item = newItem(member, &path);
    const QImage image = decodeIcon(path);
    if (!image.isNull())
        item->setIcon(QIcon(QPixmap::fromImage(image)));
    return item;
}

QListWidgetItem* makeItem(const CMember* member, MemberIconLoader* loader)
{
    QString path;
    QListWidgetItem* item = newItem(member, &path);
    if (!path.isEmpty())
        loader->watch(item, path);
    return item;
}

}
