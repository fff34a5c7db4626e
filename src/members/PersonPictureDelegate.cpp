#include "members/PersonPictureDelegate.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <qdrawutil.h>

namespace {

// Previews kept: about 16 MB, far more rows than a screen shows.
constexpr int kKeptPreviews = 512;

}

PersonPictureDelegate::PersonPictureDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_previews(kKeptPreviews)
{
}

QPixmap PersonPictureDelegate::preview(const QString& path) const
{
    if (path.isEmpty())
        return QPixmap();
    // A file changed on disk is a new picture.
    const QFileInfo info(path);
    const QString key = path + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch())
        + QLatin1Char('|') + QString::number(info.size());
    if (const QPixmap* kept = m_previews.object(key))
        return *kept;
    ++m_nDecodes;
    // The picture read as a style sheet reads an image url, drawn as its
    // border image is drawn over the whole preview.
    QPixmap picture;
    {
        QImageReader reader(path);
        const QImage image = reader.read();
        if (!image.isNull())
            picture = QPixmap::fromImage(image);
    }
    auto* shown = new QPixmap;
    if (!picture.isNull()) {
        *shown = QPixmap(kWidth, kHeight);
        shown->fill(Qt::transparent);
        QPainter painter(shown);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        qDrawBorderPixmap(&painter, QRect(0, 0, kWidth, kHeight), QMargins(), picture);
    }
    const QPixmap result = *shown;
    m_previews.insert(key, shown);
    return result;
}

void PersonPictureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant path = index.data(kPathRole);
    if (!path.isValid())
        return;
    const QPixmap shown = preview(path.toString());
    if (!shown.isNull())
        painter->drawPixmap(option.rect.topLeft(), shown);
}

QSize PersonPictureDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.data(kPathRole).isValid())
        return QSize(kWidth, kHeight);
    return QStyledItemDelegate::sizeHint(option, index);
}
