#include "scene/CArrangeColor.h"
#include "scene/CArrangeEllipse.h"
#include "scene/CArrangeFont.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeShape.h"
#include "scene/CArrangeStaticText.h"
#include "support/ItemTestHelpers.h"
#include "support/SceneTestSupport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The colour, font and shape bases and the two plain shapes built on them.
class TestShapeItems : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static CArrangeShape* makeShape(const QString& kind)
    {
        if (kind == QLatin1String("rect"))
            return new CArrangeRect;
        return new CArrangeEllipse;
    }

private Q_SLOTS:
    void initTestCase() { KelTest::initScene(m_dir); }
    void cleanup() { KelTest::setWorkMode(USER_PROJECT); }

    void basesCarryTheirDefaultsAndMasks()
    {
        // Kinds and properties: tst_itemdefaults.
        CArrangeColor color;
        QCOMPARE(color.m_fillColor, QColor(255, 0, 0, 255));
        QCOMPARE(color.m_nFillOpacity, 255);
        QVERIFY(!color.clone());

        CArrangeFont font;
        QCOMPARE(font.m_font.family(), QStringLiteral("宋体"));
        QCOMPARE(font.m_font.pointSizeF(), 30.0);
        QCOMPARE(font.m_font.styleHint(), QFont::System);
        QCOMPARE(font.m_font.styleStrategy(), QFont::PreferAntialias);
        QCOMPARE(font.m_font.weight(), QFont::Normal);
        QVERIFY(!font.clone());

        CArrangeShape shape;
        QCOMPARE(shape.borderColor(), QColor(Qt::green));
        QCOMPARE(shape.borderStyle(), int(Qt::SolidLine));
        QCOMPARE(shape.borderSize(), 2);
        QCOMPARE(shape.borderOpacity(), 255);
        QVERIFY(!shape.clone());
        // Each construction takes the next item id.
        QCOMPARE(font.m_nItemId, color.m_nItemId + 1);
        QCOMPARE(shape.m_nItemId, font.m_nItemId + 1);
    }

    void shapesDefaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("rectangle") << "rect";
        QTest::newRow("ellipse") << "ellipse";
    }
    void shapesDefaults()
    {
        QFETCH(QString, kind);
        // Kind, size, stacking, properties and flags: tst_itemdefaults.
        QScopedPointer<CArrangeShape> item(makeShape(kind));
        QCOMPARE(item->m_fillColor, QColor(255, 0, 0, 255));
        QCOMPARE(item->borderColor(), QColor(Qt::green));
    }

    void copyCarriesShapeFieldsOnly_data() { shapesDefaults_data(); }
    void copyCarriesShapeFieldsOnly()
    {
        QFETCH(QString, kind);
        QScopedPointer<CArrangeShape> source(makeShape(kind));
        source->setWidth(140.5);
        source->setHeight(60);
        source->setPos(33, 44);
        source->m_fillColor = QColor(10, 20, 30, 128);
        source->m_nFillOpacity = 128;
        source->setBorderColor(QColor(1, 2, 3));
        source->setBorderStyle(Qt::DashLine);
        source->setBorderSize(5);
        source->setBorderOpacity(77);
        source->setZValue(4); // not part of the copy

        QScopedPointer<CArrangeItem> copy(source->clone());
        QVERIFY(copy);
        QCOMPARE(typeid(*copy), typeid(*source));
        auto* shape = static_cast<CArrangeShape*>(copy.data());
        QVERIFY(shape->m_nItemId != source->m_nItemId);
        QVERIFY(!shape->scene());
        QCOMPARE(shape->width(), 140.5);
        QCOMPARE(shape->height(), 60.0);
        QCOMPARE(shape->pos(), QPointF(33, 44));
        QCOMPARE(shape->m_fillColor, QColor(10, 20, 30, 128));
        QCOMPARE(shape->m_nFillOpacity, 128);
        QCOMPARE(shape->borderColor(), QColor(1, 2, 3));
        QCOMPARE(shape->borderStyle(), int(Qt::DashLine));
        QCOMPARE(shape->borderSize(), 5);
        QCOMPARE(shape->borderOpacity(), 77);
        QCOMPARE(shape->zValue(), -1.0);

        // A null target changes nothing and does not crash.
        source->copyTo(nullptr);
    }

    void copyNeedsATargetOfTheSameBase()
    {
        CArrangeRect rect;
        rect.setBorderSize(9);
        rect.m_fillColor = Qt::blue;
        rect.setPos(5, 5);
        CArrangeStaticText text;
        rect.copyTo(&text); // not a shape: nothing is copied
        QCOMPARE(text.m_fillColor, QColor(255, 0, 0));
        QCOMPARE(text.pos(), QPointF());

        CArrangeEllipse ellipse;
        rect.copyTo(&ellipse);
        QCOMPARE(ellipse.borderSize(), 9);
    }

    void addPlacesCentredAndBelowOtherItems()
    {
        CArrangeScene scene;
        CArrangeRect* rect = scene.addRect(QPointF(300, 200));
        CArrangeEllipse* ellipse = scene.addEllipse(QPointF(300, 200));
        QCOMPARE(rect->pos(), QPointF(250, 150));
        QCOMPARE(ellipse->pos(), QPointF(250, 150));
        QVERIFY(scene.liveItems().isEmpty());
        CArrangeStaticText* text = scene.addStaticText(QPointF(300, 200));
        // The shapes came later in the list of adds but still lie below.
        CArrangeRect* late = scene.addRect(QPointF(300, 200));
        const QList<QGraphicsItem*> stack = scene.items(QPointF(300, 200));
        QCOMPARE(stack.first(), static_cast<QGraphicsItem*>(text));
        QVERIFY(stack.contains(late));

        // Duplicating a shape adds the copy to the same scene, not as live.
        CArrangeItem* copy = rect->duplicate();
        QVERIFY(copy);
        QCOMPARE(copy->scene(), static_cast<QGraphicsScene*>(&scene));
        QVERIFY(scene.liveItems().isEmpty());
    }

    void paintedGeometry()
    {
        CArrangeRect rect;
        QImage img = KelTest::paintItem(&rect);
        // Margin 10: the item spans 10..110.
        QCOMPARE(img.pixelColor(60, 60), QColor(255, 0, 0));
        QCOMPARE(img.pixelColor(12, 60), QColor(Qt::green)); // outline on x = 2
        QCOMPARE(img.pixelColor(10, 60), QColor(Qt::white)); // inset from the edge
        QCOMPARE(img.pixelColor(108, 60), QColor(Qt::green)); // right outline near x = 98
        QCOMPARE(img.pixelColor(111, 60), QColor(Qt::white)); // nothing beyond the item

        CArrangeEllipse ellipse;
        img = KelTest::paintItem(&ellipse);
        QCOMPARE(img.pixelColor(60, 60), QColor(255, 0, 0));
        QCOMPARE(img.pixelColor(16, 16), QColor(Qt::white)); // the corner stays empty
        QCOMPARE(img.pixelColor(12, 60), QColor(Qt::green));

        // Border style 0 draws the fill with no outline at all.
        rect.setBorderStyle(Qt::NoPen);
        img = KelTest::paintItem(&rect);
        for (int x = 0; x < img.width(); ++x)
            QVERIFY(img.pixelColor(x, 60) != QColor(Qt::green));
    }

    // Stored projects may hold any numbers: the outline is drawn with the
    // opacity held to 0..255 and an unknown pen style drawn solid.
    void borderValuesAreClampedWhenDrawn_data()
    {
        QTest::addColumn<int>("opacity");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("penStyle");
        QTest::newRow("in range") << 128 << int(Qt::DashLine) << 128 << int(Qt::DashLine);
        QTest::newRow("opacity above 255") << 300 << int(Qt::SolidLine) << 255 << int(Qt::SolidLine);
        QTest::newRow("opacity below 0") << -5 << int(Qt::DotLine) << 0 << int(Qt::DotLine);
        QTest::newRow("no pen kept") << 255 << int(Qt::NoPen) << 255 << int(Qt::NoPen);
        QTest::newRow("last style kept") << 255 << int(Qt::CustomDashLine) << 255 << int(Qt::CustomDashLine);
        QTest::newRow("style beyond the last") << 255 << int(Qt::CustomDashLine) + 1 << 255 << int(Qt::SolidLine);
        QTest::newRow("negative style") << 255 << -1 << 255 << int(Qt::SolidLine);
    }

    void borderValuesAreClampedWhenDrawn()
    {
        QFETCH(int, opacity);
        QFETCH(int, style);
        QFETCH(int, alpha);
        QFETCH(int, penStyle);
        CArrangeRect rect;
        rect.m_nBorderOpacity = opacity;
        rect.m_nBorderStyle = style;
        const QPen pen = rect.borderPen();
        QVERIFY(pen.color().isValid());
        QCOMPARE(pen.color().alpha(), alpha);
        QCOMPARE(pen.color().rgb() & 0xFFFFFFu, QColor(Qt::green).rgb() & 0xFFFFFFu);
        QCOMPARE(int(pen.style()), penStyle);
        // A solid, fully opaque outline paints pure green on its line x = 2.
        if (alpha == 255 && penStyle == int(Qt::SolidLine))
            QCOMPARE(KelTest::paintItem(&rect).pixelColor(12, 60), QColor(Qt::green));
    }

    void selectionMarksDependOnTheWorkMode()
    {
        CArrangeRect rect;
        rect.m_fillColor = Qt::blue;
        // Scene layout: the red handle square at 95..99.
        QImage img = KelTest::paintItem(&rect, true);
        QCOMPARE(img.pixelColor(10 + 96, 10 + 96), QColor(255, 0, 0));
        QVERIFY(rect.isOnResizeHandle(QPointF(97.6, 97.4)));
        // Meeting control: a corner triangle instead, which leaves (96, 96)
        // to the body.
        KelTest::setWorkMode(USER_CONSUMER);
        img = KelTest::paintItem(&rect, true);
        QCOMPARE(img.pixelColor(10 + 96, 10 + 96), QColor(Qt::blue));
        QCOMPARE(img.pixelColor(10 + 99, 10 + 99), QColor(255, 0, 0));
    }

    // Its rows: tst_itemrows. Here: a save into a file without the table.
    void saveWithoutTheTableReportsAndCarriesOn()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shapes"));
        db.setDatabaseName(m_dir.filePath(QStringLiteral("shapes.db")));
        QVERIFY(db.open());
        {
            QSqlQuery query(db);
            CArrangeScene scene;
            CArrangeRect* rect = scene.addRect(QPointF(100, 100));
            rect->m_fillColor = QColor(1, 2, 3, 40);

            // No table yet: the rectangle reports it and carries on.
            QTest::ignoreMessage(QtDebugMsg, "save rect error");
            rect->save(&query);
            rect->save(nullptr);
            QVERIFY(query.lastError().isValid());
            // The item is unharmed and the next statement runs.
            QCOMPARE(rect->m_fillColor, QColor(1, 2, 3, 40));
            QVERIFY(query.exec(QStringLiteral("SELECT 1")));
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("shapes"));
    }
};

QTEST_MAIN(TestShapeItems)
#include "tst_shapeitems.moc"
