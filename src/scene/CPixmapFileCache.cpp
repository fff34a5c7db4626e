/*
 * Serves decoded pictures from one process-wide cache. Each request checks the file on disk first,
 * and decodes only when no entry matches its time and size.
 */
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
}

void CPixmapFileCache::clear()
{
    m_cache.clear();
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
    // Taken before decoding, so a file rewritten during the read mismatches on the next request
    // and is decoded again.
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
    // Copied before the insert, because QCache takes ownership and deletes an entry whose cost
    // exceeds the maximum.
    const QPixmap result = entry->pixmap;
    // A 1920 x 1080 picture at 4 bytes per pixel costs 8100; a failed decode costs 1.
    const int cost = qMax(1, int(qint64(image.sizeInBytes()) / 1024));
    m_cache.insert(path, entry, cost);
    return result;
}
