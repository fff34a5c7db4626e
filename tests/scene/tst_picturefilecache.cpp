/*
 * Checks the picture cache, which gives a null picture for what it cannot read and decodes a file
 * again only after it has changed. One path is used for a red picture, a blue one and then no
 * file, so each result must follow the disk and not the earlier entry.
 */
#include "scene/CPictureCache.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestPictureFileCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingAndBrokenFilesGiveNull()
    {
        QTemporaryDir dir;
        QVERIFY(CPictureCache::picture(QString()).isNull());
        QVERIFY(CPictureCache::picture(dir.filePath("none.png")).isNull());
        QFile broken(dir.filePath("broken.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        QVERIFY(CPictureCache::picture(broken.fileName()).isNull());
        QVERIFY(CPictureCache::picture(dir.path()).isNull());
    }

    // A changed file is decoded again; its type comes from its content.
    void changedFileIsReread()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.jpg"); // a PNG under another suffix
        QImage red(8, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path, "PNG"));
        const QPixmap first = CPictureCache::picture(path);
        QCOMPARE(first.size(), QSize(8, 4));
        // Equal cache keys mean the same pixmap was handed out again, not an equal one decoded
        // anew.
        QCOMPARE(CPictureCache::picture(path).cacheKey(), first.cacheKey());

        QImage blue(16, 16, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(path, "PNG"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Both saves may fall within the same time stamp, so the time is moved 60 seconds ahead to
        // make the change certain to show.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        f.close();
        const QPixmap second = CPictureCache::picture(path);
        QCOMPARE(second.size(), QSize(16, 16));
        QCOMPARE(QColor(second.toImage().pixel(0, 0)), QColor(Qt::blue));

        QVERIFY(QFile::remove(path));
        QVERIFY(CPictureCache::picture(path).isNull());
    }
};

QTEST_MAIN(TestPictureFileCache)
#include "tst_picturefilecache.moc"
