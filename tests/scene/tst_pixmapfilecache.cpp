/*
 * Checks a shared cache that turns image file paths into pixmaps. One test asks for paths without
 * a picture and expects null; the other keeps, rewrites and removes one file between calls, so its
 * steps must stay in order.
 */
#include "scene/CPixmapFileCache.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestPixmapFileCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingAndBrokenFilesGiveNull()
    {
        QTemporaryDir dir;
        CPixmapFileCache& cache = CPixmapFileCache::instance();
        QVERIFY(cache.pixmap(QString()).isNull());
        QVERIFY(cache.pixmap(dir.filePath("none.png")).isNull());
        QFile broken(dir.filePath("broken.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        QVERIFY(cache.pixmap(broken.fileName()).isNull());
        QVERIFY(cache.pixmap(dir.path()).isNull());
    }

    // A changed file is decoded again; its type comes from its content.
    void changedFileIsReread()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.jpg"); // a PNG under another suffix
        QImage red(8, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path, "PNG"));
        CPixmapFileCache& cache = CPixmapFileCache::instance();
        const QPixmap first = cache.pixmap(path);
        QCOMPARE(first.size(), QSize(8, 4));
        // Equal cache keys show that an unchanged file gives the same pixmap again, not a fresh
        // decode.
        QCOMPARE(cache.pixmap(path).cacheKey(), first.cacheKey());

        QImage blue(16, 16, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(path, "PNG"));
        QFile f(path);
        // ReadWrite keeps the PNG just saved; WriteOnly would truncate it.
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Both saves can fall within one timestamp tick, so the time is moved 60 seconds ahead to
        // differ for certain.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        f.close();
        const QPixmap second = cache.pixmap(path);
        QCOMPARE(second.size(), QSize(16, 16));
        QCOMPARE(QColor(second.toImage().pixel(0, 0)), QColor(Qt::blue));

        QVERIFY(QFile::remove(path));
        QVERIFY(cache.pixmap(path).isNull());
    }
};

QTEST_MAIN(TestPixmapFileCache)
#include "tst_pixmapfilecache.moc"
