#include "members/MemberIcons.h"

#include "members/CMember.h"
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

QListWidgetItem* makeItem(const CMember* member)
{
    auto* item = new QListWidgetItem;
    if (!member)
        return item;
    item->setText(displayText(member->m_strName));
    item->setSizeHint(QSize(90, 140));
    const QString path = MemberPhotos::findPhotoFile(member->m_strPhotoName);
    if (!path.isEmpty()) {
        // Decoded straight at icon size: a meeting may hold thousands of photos.
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        reader.setScaledSize(QSize(90, 120));
        const QImage image = reader.read();
        if (!image.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(image.scaled(90, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation))));
    }
    return item;
}

}
