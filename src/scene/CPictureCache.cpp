#include "scene/CPictureCache.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

namespace {

struct Entry
{
    QDateTime modified;
    qint64 size = -1;
    QPixmap pixmap;
};

// Cost in KiB. Enough for a few dozen PDF pages at the converter's
// resolution; older pictures are dropped first.
constexpr int kCacheKiB = 256 * 1024;
constexpr int kMaxSvgSide = 4096;

QCache<QString, Entry>& cache()
{
    static QCache<QString, Entry> c(kCacheKiB);
    return c;
}

int g_decodes = 0;

int costOf(const QPixmap& pm)
{
    const qint64 bytes = qint64(pm.width()) * pm.height() * qMax(1, pm.depth() / 8);
    return int(qMax<qint64>(1, bytes / 1024));
}

// Looks the key up and answers whether the entry still matches the file.
QPixmap lookup(const QString& key, const QFileInfo& info, bool* hit)
{
    *hit = false;
    Entry* e = cache().object(key);
    if (e && e->modified == info.lastModified() && e->size == info.size()) {
        *hit = true;
        return e->pixmap;
    }
    return QPixmap();
}

void store(const QString& key, const QFileInfo& info, const QPixmap& pm)
{
    auto* e = new Entry;
    e->modified = info.lastModified();
    e->size = info.size();
    e->pixmap = pm;
    // An entry larger than the whole cache is refused (and freed) by QCache;
    // such a picture is then decoded per paint, which only a giant file causes.
    cache().insert(key, e, costOf(pm));
}

}

QPixmap CPictureCache::picture(const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    const QFileInfo info(path);
    if (!info.exists())
        return QPixmap();
    bool hit = false;
    QPixmap pm = lookup(path, info, &hit);
    if (hit)
        return pm;

    ++g_decodes;
    QImageReader reader(path);
    reader.setAutoDetectImageFormat(true);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (!image.isNull())
        pm = QPixmap::fromImage(image);
    // A file that does not decode is remembered too, so it is not read again.
    store(path, info, pm);
    return pm;
}

QPixmap CPictureCache::svgPicture(const QString& path, const QSize& pixelSize)
{
    if (path.isEmpty() || pixelSize.isEmpty())
        return QPixmap();
    const QFileInfo info(path);
    if (!info.exists())
        return QPixmap();
    const QSize size = pixelSize.boundedTo(QSize(kMaxSvgSide, kMaxSvgSide));
    const QString key = path + QStringLiteral("\n%1x%2").arg(size.width()).arg(size.height());
    bool hit = false;
    QPixmap pm = lookup(key, info, &hit);
    if (hit)
        return pm;

    ++g_decodes;
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        renderer.render(&p, QRectF(0, 0, size.width(), size.height()));
        p.end();
        pm = QPixmap::fromImage(image);
    }
    store(key, info, pm);
    return pm;
}

void CPictureCache::draw(QPainter* painter, const QRectF& target, const QString& path)
{
    if (!painter || target.isEmpty())
        return;
    if (path.endsWith(QLatin1String("svg"))) {
        const QRectF onDevice = painter->transform().mapRect(target);
        qreal ratio = 1.0;
        if (painter->device())
            ratio = painter->device()->devicePixelRatioF();
        const QSize pixels(qMax(1, qRound(onDevice.width() * ratio)), qMax(1, qRound(onDevice.height() * ratio)));
        const QPixmap pm = svgPicture(path, pixels);
        if (!pm.isNull())
            painter->drawPixmap(target, pm, QRectF(pm.rect()));
        return;
    }
    const QRect pixels(int(target.x()), int(target.y()), int(target.width()), int(target.height()));
    if (pixels.isEmpty())
        return;
    const QPixmap pm = picture(path);
    if (pm.isNull())
        return;
    // Pages and photos are shrunk a lot; without filtering their text breaks up.
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(QRectF(pixels), pm, QRectF(pm.rect()));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

int CPictureCache::decodeCount()
{
    return g_decodes;
}

void CPictureCache::clear()
{
    cache().clear();
}
