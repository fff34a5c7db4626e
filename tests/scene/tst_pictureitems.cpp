/*
 * Checks the picture item: how it names and places the files its clones copy, which stored paths
 * it agrees to open, and how it paints raster and SVG pictures. Most tests write a file of one
 * flat colour into an image folder, point an item at it, and then look at single pixels or at the
 * files a clone leaves behind. Before each test the two image folders are emptied and the edit
 * mode is set, because the names and folders of copies depend on both.
 */
#include "scene/CArrangePixmap.h"
#include "scene/CArrangeScene.h"
#include "scene/CPictureCache.h"
#include "scene/PictureFiles.h"
#include "scene/SceneGlobals.h"
#include "support/SceneTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Replaces any existing content. The file is closed when f goes out of scope, so the bytes are on
// disk when the caller goes on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives the bytes of a one-colour picture instead of a file, so that a test can store them under
// any name, cut them short, or compare them with a copy later.
QByteArray encoded(const QColor& colour, const char* format, QSize size = QSize(8, 8))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Paints the item alone onto a white canvas the size of w x h.
QImage render(CArrangeItem* item, int w, int h)
{
    // The canvas size is independent of the item's, so a test can also look at pixels just outside
    // the item.
    QImage canvas(w, h, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    painter.end();
    return canvas;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

}

class TestPictureItems : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_programDir;
    // Lies apart from the program folder and holds the file that stored paths must not be able to
    // reach.
    QTemporaryDir m_outside;

    void setMode(UserMode mode) { KelTest::setWorkMode(mode); }

    // Removes files and links but leaves the folders themselves. A link is removed without
    // touching its target, and it has to go because QFile::link does not replace an existing name.
    void emptyImageFolders()
    {
        for (const QString& folder : {g_strImageDir, g_strInstallImageDir}) {
            for (const QString& name : filesIn(folder))
                QFile::remove(folder + name);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        KelTest::initScene(m_programDir);
    }

    // Qt Test runs this before each test function and each data row. Without it, files of an
    // earlier test would shift the numbers given to copies, and a mode set by one row would carry
    // over to the next.
    void init()
    {
        emptyImageFolders();
        setMode(USER_EDIT);
    }

    void newItemDefaults()
    {
        CArrangeScene scene;
        CArrangePixmap* item = scene.addPixmap(QPointF(200, 100));
        // Centred on the point at its size of 100 x 100 (kind, size, stacking
        // and properties: tst_itemdefaults).
        QCOMPARE(item->pos(), QPointF(150, 50));
        QCOMPARE(item->m_strPicturePath, QStringLiteral(":/images/skin/TP_Image-N.png"));
        // Loading the picture proves that the resource is built in, which the path alone would
        // not.
        QVERIFY(!CPictureCache::picture(item->m_strPicturePath).isNull());
    }

    void suffixFollowsContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("suffix");
        // The complete eight-byte PNG signature; the rows below with only its first two bytes must
        // not count as PNG.
        const QByteArray png = QByteArray::fromHex("89504E470D0A1A0A") + "rest";
        QTest::newRow("png named .bmp") << "scan.bmp" << png << ".png";
        QTest::newRow("jpeg named .jpeg") << "photo.jpeg" << QByteArray::fromHex("FFD8FFE0") << ".jpg";
        // Two bytes are enough for a JPEG, whatever the name says.
        QTest::newRow("jpeg named .png") << "photo.png" << QByteArray::fromHex("FFD8") << ".jpg";
        QTest::newRow("bitmap") << "plan.dat" << QByteArray("BM1234") << ".bmp";
        QTest::newRow("gif") << "anim.png" << QByteArray("GIF89a") << ".gif";
        // Content that matches none of the known signatures keeps the suffix of the file's name,
        // unchanged in case.
        QTest::newRow("svg keeps its name's suffix") << "hall.svg" << QByteArray("<svg/>") << ".svg";
        QTest::newRow("name's case kept") << "HALL.SVG" << QByteArray("<svg/>") << ".SVG";
        QTest::newRow("89 without the rest of the png signature") << "odd.tif" << QByteArray::fromHex("8950")
                                                                   << ".tif";
        QTest::newRow("two bytes of a png") << "short.xyz" << QByteArray::fromHex("8950") << ".xyz";
        QTest::newRow("FF without D8") << "odd.raw" << QByteArray::fromHex("FF00") << ".raw";
        QTest::newRow("GI without F") << "odd.gi" << QByteArray("GIX") << ".gi";
        QTest::newRow("empty file") << "empty.png" << QByteArray() << ".png";
        QTest::newRow("no suffix at all") << "logo" << QByteArray("text") << "";
        // The dot belongs to the folder, so the file has no suffix; taking the last dot of the
        // whole path would give a wrong one.
        QTest::newRow("dot only in the folder") << "sub.dir/logo" << QByteArray("text") << "";
    }

    void suffixFollowsContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Needed for the row whose name contains a folder of its own.
        QDir().mkpath(QFileInfo(path).path());
        writeBytes(path, content);
        QCOMPARE(CArrangePixmap::pictureSuffix(path), suffix);
    }

    void suffixOfAMissingFileComesFromItsName()
    {
        // There is no content to look at, so the name decides, and its case is kept.
        QCOMPARE(CArrangePixmap::pictureSuffix("/nowhere/at/all/logo.Png"), QStringLiteral(".Png"));
        // A path with backslashes must give its suffix on any platform.
        QCOMPARE(CArrangePixmap::pictureSuffix("C:\\old\\place\\logo.gif"), QStringLiteral(".gif"));
    }

    void clonesNumberTheirCopies()
    {
        const QString original = g_strImageDir + "logo.png";
        writeBytes(original, encoded(Qt::blue, "PNG"));
        CArrangeScene scene;
        CArrangePixmap* item = scene.addPixmap(QPointF(0, 0));
        item->m_strPicturePath = original;
        item->setPos(12, 34);
        item->setWidth(70);
        item->setHeight(40);

        // The original occupies logo.png, so the first copy takes (1). The second finds that taken
        // too and goes on to (2), although both are made from the same source.
        std::unique_ptr<CArrangeItem> first(item->clone());
        std::unique_ptr<CArrangeItem> second(item->clone());
        auto* a = dynamic_cast<CArrangePixmap*>(first.get());
        auto* b = dynamic_cast<CArrangePixmap*>(second.get());
        QVERIFY(a && b);
        QCOMPARE(a->m_strPicturePath, g_strImageDir + "logo(1).png");
        QCOMPARE(b->m_strPicturePath, g_strImageDir + "logo(2).png");
        QCOMPARE(filesIn(g_strImageDir), QStringList({"logo(1).png", "logo(2).png", "logo.png"}));
        QCOMPARE(a->pos(), QPointF(12, 34));
        QCOMPARE(a->width(), 70.0);
        QCOMPARE(a->height(), 40.0);
        // Both copies need ids of their own, different from the source and from each other.
        QVERIFY(a->m_nItemId != item->m_nItemId);
        QVERIFY(a->m_nItemId != b->m_nItemId);
        // clone only builds the item; joining a scene is left to the caller.
        QVERIFY(!a->scene());
    }

    void cloneNamesTheCopyByContent()
    {
        const QString original = g_strImageDir + "photo.png";
        // JPEG bytes under a .png name: the copy becomes photo.jpg, and since that name is free it
        // gets no number.
        writeBytes(original, encoded(Qt::green, "JPG"));
        CArrangePixmap item;
        item.m_strPicturePath = original;
        std::unique_ptr<CArrangeItem> copy(item.clone());
        QCOMPARE(static_cast<CArrangePixmap*>(copy.get())->m_strPicturePath, g_strImageDir + "photo.jpg");
        QVERIFY(QFile::exists(g_strImageDir + "photo.jpg"));
    }

    void cloneFolderFollowsTheWorkMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("sceneLayout");
        // Only the scene layout mode puts copies into the install image folder; the two meeting
        // modes use the meeting's image folder.
        QTest::newRow("scene layout") << int(USER_PROJECT) << true;
        QTest::newRow("meeting edit") << int(USER_EDIT) << false;
        QTest::newRow("meeting control") << int(USER_CONSUMER) << false;
    }

    void cloneFolderFollowsTheWorkMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, sceneLayout);
        // The original lies in the install folder in every row. In scene layout mode the copy
        // lands beside it and has to become plan(1).png; in the other modes it goes to the emptied
        // meeting folder and keeps the name plan.png.
        const QString original = g_strInstallImageDir + "plan.png";
        writeBytes(original, encoded(Qt::red, "PNG"));
        // Stays in force only for this row, since init sets the edit mode again before the next
        // one.
        setMode(UserMode(mode));
        CArrangePixmap item;
        item.m_strPicturePath = original;
        std::unique_ptr<CArrangeItem> copy(item.clone());
        const QString folder = sceneLayout ? g_strInstallImageDir : g_strImageDir;
        const QString expected = folder + (sceneLayout ? "plan(1).png" : "plan.png");
        QCOMPARE(static_cast<CArrangePixmap*>(copy.get())->m_strPicturePath, expected);
        QVERIFY(QFile::exists(expected));
    }

    void cloneOfTheDefaultPictureWritesARealFile()
    {
        CArrangePixmap item;
        std::unique_ptr<CArrangeItem> copy(item.clone());
        const QString path = static_cast<CArrangePixmap*>(copy.get())->m_strPicturePath;
        QCOMPARE(path, g_strImageDir + "TP_Image-N.png");
        QFileInfo info(path);
        QVERIFY(info.isFile());
        // Files in Qt resources are read-only, and a plain copy takes that over, so the copy's
        // write permission is checked separately.
        QVERIFY(info.isWritable());
        QVERIFY(!QImage(path).isNull());
    }

    void cloneWithoutAPathIsRefused()
    {
        CArrangePixmap item;
        // Without a path there is nothing to copy, so clone gives null instead of an item without
        // a picture.
        item.m_strPicturePath.clear();
        QVERIFY(item.clone() == nullptr);
        CArrangeScene scene;
        // The scene takes ownership of the item, and as it is the only one, items().first() finds
        // it again.
        scene.addItem(new CArrangePixmap);
        auto* held = static_cast<CArrangePixmap*>(scene.items().first());
        held->m_strPicturePath.clear();
        QVERIFY(held->duplicate() == nullptr);
        // A refused duplicate must leave the scene as it was, with the source as its only item.
        QCOMPARE(scene.items().size(), 1);
    }

    void copyToKeepsTheTargetsPicture()
    {
        CArrangePixmap source;
        // Neither picture exists on disk: copyTo carries over place and size and does not need the
        // files.
        source.m_strPicturePath = g_strImageDir + "a.png";
        source.setPos(5, 6);
        source.setWidth(33);
        CArrangePixmap target;
        target.m_strPicturePath = g_strImageDir + "b.png";
        source.copyTo(&target);
        QCOMPARE(target.m_strPicturePath, g_strImageDir + "b.png");
        QCOMPARE(target.pos(), QPointF(5, 6));
        QCOMPARE(target.width(), 33.0);
    }

    // Projects come in packages from elsewhere: a stored path that leads out
    // of the program's project folders is never opened, nor copied by a clone.
    void storedPathsOutsideTheProjectShowThePlaceholder_data()
    {
        // The kind is a key that the test turns into a path, and allowed tells whether the item
        // may open that path.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("meeting image folder") << "project" << true;
        QTest::newRow("scene layout image folder") << "install" << true;
        QTest::newRow("backslashes as stored by older projects") << "backslash" << true;
        QTest::newRow("resource") << "resource" << true;
        QTest::newRow("outside folder") << "outside" << false;
        QTest::newRow("dot-dot out of the project") << "dotdot" << false;
        QTest::newRow("link inside pointing outside") << "link" << false;
        QTest::newRow("relative path") << "relative" << false;
        QTest::newRow("drive path of another machine") << "drive" << false;
        // This path lies in the right folder, but a file that does not exist is refused just like
        // one outside.
        QTest::newRow("missing file inside") << "missing" << false;
    }

    void storedPathsOutsideTheProjectShowThePlaceholder()
    {
        QFETCH(QString, kind);
        QFETCH(bool, allowed);
        // The same bytes are written inside and outside the project, so a later comparison can
        // tell whether a clone copied this file or the placeholder.
        const QByteArray secret = encoded(Qt::magenta, "PNG");
        const QString outsideFile = m_outside.filePath("secret.png");
        writeBytes(outsideFile, secret);
        writeBytes(g_strImageDir + "inside.png", secret);
        writeBytes(g_strInstallImageDir + "inside.png", secret);
        // The link has an ordinary name in an allowed folder; only following it shows that it
        // leads outside.
        QFile::link(outsideFile, g_strImageDir + "link.png");

        QString path;
        if (kind == "project")
            path = g_strImageDir + "inside.png";
        else if (kind == "install")
            path = g_strInstallImageDir + "inside.png";
        else if (kind == "backslash")
            path = QString(g_strImageDir + "inside.png").replace('/', '\\');
        else if (kind == "resource")
            path = ":/images/skin/TP_Image.png";
        else if (kind == "outside")
            path = outsideFile;
        else if (kind == "dotdot")
            path = g_strImageDir + "../../" + QDir(g_strAppDir).relativeFilePath(outsideFile);
        else if (kind == "link")
            path = g_strImageDir + "link.png";
        else if (kind == "relative")
            path = "Project/Image/inside.png";
        else if (kind == "drive")
            path = "C:\\kel\\Project\\Image\\inside.png";
        else
            path = g_strImageDir + "gone.png";

        // Makes sure that these two paths really reach the outside file. Otherwise they would be
        // refused merely as missing, and the rows would prove nothing.
        if (kind == "dotdot" || kind == "link")
            QVERIFY(QFileInfo(path).canonicalFilePath() == QFileInfo(outsideFile).canonicalFilePath());
        CArrangePixmap item;
        item.m_strPicturePath = path;
        QCOMPARE(PictureFiles::isAllowedPicturePath(path), allowed);
        // An allowed path is shown as stored; any other shows the placeholder.
        if (allowed)
            QVERIFY(item.shownPicturePath() != CArrangePixmap::defaultPicture());
        else
            QCOMPARE(item.shownPicturePath(), CArrangePixmap::defaultPicture());

        // Whatever the stored path, the clone copies what the item shows.
        std::unique_ptr<CArrangeItem> copy(item.clone());
        const QString copied = static_cast<CArrangePixmap*>(copy.get())->m_strPicturePath;
        // init has set the edit mode, so the copy belongs in the meeting's image folder, whichever
        // folder its source came from.
        QVERIFY(copied.startsWith(g_strImageDir));
        QFile f(copied);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const bool copiedTheFile = f.readAll() == secret;
        // The resource is allowed too, but it is a different picture, so its copy cannot match
        // these bytes. For a refused path the clone holds the placeholder.
        QCOMPARE(copiedTheFile, allowed && kind != "resource");
    }

    void paintStretchesThePicture()
    {
        const QString path = g_strImageDir + "blue.png";
        // A picture of 4 by 2 is stretched to 150 by 60, which does not keep its proportions.
        writeBytes(path, encoded(Qt::blue, "PNG", QSize(4, 2)));
        CArrangePixmap item;
        item.m_strPicturePath = path;
        // Raster pictures are cut to whole pixels: 150.9 becomes 150, so column 149 is the last
        // blue one and column 150 stays white. Likewise the height of 60 ends at row 59.
        item.setWidth(150.9);
        item.setHeight(60);
        const QImage out = render(&item, 200, 100);
        QCOMPARE(QColor(out.pixel(0, 0)), QColor(Qt::blue));
        QCOMPARE(QColor(out.pixel(149, 59)), QColor(Qt::blue));
        QCOMPARE(QColor(out.pixel(150, 30)), QColor(Qt::white));
        QCOMPARE(QColor(out.pixel(75, 60)), QColor(Qt::white));
    }

    void paintDrawsSvgByLowerCaseSuffixOnly()
    {
        const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                               "<rect width='10' height='10' fill='#00ff00'/></svg>";
        writeBytes(g_strImageDir + "green.svg", svg);
        // The same drawing under an upper-case suffix, so a difference in the result can come only
        // from the name.
        writeBytes(g_strImageDir + "green.SVG", svg);
        CArrangePixmap item;
        item.m_strPicturePath = g_strImageDir + "green.svg";
        QCOMPARE(QColor(render(&item, 120, 120).pixel(50, 50)), QColor(0, 255, 0));
        // Upper case goes to the raster loader, which may or may not read
        // SVG: the item shows the whole green square or nothing, never a
        // part of it or anything else.
        item.m_strPicturePath = g_strImageDir + "green.SVG";
        const QImage upper = render(&item, 120, 120);
        const QColor centre = QColor(upper.pixel(50, 50));
        QVERIFY2(centre == QColor(0, 255, 0) || centre == QColor(Qt::white), qPrintable(centre.name()));
        // These two points lie inside the item's default 100 by 100 near its edges, so a drawing
        // that was cut off or shifted would differ from the centre.
        QCOMPARE(QColor(upper.pixel(5, 5)), centre);
        QCOMPARE(QColor(upper.pixel(95, 45)), centre);
    }

    void svgCoversTheItemsExactSize()
    {
        // Drawings are vector pictures: unlike raster pictures they are not
        // cut to whole pixels, so a width of 150.9 reaches into pixel 150.
        const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                               "<rect width='10' height='10' fill='#00ff00'/></svg>";
        writeBytes(g_strImageDir + "wide.svg", svg);
        CArrangePixmap item;
        item.m_strPicturePath = g_strImageDir + "wide.svg";
        item.setWidth(150.9);
        item.setHeight(60.9);
        const QImage out = render(&item, 200, 100);
        QCOMPARE(QColor(out.pixel(149, 30)), QColor(0, 255, 0));
        // The width of 150.9 covers nine tenths of pixel 150. Blended with the white canvas, that
        // leaves a red value of about 26 instead of 0, so the check uses limits rather than an
        // exact colour. Row 60 is covered in the same way by the height of 60.9.
        QVERIFY(QColor(out.pixel(150, 30)).green() > 200);
        QVERIFY(QColor(out.pixel(150, 30)).red() < 100);
        QVERIFY(QColor(out.pixel(75, 60)).red() < 100);
        // Column 152 lies wholly past the item and must stay untouched.
        QCOMPARE(QColor(out.pixel(152, 30)), QColor(Qt::white));
    }

    void brokenOrMissingPicturesPaintNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // Empty content stands for no file at all; the test does not write one for this row.
        QTest::newRow("missing") << "missing.png" << QByteArray();
        // Twenty bytes keep the PNG signature but end inside the header, so the type is
        // recognisable while the picture cannot be decoded.
        QTest::newRow("truncated png") << "cut.png" << encoded(Qt::blue, "PNG").left(20);
        QTest::newRow("garbage") << "junk.jpg" << QByteArray(300, 'x');
        QTest::newRow("broken svg") << "bad.svg" << QByteArray("<svg><rect");
    }

    void brokenOrMissingPicturesPaintNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        if (!content.isEmpty())
            writeBytes(g_strImageDir + name, content);
        CArrangePixmap item;
        item.m_strPicturePath = g_strImageDir + name;
        const QImage out = render(&item, 120, 120);
        // White here means that nothing was drawn, not even the placeholder, and that the paint
        // came through the bad file.
        QCOMPARE(QColor(out.pixel(50, 50)), QColor(Qt::white));
    }

    void paintingReadsAFileOnlyAfterItChanged()
    {
        const QString path = g_strImageDir + "changing.png";
        writeBytes(path, encoded(Qt::blue, "PNG"));
        CArrangePixmap item;
        item.m_strPicturePath = path;
        // The counter is shared by all users of the cache and may already have been raised by
        // other tests, so only the difference from this value counts.
        const int before = CPictureCache::decodeCount();
        render(&item, 120, 120);
        render(&item, 120, 120);
        render(&item, 120, 120);
        // Three paints, one decode: the second and third must come from the cache.
        QCOMPARE(CPictureCache::decodeCount(), before + 1);

        writeBytes(path, encoded(Qt::red, "PNG", QSize(9, 9)));
        QFile touched(path);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        // The new file may be written within the same time stamp as the old one, so its time is
        // moved 5 seconds ahead for the change to be noticed.
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        touched.close();
        const QImage out = render(&item, 120, 120);
        // Exactly one more decode, and the red pixel below shows that the new content was used.
        QCOMPARE(CPictureCache::decodeCount(), before + 2);
        QCOMPARE(QColor(out.pixel(50, 50)), QColor(Qt::red));
    }

    // Its row (a path with quotes bound as a value, a second save replacing the row): tst_itemrows.
};

QTEST_MAIN(TestPictureItems)
#include "tst_pictureitems.moc"
