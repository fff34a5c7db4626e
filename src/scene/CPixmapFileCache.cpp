#include "scene/CPixmapFileCache.h"

#include <QFileInfo>
#include <QImageReader>

// 64 MiB of decoded pictures, counted in KiB.
static constexpr int kCacheCostKiB = 64 * 1024;

CPixmapFileCache& CPixmapFileCache::instance()
{
    static CPixmapFileCache cache;
    return cache;
}

CPixmapFileCache::CPixmapFileCache()
{
    m_cache.setMaxCost(kCacheCostKiB);
    m_scaled.setMaxCost(kCacheCostKiB / 2);
}

void CPixmapFileCache::clear()
{
    m_cache.clear();
    m_scaled.clear();
}

QPixmap CPixmapFileCache::pixmap(const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    const QFileInfo info(path);
    if (!info.isFile()) {
        m_cache.remove(path);
        return QPixmap();
    }
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    if (Entry* e = m_cache.object(path)) {
        if (e->modified == modified && e->size == size)
            return e->pixmap;
    }

    // The type comes from the content, not the suffix.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    auto* entry = new Entry;
    entry->pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    entry->modified = modified;
    entry->size = size;
    const QPixmap result = entry->pixmap;
    const int cost = qMax(1, int(qint64(image.sizeInBytes()) / 1024));
    m_cache.insert(path, entry, cost);
    return result;
}

QPixmap CPixmapFileCache::scaled(const QString& path, const QSize& size)
{
    const QPixmap source = pixmap(path);
    if (source.isNull() || size.isEmpty())
        return QPixmap();
    if (source.size() == size)
        return source;
    // The source's cache key changes when the file is decoded again.
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(path).arg(size.width()).arg(size.height()).arg(source.cacheKey());
    if (QPixmap* hit = m_scaled.object(key))
        return *hit;
    auto* result = new QPixmap(source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QPixmap copy = *result;
    m_scaled.insert(key, result, qMax(1, int(qint64(size.width()) * size.height() * 4 / 1024)));
    return copy;
}
