/*
 * Checks the text screen item: its defaults, its size, its painting and its copies. The scene
 * tests get their item from addText, while the size and paint tests use a bare item, since neither
 * needs a scene. The program folder is prepared once, before the first test. The number of boxes
 * is the value to follow: width, outline and clone checks depend on it.
 */
#include "scene/CArrangeScene.h"
#include "scene/CArrangeText.h"
#include "support/SceneTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtTest>

class TestNameTextItem : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_programDir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        KelTest::initScene(m_programDir);
    }

    void newItemDefaults()
    {
        CArrangeScene scene;
        // A new item is centred on the given point: with one box it is 48 by 48, so 100 - 24 gives
        // 76 on both axes.
        CArrangeText* item = scene.addText(QPointF(100, 100));
        QCOMPARE(item->pos(), QPointF(76, 76));
        QCOMPARE(item->m_strText, QString());
        QCOMPARE(item->m_strFamily, QStringLiteral("宋体"));
        QCOMPARE(item->m_bBold, false);
        QCOMPARE(item->m_bItalic, false);
        QCOMPARE(item->m_nPointSize, 9);
        QCOMPARE(item->m_nBoxCount, 1);
        QCOMPARE(item->m_strIP, QStringLiteral("192.168.1.254"));
        QCOMPARE(item->m_strMac, QStringLiteral("FF:FF:FF:FF:FF:FF"));
        // Kind, properties and resizing: tst_itemdefaults.
        QVERIFY(!item->isOnResizeHandle(QPointF(46, 46)));
    }

    void widthIs48PerCabinet_data()
    {
        QTest::addColumn<int>("boxes");
        QTest::addColumn<double>("width");
        QTest::newRow("one") << 1 << 48.0;
        QTest::newRow("three") << 3 << 144.0;
        QTest::newRow("ten") << 10 << 480.0;
    }

    void widthIs48PerCabinet()
    {
        QFETCH(int, boxes);
        QFETCH(double, width);
        CArrangeText item;
        // These sizes must have no effect. The width comes from the box count, so 3 boxes give 144
        // rather than 500, and the height stays 48.
        item.setWidth(500);
        item.setHeight(300);
        item.m_nBoxCount = boxes;
        QCOMPARE(item.width(), width);
        QCOMPARE(item.height(), 48.0);
        QCOMPARE(item.boundingRect(), QRectF(0, 0, width, 48));
    }

    void paintsTheScreenWhiteOnRed()
    {
        CArrangeText item;
        item.m_nBoxCount = 3;
        QImage canvas(200, 60, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option, nullptr);
        painter.end();
        // Three boxes reach from x 0 to 144. Pixel 70 lies in the red ground, 0 and 144 on the
        // white outline, and 150 is past the item, where the black canvas must remain.
        QCOMPARE(QColor(canvas.pixel(70, 24)), QColor(255, 0, 0));
        QCOMPARE(QColor(canvas.pixel(0, 24)), QColor(Qt::white));
        QCOMPARE(QColor(canvas.pixel(144, 24)), QColor(Qt::white));
        QCOMPARE(QColor(canvas.pixel(150, 24)), QColor(Qt::black));
    }

    void cloneCopiesTheScreenButNotItsMac()
    {
        CArrangeScene scene;
        CArrangeText* item = scene.addText(QPointF(0, 0));
        // Moved after adding, so the copy has to take the current place and not the point given to
        // addText.
        item->setPos(30, 40);
        item->m_strText = "张三 Chair";
        item->m_strFamily = "Noto Sans";
        item->m_bBold = true;
        item->m_bItalic = true;
        item->m_nPointSize = 14;
        item->m_nBoxCount = 4;
        item->m_strIP = "127.0.0.9";
        item->m_strMac = "00:11:22:33:44:55";

        // Unlike a bare copy of the fields, duplicate also puts the new item into the source's
        // scene, under an id of its own.
        CArrangeItem* dup = item->duplicate();
        auto* copy = dynamic_cast<CArrangeText*>(dup);
        QVERIFY(copy);
        QCOMPARE(copy->scene(), &scene);
        QVERIFY(copy->m_nItemId != item->m_nItemId);
        QCOMPARE(copy->pos(), QPointF(30, 40));
        QCOMPARE(copy->m_strText, item->m_strText);
        QCOMPARE(copy->m_strFamily, item->m_strFamily);
        QCOMPARE(copy->m_bBold, true);
        QCOMPARE(copy->m_bItalic, true);
        QCOMPARE(copy->m_nPointSize, 14);
        QCOMPARE(copy->m_nBoxCount, 4);
        QCOMPARE(copy->width(), 192.0);
        QCOMPARE(copy->m_strIP, item->m_strIP);
        // The IP is carried over, but the MAC goes back to the default of a new item.
        QCOMPARE(copy->m_strMac, QStringLiteral("FF:FF:FF:FF:FF:FF"));

        // copyTo moves only the place; the screen settings stay the target's.
        CArrangeText other;
        item->copyTo(&other);
        QCOMPARE(other.pos(), QPointF(30, 40));
        QCOMPARE(other.m_strText, QString());
        QCOMPARE(other.m_nBoxCount, 1);
    }

    // Its row (the screen's width whatever was set, text bound as a value): tst_itemrows.
};

QTEST_MAIN(TestNameTextItem)
#include "tst_nametextitem.moc"
