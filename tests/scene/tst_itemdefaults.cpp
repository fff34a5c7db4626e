// What a new item of every kind starts with: its kind, the properties it
// offers, its size, its stacking, and whether it can be resized or shows
// live figures. The item-specific defaults stay with each item's own tests.

#include "support/ItemTestHelpers.h"
#include "support/SceneTestSupport.h"

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeColor.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeEllipse.h"
#include "scene/CArrangeFont.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangePixmap.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeShape.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeText.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Creates one item of each kind on an empty scene and checks the values it starts with.
// newItems_data pairs a function that makes the item with the expected values; newItems runs once
// per row, calls that function on a scene of its own and compares. Hand-made kinds go through
// plain, while pictures, pdf pages and name plate texts come from the scene's own add methods, so
// what those methods set up is covered too. A row can leave out a check by giving a marker value
// instead of an expected one.
typedef std::function<CArrangeItem*(CArrangeScene&)> Make;
// Lets the function object travel through a QTest data column, which holds its values as meta
// types.
Q_DECLARE_METATYPE(Make)

namespace {

// Made by hand and put on the scene, which owns it from then on.
template <typename T>
Make plain()
{
    // Returned as a function rather than an item, because the data method runs before the test has
    // a scene to put the item on.
    return [](CArrangeScene& scene) -> CArrangeItem* {
        auto* item = new T;
        scene.addItem(item);
        return item;
    };
}

}

class TestItemDefaults : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        // QVERIFY leaves this method on failure, so initScene never gets a directory that could
        // not be created.
        QVERIFY(m_dir.isValid());
        KelTest::initScene(m_dir);
    }

    // An invalid size or z, and -1 for a flag, mean "not a default of this kind".
    void newItems_data()
    {
        QTest::addColumn<Make>("make");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("mask");
        // A default QSizeF is (-1, -1) and so invalid, while QSizeF(0, 0) is valid and does get
        // compared, as in the plain item row.
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("z");
        QTest::addColumn<int>("resizable");
        QTest::addColumn<int>("live");
        // NaN marks the open case because any real number, 0 and -1 included, could be an expected
        // z.
        const double any = qQNaN();
        QTest::newRow("plain item") << plain<CArrangeItem>() << 0 << QList<int>{PROP_SIZE, PROP_POSITION}
                                    << QSizeF(0, 0) << any << 1 << 0;
        QTest::newRow("colour base") << plain<CArrangeColor>() << int(ITEM_COLOR) << QList<int>{0, 1, 4} << QSizeF()
                                     << any << -1 << -1;
        QTest::newRow("font base") << plain<CArrangeFont>() << int(ITEM_FONT) << QList<int>{0, 1, 2, 4} << QSizeF()
                                   << any << -1 << -1;
        QTest::newRow("shape base") << plain<CArrangeShape>() << int(ITEM_SHAPE) << QList<int>{0, 1, 3, 4}
                                    << QSizeF() << any << -1 << -1;
        // Rectangle and ellipse keep the type and mask of the shape base, so the type alone does
        // not tell these classes apart.
        QTest::newRow("rectangle") << plain<CArrangeRect>() << int(ITEM_SHAPE) << QList<int>{0, 1, 3, 4}
                                   << QSizeF(100, 100) << -1.0 << 1 << 0;
        QTest::newRow("ellipse") << plain<CArrangeEllipse>() << int(ITEM_SHAPE) << QList<int>{0, 1, 3, 4}
                                 << QSizeF(100, 100) << -1.0 << 1 << 0;
        QTest::newRow("seat") << plain<CArrangeSeat>() << 1
                              << QList<int>{0, 4, 6, 10, 14, 15, 21, 31, 35, 37, 38, 39, 41, 42, 43, 44}
                              << QSizeF(50, 50) << any << -1 << -1;
        QTest::newRow("static text") << plain<CArrangeStaticText>() << int(ITEM_FONT) << QList<int>{4, 46}
                                     << QSizeF() << any << 0 << 0;
        QTest::newRow("dynamic text") << plain<CArrangeDynamicText>() << int(ITEM_DYNAMICTEXT) << QList<int>{4, 16}
                                      << QSizeF() << any << 0 << 1;
        QTest::newRow("column chart") << plain<CArrangeColumn>() << int(ITEM_COLUMN) << QList<int>{0, 3, 4, 7}
                                      << QSizeF(100, 100) << any << 1 << 1;
        QTest::newRow("pie chart") << plain<CArrangePrjPie>() << int(ITEM_PIE) << QList<int>{0, 3, 4, 8}
                                   << QSizeF(100, 100) << any << 1 << 1;
        QTest::newRow("picture") << Make([](CArrangeScene& s) -> CArrangeItem* { return s.addPixmap(QPointF(200, 100)); })
                                 << int(ITEM_PLAIN) << QList<int>{PROP_SIZE, PROP_POSITION, PROP_PICTURE}
                                 << QSizeF(100, 100) << -1.0 << -1 << -1;
        QTest::newRow("pdf page") << Make([](CArrangeScene& s) -> CArrangeItem* { return s.addPDF(QPointF(150, 250)); })
                                  << int(ITEM_PDF) << QList<int>{PROP_SIZE, PROP_POSITION, PROP_PDF}
                                  << QSizeF(300, 500) << -1.0 << -1 << -1;
        QTest::newRow("name plate text")
            << Make([](CArrangeScene& s) -> CArrangeItem* { return s.addText(QPointF(100, 100)); }) << int(ITEM_PLAIN)
            << QList<int>{PROP_POSITION, PROP_ETEXT, PROP_ETEXTON, PROP_ETEXTOFF, PROP_ETEXTIP} << QSizeF() << any << 0
            << -1;
    }

    void newItems()
    {
        QFETCH(Make, make);
        QFETCH(QSizeF, size);
        QFETCH(double, z);
        QFETCH(int, resizable);
        QFETCH(int, live);
        // Local to each row: the scene deletes the item when the method ends, also when a failed
        // check leaves it early.
        CArrangeScene scene;
        CArrangeItem* item = make(scene);
        QVERIFY(item);
        // QTEST fetches the expected value from the named column itself, which is why type and
        // mask have no QFETCH above.
        QTEST(item->m_nType, "type");
        // Lists compare by position, so the expected mask must have the order maskEntries returns,
        // not just the same entries.
        QTEST(KelTest::maskEntries(item), "mask");
        if (size.isValid())
            QCOMPARE(QSizeF(item->width(), item->height()), size);
        if (!qIsNaN(z))
            QCOMPARE(item->zValue(), z);
        if (resizable >= 0)
            QCOMPARE(item->isResizable(), resizable == 1);
        if (live >= 0)
            QCOMPARE(item->isLiveItem(), live == 1);
    }
};

QTEST_MAIN(TestItemDefaults)
#include "tst_itemdefaults.moc"
