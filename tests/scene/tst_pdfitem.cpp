/*
 * Checks the item that shows a PDF as page pictures: finding, turning and painting pages, cloning
 * them, and the setup of the converter that makes them. Pages are files in a folder named after
 * the item's id, so a test usually builds the item first, writes pages into its folder, and then
 * calls loadPage to pick them up. The page number and the path of the picture shown are separate
 * state, and several tests check how they move together or apart. The tests share one program
 * folder, where only the item ids keep their pages apart.
 */
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/Startup.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangeScene.h"
#include "support/KelTestSupport.h"
#include "support/TestPdf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Page pictures as the converter leaves them: page n is a flat grey of n * 40.
void writePages(const QString& folder, int count)
{
    // The folder is made even for a count of 0, which gives an existing but empty page folder.
    QDir().mkpath(folder);
    // The grey value must stay within 255, so six pages (6 * 40 = 240) are the most this can
    // write.
    for (int n = 1; n <= count; ++n) {
        QImage page(20, 30, QImage::Format_RGB888);
        page.fill(QColor(n * 40, n * 40, n * 40));
        QVERIFY(page.save(folder + QString::asprintf("%04d.ppm", n), "PPM"));
    }
}

// Paints the item alone, at its own size, by calling paint directly. The canvas starts white, so a
// white pixel means that nothing was drawn there, and pixel coordinates are item coordinates.
QImage render(CArrangeItem* item)
{
    QImage canvas(int(item->width()), int(item->height()), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    painter.end();
    return canvas;
}

}

class TestPdfItem : public QObject
{
    Q_OBJECT
private:
    // Holds the page folders for the whole run. Pages written by one test stay on disk during
    // later ones, so a test must rely only on the folder of an id it has just been given.
    QTemporaryDir m_programDir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        KelTest::initGlobals(m_programDir);
        g_pUserMgr->m_nCurrentMode = USER_EDIT;
    }

    void newItemShowsThePlaceholder()
    {
        CArrangeScene scene;
        CArrangePDF* item = scene.addPDF(QPointF(150, 250));
        // Centred on the given point: 150 - 300 / 2 and 250 - 500 / 2 are both 0.
        QCOMPARE(item->pos(), QPointF(0, 0)); // size 300 x 500: tst_itemdefaults
        QCOMPARE(item->m_nPage, 1);
        QCOMPARE(item->m_strPagePicture, QStringLiteral(":/images/skin/TP_Image.png"));
        // Comparing the path would pass even if the resource were not built in, so the picture is
        // loaded as well.
        QVERIFY(!QImage(item->m_strPagePicture).isNull());
        QCOMPARE(item->pageFolder(), g_strPdfDir + QString::number(item->m_nItemId) + "/");
        // Page numbers are padded to four digits, the same pattern that writePages uses.
        QCOMPARE(item->pageFile(12), item->pageFolder() + "0012.ppm");
    }

    void newItemFindsPagesLeftUnderItsId()
    {
        // The next item built gets the counter plus one as its id. No other item may be created
        // between this line and the constructor, or the pages would lie under the wrong id.
        writePages(g_strPdfDir + QString::number(g_itemIdCounter + 1) + "/", 1);
        CArrangePDF item;
        QCOMPARE(item.m_strPagePicture, item.pageFile(1));
    }

    void pagingStopsAtBothEnds()
    {
        CArrangePDF item;
        writePages(item.pageFolder(), 3);
        // The pages were written after the item was built, because the folder depends on its id,
        // so they must be loaded explicitly.
        item.loadPage();
        QCOMPARE(item.m_strPagePicture, item.pageFile(1));

        item.nextPage();
        item.nextPage();
        QCOMPARE(item.m_nPage, 3);
        QCOMPARE(item.m_strPageName, QStringLiteral("0003"));
        QCOMPARE(item.m_strPagePicture, item.pageFile(3));
        // Page 3 is the last one on disk, so a further step must change neither the number nor the
        // picture.
        item.nextPage();
        QCOMPARE(item.m_nPage, 3);
        QCOMPARE(item.m_strPagePicture, item.pageFile(3));

        item.previousPage();
        item.previousPage();
        // The first two steps lead from 3 to 1; this one must stay there.
        item.previousPage();
        QCOMPARE(item.m_nPage, 1);
        QCOMPARE(item.m_strPagePicture, item.pageFile(1));
    }

    void previousPageKeepsThePictureWhenAPageIsMissing()
    {
        CArrangePDF item;
        writePages(item.pageFolder(), 3);
        item.m_nPage = 3;
        item.loadPage();
        // Page 2 is removed while page 3 is shown. Stepping back still changes the number to 2,
        // but the picture stays on page 3, so the two can differ.
        QFile::remove(item.pageFile(2));
        item.previousPage();
        QCOMPARE(item.m_nPage, 2);
        QCOMPARE(item.m_strPagePicture, item.pageFile(3));
    }

    void loadedPageOrPlaceholder()
    {
        CArrangePDF item;
        writePages(item.pageFolder(), 4);
        item.m_nPage = 4;
        item.loadPage();
        QCOMPARE(item.m_strPagePicture, item.pageFile(4));
        // Setting the number directly skips the limit that nextPage keeps. loadPage then finds no
        // file for page 5 and falls back to the placeholder.
        item.m_nPage = 5;
        item.loadPage();
        QCOMPARE(item.m_strPagePicture, CArrangePDF::defaultPicture());
    }

    void arrowsTurnPages_data()
    {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QPointF>("click");
        QTest::addColumn<int>("page");
        // At the default height of 500 the arrows lie between y 460 and 500, the previous one from
        // x 0 to 30 and the next one from 40 to 70. So x 35 falls into the gap, and y 300 is above
        // both.
        QTest::newRow("previous from 3") << 3 << QPointF(10, 480) << 2;
        QTest::newRow("previous on 1") << 1 << QPointF(10, 480) << 1;
        QTest::newRow("next from 2") << 2 << QPointF(50, 480) << 3;
        QTest::newRow("next on the last") << 3 << QPointF(50, 480) << 3;
        QTest::newRow("between the arrows") << 2 << QPointF(35, 480) << 2;
        QTest::newRow("above the arrows") << 2 << QPointF(10, 300) << 2;
    }

    void arrowsTurnPages()
    {
        QFETCH(int, startPage);
        QFETCH(QPointF, click);
        QFETCH(int, page);
        CArrangePDF item;
        writePages(item.pageFolder(), 3);
        item.m_nPage = startPage;
        item.loadPage();
        // The item has not been painted yet, so the click must find the arrows without a paint
        // having placed them first.
        item.clickAt(click);
        QCOMPARE(item.m_nPage, page);
        QCOMPARE(item.m_strPagePicture, item.pageFile(page));
    }

    void arrowsFollowTheHeight()
    {
        CArrangePDF item;
        render(&item);
        // The tips of both arrows lie 20 above the bottom edge: 500 - 20 = 480 here, and 200 - 20
        // = 180 after the resize below.
        QCOMPARE(item.m_prevArrow, QPolygonF({{0, 480}, {30, 460}, {30, 500}, {0, 480}}));
        QCOMPARE(item.m_nextArrow, QPolygonF({{40, 460}, {70, 480}, {40, 500}, {40, 460}}));
        item.setHeight(200);
        // Painted again so that the polygon is read as it stands after a paint at the new height.
        render(&item);
        QCOMPARE(item.m_prevArrow.first(), QPointF(0, 180));
    }

    void pressColoursTheArrowUntilRelease()
    {
        const QColor idle(255, 0, 0, 100);
        const QColor pressed(255, 100, 255, 100);
        CArrangePDF item;
        // Only the arrow under the press changes colour; the other one must stay idle.
        item.pressAt(QPointF(10, 480));
        QCOMPARE(item.m_prevArrowColor, pressed);
        QCOMPARE(item.m_nextArrowColor, idle);
        item.releaseAt(QPointF(10, 480));
        QCOMPARE(item.m_prevArrowColor, idle);
        // A press away from both arrows must colour neither.
        item.pressAt(QPointF(150, 150));
        QCOMPARE(item.m_prevArrowColor, idle);
        QCOMPARE(item.m_nextArrowColor, idle);
    }

    void paintShowsTheCurrentPage()
    {
        CArrangePDF item;
        writePages(item.pageFolder(), 2);
        item.loadPage();
        // Page n is a flat grey of n * 40, so the pixel tells which page was drawn: 40 for page 1,
        // 80 for page 2. The point lies well above the arrows.
        QCOMPARE(QColor(render(&item).pixel(150, 100)), QColor(40, 40, 40));
        item.nextPage();
        QCOMPARE(QColor(render(&item).pixel(150, 100)), QColor(80, 80, 80));
    }

    void missingPagePicturePaintsWithoutFailing()
    {
        CArrangePDF item;
        // The path is set directly because loadPage would replace a missing page with the
        // placeholder. The paint must cope with the missing file and leave the canvas white.
        item.m_strPagePicture = item.pageFile(9);
        QCOMPARE(QColor(render(&item).pixel(150, 100)), QColor(Qt::white));
    }

    // The converter writes the pages of a real document into the item's page
    // folder, and the item shows them and turns through them.
    void showsPagesMadeByTheConverter()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("agenda.pdf");
        QVERIFY(KelTest::writeTestPdf(pdf, 2));
        CArrangePDF item;
        item.setWidth(210);
        item.setHeight(297);
        QDir().mkpath(item.pageFolder());
        // Writes the bmpRc file named by -cfg below, so it has to come before the converter
        // starts.
        writePdfConverterConfig();
        QProcess converter;
        converter.start(KelTest::converterProgram(),
                        {"-r", "180", "-cfg", g_strAppDir + "bmpRc", pdf, item.pageFolder()});
        // This is false if the converter could not start or took longer than 60 seconds; the exit
        // code means something only once it has finished.
        QVERIFY(converter.waitForFinished(60000));
        QCOMPARE(converter.exitCode(), 0);

        item.setFirstPage();
        QCOMPARE(item.m_strPagePicture, item.pageFile(1));
        // The mark's rectangle is given as fractions of the page, so it is scaled to the rendered
        // size, and its centre counts as dark below grey 96. The marks of the two pages lie in
        // different places, so one dark and one light result tell which page is shown.
        auto markIsDark = [&item](int page) {
            const QRectF m = KelTest::testPdfMarkRect(page);
            const QImage out = render(&item);
            const QPoint centre(int((m.x() + m.width() / 2) * out.width()), int((m.y() + m.height() / 2) * out.height()));
            return qGray(out.pixel(centre)) < 96;
        };
        QVERIFY(markIsDark(1));
        QVERIFY(!markIsDark(2));
        // The arrows sit 20 above the bottom edge, so this hits the next arrow at any height; here
        // y is 297 - 20 = 277.
        item.clickAt(QPointF(50, item.height() - 20));
        QCOMPARE(item.m_nPage, 2);
        QVERIFY(!markIsDark(1));
        QVERIFY(markIsDark(2));
        // The document has two pages, so a second click must stay on page 2.
        item.clickAt(QPointF(50, item.height() - 20));
        QCOMPARE(item.m_nPage, 2);
    }

    void cloneGetsItsOwnCopyOfThePages()
    {
        CArrangeScene scene;
        CArrangePDF* item = scene.addPDF(QPointF(0, 0));
        writePages(item->pageFolder(), 3);
        item->loadPage();
        item->nextPage();
        // Set only so that the clone can be seen to leave it behind.
        item->m_strPdfFile = "/somewhere/agenda.pdf";
        item->setPos(7, 8);

        CArrangeItem* dup = item->duplicate();
        auto* copy = dynamic_cast<CArrangePDF*>(dup);
        QVERIFY(copy);
        QCOMPARE(copy->scene(), &scene);
        QVERIFY(copy->m_nItemId != item->m_nItemId);
        QCOMPARE(copy->pos(), QPointF(7, 8));
        QCOMPARE(QDir(copy->pageFolder()).entryList(QDir::Files, QDir::Name),
                 QStringList({"0001.ppm", "0002.ppm", "0003.ppm"}));
        // The copy opens on the page the source was showing, but its picture path leads into its
        // own folder.
        QCOMPARE(copy->m_nPage, 2);
        QCOMPARE(copy->m_strPagePicture, copy->pageFile(2));
        // A conversion still running for the source must not block an import
        // into the copy.
        QVERIFY(copy->m_strPdfFile.isEmpty());
        // Grey 80 is page 2, which shows that the copied file has the right content and not just
        // the right name.
        QCOMPARE(QColor(render(copy).pixel(150, 100)), QColor(80, 80, 80));
        copy->nextPage();
        QCOMPARE(copy->m_nPage, 3);

        // The pages belong to the copy: clearing the source for a new import
        // leaves them in place.
        QFile::remove(item->pageFile(3));
        QVERIFY(QFile::exists(copy->pageFile(3)));
    }

    void cloneDropsPagesLeftUnderItsNewId_data()
    {
        QTest::addColumn<int>("sourcePages");
        QTest::newRow("source with two pages") << 2;
        QTest::newRow("source without pages") << 0;
    }

    void cloneDropsPagesLeftUnderItsNewId()
    {
        QFETCH(int, sourcePages);
        CArrangePDF item;
        // With 0 pages the folder exists but is empty, and loadPage settles on the placeholder.
        writePages(item.pageFolder(), sourcePages);
        item.loadPage();
        // A deleted item's pages stay on disk under its id; the clone may be
        // given that id again after a restart.
        const QString reused = g_strPdfDir + QString::number(g_itemIdCounter + 1) + QLatin1Char('/');
        // Five stale pages are more than either source has, so a clone that merely overwrote files
        // would keep some of them.
        writePages(reused, 5);

        // clone returns an item that the caller owns, so the test holds it in a unique_ptr.
        std::unique_ptr<CArrangeItem> copy(item.clone());
        auto* pdf = static_cast<CArrangePDF*>(copy.get());
        QCOMPARE(pdf->pageFolder(), reused);
        QCOMPARE(QDir(reused).entryList(QDir::Files).size(), sourcePages);
        // Six steps are more than the five stale pages, so any page left behind would be reached.
        for (int n = 0; n < 6; ++n)
            pdf->nextPage();
        // The page number does not fall below 1, even when there are no pages at all.
        QCOMPARE(pdf->m_nPage, qMax(1, sourcePages));
        if (sourcePages == 0)
            QCOMPARE(pdf->m_strPagePicture, CArrangePDF::defaultPicture());
    }

    void cloneOfAnItemWithoutPagesShowsThePlaceholder()
    {
        CArrangePDF item;
        std::unique_ptr<CArrangeItem> copy(item.clone());
        auto* pdf = static_cast<CArrangePDF*>(copy.get());
        QCOMPARE(pdf->m_strPagePicture, CArrangePDF::defaultPicture());
        // With nothing to copy, the clone must not leave an empty folder behind.
        QVERIFY(!QDir(pdf->pageFolder()).exists());
        // An item without any picture path cannot be cloned, and clone reports that with a null
        // pointer.
        item.m_strPagePicture.clear();
        QVERIFY(item.clone() == nullptr);
    }

    void converterSettingsAreWrittenOnce()
    {
        // A fresh folder is needed because another test writes bmpRc into the shared one. It is
        // declared before the guard below and so destroyed after it: the globals already point
        // back when this folder is deleted.
        QTemporaryDir dir;
        KelTest::initGlobals(dir);
        // The folders point back at the test's own even when a check fails.
        const auto restore = qScopeGuard([this] { KelTest::initGlobals(m_programDir); });
        const QString path = g_strAppDir + "bmpRc";
        QVERIFY(!QFile::exists(path));
        finishStartup();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray content = f.readAll();
        f.close();
        const QByteArray app = g_strAppDir.toUtf8();
        // Compared byte for byte: the paths start with the program folder, which ends in a slash,
        // and each line ends in CR LF.
        const QByteArray expected = "cidToUnicode Adobe-GB1 " + app + "chinese/Adobe-GB1.cidToUnicode\r\n"
            "unicodeMap ISO-2022-CN " + app + "chinese/ISO-2022-CN.unicodeMap\r\n"
            "unicodeMap EUC-CN " + app + "chinese/EUC-CN.unicodeMap\r\n"
            "unicodeMap GBK " + app + "chinese/GBK.unicodeMap\r\n"
            "cMapDir Adobe-GB1 " + app + "chinese/CMap\r\n"
            "toUnicodeDir " + app + "chinese/CMap\r\n"
            "fontDir " + app + "\r\n"
            "fontFileCC Adobe-GB1 " + app + "simhei.ttf\r\n";
        QCOMPARE(content, expected);

        // An existing file is the operator's: it is never rewritten.
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Opening with WriteOnly emptied the file, so this line is now its whole content and any
        // rewriting would show.
        f.write("fontDir /elsewhere/\n");
        f.close();
        writePdfConverterConfig();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("fontDir /elsewhere/\n"));
        f.close();
    }

    // In a build the converter lies beside the program; installed, in the
    // program's private folder (libexec/kel beside bin/), never on the path.
    void converterIsFoundBesideOrInTheProgramsOwnFolder()
    {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QString bin = prefix.path() + "/bin";
        const QString libexec = prefix.path() + "/libexec/kel";
        QVERIFY(QDir().mkpath(bin) && QDir().mkpath(libexec));
        // Writes a small script and gives its owner the right to run it, so that it can stand in
        // as the converter program.
        auto makeProgram = [](const QString& path) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
            f.close();
            QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
        };
        // At first only the private folder has a converter, so the search has to fall back to it.
        // Once there is one beside the program as well, that one must win.
        makeProgram(libexec + "/bmp");
        QCOMPARE(pdfConverterProgram(bin), libexec + "/bmp");
        makeProgram(bin + "/bmp");
        QCOMPARE(pdfConverterProgram(bin), bin + "/bmp");
    }

    // The page turned to is the page loaded (its row: tst_itemrows).
    void loadedPageIsTheOneTurnedTo()
    {
        CArrangeScene scene;
        CArrangePDF* item = scene.addPDF(QPointF(150, 250));
        writePages(item->pageFolder(), 4);
        item->m_nPage = 4;
        item->loadPage();
        QCOMPARE(item->m_nPage, 4);
        QCOMPARE(item->m_strPagePicture, item->pageFile(4));
    }
};

QTEST_MAIN(TestPdfItem)
#include "tst_pdfitem.moc"
