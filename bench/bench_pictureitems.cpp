// Cost of painting the picture items: a PDF page item showing a page at the
// converter's resolution, and a picture item showing a photo, each painted
// from the decoded-picture cache and, for comparison, with the file decoded
// again for every paint.

#include "app/Globals.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangePixmap.h"
#include "scene/CPictureCache.h"
#include "support/KelTestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtTest>

// Each data row writes a picture file, builds the item that shows it, paints it once untimed and
// then times repeated paints onto one shared canvas. The cached and decoded rows differ only in
// whether CPictureCache is emptied before each timed paint. initTestCase() has to come first, as
// it sets up the globals and the canvas.
class BenchPictureItems : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_programDir;
    QImage m_canvas;

    void paintOnce(CArrangeItem* item)
    {
        QPainter painter(&m_canvas);
        QStyleOptionGraphicsItem option;
        item->paint(&painter, &option, nullptr);
    }

private Q_SLOTS:
    void initTestCase()
    {
        KelTest::initGlobals(m_programDir);
        m_canvas = QImage(600, 1000, QImage::Format_ARGB32_Premultiplied);
    }

    void paint_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("cached");
        QTest::newRow("PDF page 1488x2105, cached") << "pdf" << true;
        QTest::newRow("PDF page 1488x2105, decoded per paint") << "pdf" << false;
        QTest::newRow("photo 1600x1200 png, cached") << "photo" << true;
        QTest::newRow("photo 1600x1200 png, decoded per paint") << "photo" << false;
    }

    void paint()
    {
        QFETCH(QString, kind);
        QFETCH(bool, cached);
        std::unique_ptr<CArrangeItem> item;
        if (kind == "pdf") {
            auto* pdf = new CArrangePDF;
            // QImage::save() creates no folders, so this one must exist beforehand.
            QDir().mkpath(pdf->pageFolder());
            QImage page(1488, 2105, QImage::Format_RGB888);
            page.fill(Qt::white);
            QPainter p(&page);
            p.fillRect(100, 100, 800, 60, Qt::black);
            // The painter would otherwise stay active on the page while it is being saved.
            p.end();
            QVERIFY(page.save(pdf->pageFile(1), "PPM"));
            pdf->loadPage();
            item.reset(pdf);
        } else {
            auto* pix = new CArrangePixmap;
            QImage photo(1600, 1200, QImage::Format_RGB32);
            // The channels wrap every 256 pixels: x = 300, y = 5 gives red 44, green 5, blue 41.
            for (int y = 0; y < photo.height(); ++y)
                for (int x = 0; x < photo.width(); ++x)
                    photo.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
            const QString path = g_strImageDir + "photo.png";
            QVERIFY(photo.save(path, "PNG"));
            pix->m_strPicturePath = path;
            pix->setWidth(400);
            pix->setHeight(300);
            item.reset(pix);
        }
        // Keeps first-paint work out of the timing.
        paintOnce(item.get());
        // The body may run many times per measurement, so the clearing sits inside it; done once
        // beforehand, it would affect only the first paint.
        QBENCHMARK {
            if (!cached)
                CPictureCache::clear();
            paintOnce(item.get());
        }
    }
};

QTEST_MAIN(BenchPictureItems)
#include "bench_pictureitems.moc"
