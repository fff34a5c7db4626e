// Keypad key areas under resizing, the copies of keypads and design buttons,
// and the defaults the items start with.

#include "support/KelTestSupport.h"

#include "app/Globals.h"
#include "devices/CArrangeBtnEllipse.h"
#include "devices/CArrangeBtnPixmap.h"
#include "devices/CArrangeBtnRect.h"
#include "devices/CArrangeKBCamera.h"
#include "devices/CArrangeKBDvd.h"
#include "devices/CArrangeKBProjection.h"
#include "scene/CPictureCache.h"
#include "scene/FontWeight.h"

#include <QDir>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The items are tested on their own, without a scene or a host link. Each test builds the items it
// needs; what they share are the globals set up by initTestCase, so a test that changes one has to
// put it back.
class TestKeypadItems : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    // The picture folder and the language used further down are globals, so they have to be set up
    // before any test runs.
    void initTestCase() { KelTest::initGlobals(m_dir); }

    void keyAreasScaleFromTheDesign_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<int>("key");
        QTest::addColumn<QRectF>("area");
        // The camera's design size is 225 x 265, so this row gives the unscaled area the next one
        // is measured against.
        QTest::newRow("camera up at design size") << "camera" << 225.0 << 265.0 << int(CAMERA_KEY_UP) << QRectF(72, 8, 78, 40);
        // Both factors are 2, and every number doubles: 72, 8, 78, 40 becomes 144, 16, 156, 80.
        QTest::newRow("camera up doubled") << "camera" << 450.0 << 530.0 << int(CAMERA_KEY_UP) << QRectF(144, 16, 156, 80);
        // Width and height scale independently. At half the width x and width are halved, to 67.5
        // and 37, while y and height stay at 197 and 26; the half pixel is kept and not rounded.
        QTest::newRow("camera - at half width") << "camera" << 112.5 << 265.0 << int(CAMERA_KEY_REDUCE)
                                                << QRectF(67.5, 197, 37, 26);
        QTest::newRow("projector up doubled") << "projector" << 450.0 << 530.0 << int(PROJECTOR_KEY_UP)
                                              << QRectF(68, 154, 88, 76);
        // The DVD keypad's design size is 226 x 354. Only the width is doubled here, so y = 11 and
        // the height of 50 are the design values.
        QTest::newRow("DVD power, width doubled") << "dvd" << 452.0 << 354.0 << int(DVD_KEY_POWER) << QRectF(26, 11, 100, 50);
        QTest::newRow("DVD play, height doubled") << "dvd" << 226.0 << 708.0 << int(DVD_KEY_PLAY) << QRectF(76, 360, 74, 104);
    }

    void keyAreasScaleFromTheDesign()
    {
        QFETCH(QString, kind);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(int, key);
        QFETCH(QRectF, area);
        std::unique_ptr<CArrangeKeypad> k;
        if (kind == "camera")
            k = std::make_unique<CArrangeKBCamera>();
        else if (kind == "projector")
            k = std::make_unique<CArrangeKBProjection>();
        else
            k = std::make_unique<CArrangeKBDvd>();
        // A detour through another size first: the result never depends on it.
        k->setWidth(37);
        // Scaling the current areas step by step would pile up rounding errors at this extreme
        // size. The areas have to come from the design size each time.
        k->setHeight(1000);
        k->setWidth(w);
        k->setHeight(h);
        QCOMPARE(k->keyArea(key), area);
        QCOMPARE(k->boundingRect(), QRectF(0, 0, w, h));
    }

    void edgesAndEmptyAreas()
    {
        // The right and bottom edges belong to the area: 10 + 5 = 15 is inside and 15.01 is not.
        QVERIFY(CArrangeKeypad::areaContains(QRectF(10, 10, 5, 5), QPointF(15, 15)));
        QVERIFY(CArrangeKeypad::areaContains(QRectF(10, 10, 5, 5), QPointF(10, 12)));
        QVERIFY(!CArrangeKeypad::areaContains(QRectF(10, 10, 5, 5), QPointF(15.01, 12)));
        // An area without width contains nothing, not even a point on its left edge.
        QVERIFY(!CArrangeKeypad::areaContains(QRectF(10, 10, 0, 5), QPointF(10, 12)));
        CArrangeKBDvd dvd;
        dvd.setWidth(0);
        // At width 0 all keys collapse onto x = 0. Without the rule for empty areas this point
        // could hit one of them; -1 means no key.
        QCOMPARE(dvd.firstKeyAt(QPointF(0, 30)), -1);
    }

    void cameraPartsOfAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("release");
        QTest::newRow("both") << "P,R" << "P" << "R";
        QTest::newRow("third never sent") << "P,R,X" << "P" << "R";
        QTest::newRow("no comma") << "P" << "P" << "";
        // A lone comma is a camera key's starting text and gives two empty parts, so an
        // unconfigured key has nothing to send.
        QTest::newRow("default") << "," << "" << "";
        QTest::newRow("release only") << ",R" << "" << "R";
    }

    void cameraPartsOfAText()
    {
        QFETCH(QString, text);
        QFETCH(QString, press);
        QFETCH(QString, release);
        QCOMPARE(CArrangeKBCamera::pressPart(text), press);
        QCOMPARE(CArrangeKBCamera::releasePart(text), release);
    }

    void keypadCopies()
    {
        CArrangeKBCamera cam;
        cam.setPos(5, 6);
        cam.setWidth(300);
        cam.m_strUp = QStringLiteral("U1,U0");
        cam.m_strStop = QStringLiteral("STOP");
        cam.m_nComIndex = 1;
        // The key is held while the copy is made, so that the check below can show that the
        // pressed state stays behind.
        cam.pressAt({100, 20});
        std::unique_ptr<CArrangeItem> c(cam.clone());
        auto* cc = dynamic_cast<CArrangeKBCamera*>(c.get());
        QCOMPARE(cc->m_strUp, QStringLiteral("U1,U0"));
        // The Stop text is the one set here that the copy doesn't take over.
        QVERIFY(cc->m_strStop.isEmpty());
        QCOMPARE(cc->m_nComIndex, 1);
        QCOMPARE(cc->pos(), QPointF(5, 6));
        // The source was widened from 225 to 300, so equal areas show that the copy has scaled its
        // keys as well.
        QCOMPARE(cc->keyArea(CAMERA_KEY_UP), cam.keyArea(CAMERA_KEY_UP));
        QVERIFY(!cc->isKeyPressed(CAMERA_KEY_UP));
        // The item id is written with the rows in the database, so a copy needs an id of its own.
        QVERIFY(cc->m_nItemId != cam.m_nItemId);

        CArrangeKBProjection prj;
        prj.m_strOff = QStringLiteral("OFF");
        prj.m_nComIndex = 1;
        std::unique_ptr<CArrangeItem> p(prj.clone());
        QCOMPARE(dynamic_cast<CArrangeKBProjection*>(p.get())->m_nComIndex, 1);
        QCOMPARE(dynamic_cast<CArrangeKBProjection*>(p.get())->m_strOff, QStringLiteral("OFF"));
        CArrangeKBProjection target;
        // copyTo carries the texts over but leaves the target's port at 0; only clone takes the
        // port along. Code that relies on copyTo has to set the port itself.
        prj.copyTo(&target);
        QCOMPARE(target.m_strOff, QStringLiteral("OFF"));
        QCOMPARE(target.m_nComIndex, 0);

        CArrangeKBDvd dvd;
        dvd.m_strCommands[DVD_CMD_PLAY] = QStringLiteral("PLAY");
        dvd.m_nComIndex = 1;
        dvd.setHeight(400);
        std::unique_ptr<CArrangeItem> d(dvd.clone());
        QVERIFY(dynamic_cast<CArrangeKBDvd*>(d.get())->commands() == dvd.commands());
        // Only the height was changed, so the copy keeps the design width of 226 beside the new
        // 400.
        QCOMPARE(d->boundingRect(), QRectF(0, 0, 226, 400));
    }

    void buttonDefaults()
    {
        CArrangeBtnRect r;
        QCOMPARE(r.m_nType, int(ITEM_DESIGNBUTTON));
        QCOMPARE(r.boundingRect(), QRectF(0, 0, 100, 50));
        QCOMPARE(r.m_fillColor, QColor(255, 0, 0));
        QCOMPARE(r.m_nBorderSize, 2);
        QCOMPARE(r.m_font.family(), QStringLiteral("宋体"));
        QCOMPARE(r.m_font.pointSizeF(), 10.0);
        QCOMPARE(r.m_textColor, QColor(0, 0, 0));
        for (int p : {PROP_SIZE, PROP_FILLCOLOR, PROP_FRAME, PROP_POSITION, PROP_BUTTONTEXT, PROP_BUTTONFONT,
                      PROP_CMDLIST, PROP_BUTTONTEXTCOLOR})
            QVERIFY(r.propertyMask()[p]);
        QVERIFY(!r.propertyMask()[PROP_DYNAMICTYPE]);
        CArrangeBtnEllipse e;
        QCOMPARE(e.boundingRect(), QRectF(0, 0, 100, 100));
        CArrangeBtnPixmap p;
        // The picture button starts one level below the other two, which have a z value of 0.
        QCOMPARE(p.zValue(), -1.0);
        QCOMPARE(p.boundingRect(), QRectF(0, 0, 100, 100));
        QVERIFY(p.propertyMask()[PROP_BUTTONPICTURE]);
        QVERIFY(!p.propertyMask()[PROP_FILLCOLOR]);
        // With no picture set, the button shows the default one.
        QCOMPARE(p.shownPicturePath(), CArrangeBtnPixmap::defaultPicture());
    }

    void duplicateLeavesFontAndColourBehind()
    {
        CArrangeBtnRect r;
        r.setPos(10, 10);
        r.setWidth(140);
        r.m_strText = QStringLiteral("Text");
        r.m_font = QFont(QStringLiteral("Arial"), 20);
        FontWeight::applyBoldFlag(r.m_font, true);
        r.m_textColor = QColor(255, 0, 0);
        r.m_nTextOpacity = 10;
        r.m_fillColor = QColor(0, 0, 255);
        r.m_nBorderSize = 5;
        r.m_listMacro = {{1, QStringLiteral("A")}};
        std::unique_ptr<CArrangeItem> c(r.clone());
        auto* cc = dynamic_cast<CArrangeBtnRect*>(c.get());
        QCOMPARE(cc->m_strText, QStringLiteral("Text"));
        // The text, macros, size, fill and border are copied. The font, text colour and text
        // opacity set above are not: the copy has the defaults of a new button, 10 point, black
        // and 255.
        QCOMPARE(cc->m_listMacro, r.m_listMacro);
        // Only the width was changed, so 50 is the default height.
        QCOMPARE(cc->boundingRect(), QRectF(0, 0, 140, 50));
        QCOMPARE(cc->m_fillColor, QColor(0, 0, 255));
        QCOMPARE(cc->m_nBorderSize, 5);
        QCOMPARE(cc->m_font.family(), QStringLiteral("宋体"));
        QCOMPARE(cc->m_font.pointSizeF(), 10.0);
        QCOMPARE(cc->m_textColor, QColor(0, 0, 0));
        QCOMPARE(cc->m_nTextOpacity, 255);
    }

    void pressedPictureButtonIsFaded()
    {
        // The picture has to lie in the project's image folder, because the button opens no file
        // from elsewhere, as the end of this test shows.
        QDir().mkpath(g_strImageDir);
        const QString path = g_strImageDir + QStringLiteral("blue.png");
        QImage blue(10, 10, QImage::Format_ARGB32);
        blue.fill(QColor(0, 0, 255));
        QVERIFY(blue.save(path, "PNG"));
        CArrangeBtnPixmap b;
        b.m_strPicture = path;
        // Without a text no letter can cover the pixel in the middle that is read below.
        b.m_strText.clear();
        // Each call paints on a fresh white image, so a faded picture mixes with white and not
        // with the previous drawing.
        auto render = [&] {
            QImage img(100, 100, QImage::Format_ARGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            QStyleOptionGraphicsItem opt;
            b.paint(&p, &opt, nullptr);
            return img;
        };
        QCOMPARE(QColor(render().pixel(50, 50)), QColor(0, 0, 255));
        b.pressAt({});
        const QColor faded(render().pixel(50, 50));
        // 70 % blue over white.
        QVERIFY(qAbs(faded.red() - 77) <= 2);
        QCOMPARE(faded.blue(), 255);
        b.releaseAt({});
        QCOMPARE(QColor(render().pixel(50, 50)), QColor(0, 0, 255));

        // A file outside the project folders is never opened.
        QTemporaryDir outside;
        QVERIFY(blue.save(outside.filePath(QStringLiteral("x.png")), "PNG"));
        b.m_strPicture = outside.filePath(QStringLiteral("x.png"));
        // The file exists and is a valid picture, so white means that its place outside the
        // folders kept it from being drawn.
        QCOMPARE(QColor(render().pixel(50, 50)), QColor(Qt::white));
    }

    void artworkIsRenderedOncePerSize()
    {
        CArrangeKBProjection k;
        // A size already in the cache would make the first render below cost nothing, and the test
        // would prove less.
        k.setWidth(333); // a size no other test draws
        auto render = [&] {
            QImage img(333, 265, QImage::Format_ARGB32);
            QPainter p(&img);
            QStyleOptionGraphicsItem opt;
            k.paint(&p, &opt, nullptr);
        };
        render();
        // The count is read after the first paint, which may decode. The two paints that follow
        // have the same size and must not raise it.
        const int after = CPictureCache::decodeCount();
        render();
        render();
        QCOMPARE(CPictureCache::decodeCount(), after);
    }

    void unknownLanguageDrawsNoDvdArtwork()
    {
        CArrangeKBDvd dvd;
        // The language is global. It is put back before the checks, because a failing check leaves
        // the function at once and would pass the changed language on to later tests.
        const int kept = g_nLanguage;
        auto render = [&] {
            QImage img(226, 354, QImage::Format_ARGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            QStyleOptionGraphicsItem opt;
            dvd.paint(&p, &opt, nullptr);
            return img;
        };
        // 2 stands for no known language: the painting has to go through without artwork and leave
        // the background white.
        g_nLanguage = 2;
        const QImage none = render();
        g_nLanguage = 1;
        const QImage english = render();
        g_nLanguage = kept;
        QCOMPARE(QColor(none.pixel(113, 240)), QColor(Qt::white));
        // The counterpart with a known language shows that the white result isn't due to the way
        // the test paints.
        QVERIFY(QColor(english.pixel(10, 100)) != QColor(Qt::white));
    }
};

QTEST_MAIN(TestKeypadItems)
#include "tst_keypaditems.moc"
