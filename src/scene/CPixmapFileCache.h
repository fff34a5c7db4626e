#ifndef KEL_SCENE_CPIXMAPFILECACHE_H
#define KEL_SCENE_CPIXMAPFILECACHE_H

#include <QCache>
#include <QDateTime>
#include <QPixmap>
#include <QString>

// Decoded pictures by path. A file is decoded again only when its size or
// modification time changed, so painting never re-reads an unchanged file.
class CPixmapFileCache
{
public:
    static CPixmapFileCache& instance();

    // The picture of the file, or a null pixmap when it cannot be read.
    QPixmap pixmap(const QString& path);
    void clear();

private:
    CPixmapFileCache();

    struct Entry {
        QPixmap pixmap;
        QDateTime modified;
        qint64 size = -1;
    };
    QCache<QString, Entry> m_cache;
};

#endif
