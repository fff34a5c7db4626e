#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeScene.h"
#include "scene/CFindData.h"
#include "support/ItemTestHelpers.h"
#include "support/KelTestSupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

#include <memory>

// Column and pie charts: defaults, geometry by work mode, live figures,
// copies and rows.
class TestChartItems : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QSqlDatabase m_db;

    static CColumnBarData bar(const char* name, int type, int value = 0)
    {
        CColumnBarData b;
        b.m_color = QColor::fromString(QLatin1String(name));
        b.m_strColorName = QLatin1String(name);
        b.m_nType = type;
        b.m_nValue = value;
        return b;
    }
    static CPieSliceData slice(const char* name, int type, int value = 0)
    {
        CPieSliceData s;
        s.m_color = QColor::fromString(QLatin1String(name));
        s.m_strColorName = QLatin1String(name);
        s.m_nType = type;
        s.m_nValue = value;
        return s;
    }
    // The colour painted at an angle (degrees, counter-clockwise from three
    // o'clock) halfway out on a 100 x 100 item painted with margin 10.
    static QColor colourAt(const QImage& img, double degrees)
    {
        const double r = 25;
        const int x = 10 + 50 + qRound(r * qCos(qDegreesToRadians(degrees)));
        const int y = 10 + 50 - qRound(r * qSin(qDegreesToRadians(degrees)));
        return img.pixelColor(x, y);
    }

private Q_SLOTS:
    void initTestCase()
    {
        KelTest::initGlobals(m_dir);
        g_nLanguage = 1;
        CFindData::initTypeNames();
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("charts"));
        m_db.setDatabaseName(m_dir.filePath(QStringLiteral("charts.db")));
        QVERIFY(m_db.open());
    }
    void cleanup()
    {
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        g_pResultScene = nullptr;
        g_pSignOpt->signedCount = 0;
        g_pVoteOpt->votedCount = 0;
        for (int& c : g_pVoteOpt->keyCounts)
            c = 0;
    }
    void cleanupTestCase()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("charts"));
    }

    void newColumnChart()
    {
        // Kind, size, properties and flags: tst_itemdefaults.
        CArrangeColumn column;
        QCOMPARE(column.m_nMaxNum, 50);
        QCOMPARE(column.m_barList.size(), 3);
        const QStringList names = {"red", "blue", "yellow"};
        for (int i = 0; i < 3; ++i) {
            const CColumnBarData& b = column.m_barList.at(i);
            QCOMPARE(b.m_strColorName, names.at(i));
            QCOMPARE(b.m_color, QColor::fromString(names.at(i)));
            QCOMPARE(b.m_nType, 0);
            QCOMPARE(b.m_strTypeName, QStringLiteral("Total Attendance"));
            QCOMPARE(b.m_nValue, 0);
        }
    }

    void columnBarsInDesignModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("scene layout") << int(USER_PROJECT);
        QTest::newRow("meeting edit") << int(USER_EDIT);
    }
    void columnBarsInDesignModes()
    {
        QFETCH(int, mode);
        g_pUserMgr->m_nCurrentMode = UserMode(mode);
        CArrangeColumn column;
        // Full height whatever the stored values; a third of the width less
        // the border each.
        QCOMPARE(column.barRects(),
                 (QList<QRect>{QRect(2, 2, 31, 98), QRect(35, 2, 31, 98), QRect(68, 2, 31, 98)}));

        const QImage img = KelTest::paintItem(&column);
        QCOMPARE(img.pixelColor(10 + 15, 10 + 50), QColor(Qt::red));
        QCOMPARE(img.pixelColor(10 + 50, 10 + 50), QColor(Qt::blue));
        QCOMPARE(img.pixelColor(10 + 85, 10 + 50), QColor(Qt::yellow));
    }

    void columnLiveFigures()
    {
        CArrangeScene result;
        CArrangeScene other;
        CArrangeColumn* column = result.addColumn(QPointF(100, 100));
        column->m_barList = {bar("red", 2), bar("blue", 7)};
        g_pResultScene = &result;
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        g_pSignOpt->signedCount = 80;
        g_pVoteOpt->keyCounts[0] = 25;

        // 80 is above the maximum of 50: full height, but the stored value
        // keeps the figure. 25 is half height.
        QList<QRect> rects = column->barRects();
        QCOMPARE(rects.at(0), QRect(2, 2, 48, 98));
        QCOMPARE(rects.at(1), QRect(52, 52, 48, 48));
        QCOMPARE(column->m_barList.at(0).m_nValue, 80);
        QCOMPARE(column->m_barList.at(1).m_nValue, 25);

        // On another page the chart keeps what it showed last.
        result.removeItem(column);
        other.addItem(column);
        g_pSignOpt->signedCount = 0;
        g_pVoteOpt->keyCounts[0] = 0;
        rects = column->barRects();
        QCOMPARE(rects.at(0), QRect(2, 2, 48, 98));
        QCOMPARE(column->m_barList.at(0).m_nValue, 80);
    }

    void columnWithoutScaleOrBars()
    {
        CArrangeColumn column;
        column.m_nMaxNum = 0;
        for (UserMode mode : {USER_PROJECT, USER_CONSUMER}) {
            g_pUserMgr->m_nCurrentMode = mode;
            for (const QRect& r : column.barRects())
                QVERIFY(r.isEmpty());
            const QImage img = KelTest::paintItem(&column);
            // Only the translucent background: no bar colour anywhere.
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    QVERIFY(c.red() == c.green() && c.green() == c.blue());
                }
            }
        }

        column.m_nMaxNum = 50;
        column.m_barList.clear();
        QVERIFY(column.barRects().isEmpty());
        const QImage img = KelTest::paintItem(&column);
        const QColor middle = img.pixelColor(60, 60);
        QVERIFY(middle.red() == middle.green() && middle.red() < 255);
    }

    void newPieChart()
    {
        // Kind, size, properties and flags: tst_itemdefaults.
        CArrangePrjPie pie;
        const QStringList names = {"red", "blue", "green", "orange", "yellow"};
        QCOMPARE(pie.m_sliceList.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(pie.m_sliceList.at(i).m_strColorName, names.at(i));
            QCOMPARE(pie.m_sliceList.at(i).m_color, QColor::fromString(names.at(i)));
            QCOMPARE(pie.m_sliceList.at(i).m_nType, 0);
            QCOMPARE(pie.m_sliceList.at(i).m_strTypeName, QStringLiteral("Total Attendance"));
        }
    }

    void pieEqualSlicesInDesignModes()
    {
        CArrangePrjPie pie;
        const QList<CArrangePrjPie::SliceAngles> five = pie.sliceAngles();
        QCOMPARE(five.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(five.at(i).start, i * 72 * 16);
            QCOMPARE(five.at(i).span, 72 * 16);
        }
        const QImage img = KelTest::paintItem(&pie);
        QCOMPARE(colourAt(img, 36), QColor(Qt::red));
        QCOMPARE(colourAt(img, 108), QColor(Qt::blue));
        QCOMPARE(colourAt(img, 180), QColor::fromString("green"));
        QCOMPARE(colourAt(img, 324), QColor(Qt::yellow));

        pie.m_sliceList.append({slice("black", 0), slice("white", 0)});
        const QList<CArrangePrjPie::SliceAngles> seven = pie.sliceAngles();
        QCOMPARE(seven.last().start, 6 * 51 * 16);
        QCOMPARE(seven.last().span, 51 * 16);
    }

    void pieLiveShares_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<QList<int>>("spans");
        QTest::newRow("3 and 1") << QList<int>{3, 1} << QList<int>{0, 270 * 16} << QList<int>{270 * 16, 90 * 16};
        QTest::newRow("a zero slice") << QList<int>{1, 0, 1} << QList<int>{0, 180 * 16, 180 * 16}
                                      << QList<int>{180 * 16, 0, 180 * 16};
        // Seven equal shares: starts are whole degrees, spans are not.
        QTest::newRow("seven equal") << QList<int>{1, 1, 1, 1, 1, 1, 1}
                                     << QList<int>{0, 51 * 16, 102 * 16, 153 * 16, 204 * 16, 255 * 16, 306 * 16}
                                     << QList<int>{822, 822, 822, 822, 822, 822, 822};
    }
    void pieLiveShares()
    {
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, spans);
        CArrangeScene result;
        CArrangePrjPie* pie = result.addPrjPie(QPointF(100, 100));
        pie->m_sliceList.clear();
        // Rating grades read the key counters 1..5; kind 5 the voted count,
        // kind 2 the signed-in count.
        const int kinds[7] = {15, 16, 17, 18, 19, 5, 2};
        for (int i = 0; i < counts.size(); ++i)
            pie->m_sliceList.append(slice("red", kinds[i]));
        for (int i = 0; i < counts.size() && i < 5; ++i)
            g_pVoteOpt->keyCounts[i] = counts.at(i);
        if (counts.size() > 5)
            g_pVoteOpt->votedCount = counts.at(5);
        if (counts.size() > 6)
            g_pSignOpt->signedCount = counts.at(6);
        g_pResultScene = &result;
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;

        const QList<CArrangePrjPie::SliceAngles> angles = pie->sliceAngles();
        QCOMPARE(angles.size(), counts.size());
        for (int i = 0; i < angles.size(); ++i) {
            QCOMPARE(angles.at(i).start, starts.at(i));
            QCOMPARE(angles.at(i).span, spans.at(i));
            QCOMPARE(pie->m_sliceList.at(i).m_nValue, counts.at(i));
        }
    }

    void pieWithNothingToShare()
    {
        CArrangePrjPie pie;
        pie.setBorderColor(Qt::black);
        // Meeting control, every figure 0: a light grey disc with its outline.
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        QVERIFY(pie.sliceAngles().isEmpty());
        QImage img = KelTest::paintItem(&pie);
        QCOMPARE(img.pixelColor(60, 60), QColor(240, 240, 240));
        QCOMPARE(img.pixelColor(60, 12), QColor(Qt::black));

        // No slices at all, in every mode: no division, at most the outline.
        pie.m_sliceList.clear();
        for (UserMode mode : {USER_PROJECT, USER_EDIT}) {
            g_pUserMgr->m_nCurrentMode = mode;
            QVERIFY(pie.sliceAngles().isEmpty());
            img = KelTest::paintItem(&pie);
            QCOMPARE(img.pixelColor(60, 60), QColor(Qt::white));
            QCOMPARE(img.pixelColor(60, 12), QColor(Qt::black));
        }
    }

    void copiesKeepFiguresAndLiveRegistration()
    {
        CArrangeScene scene;
        CArrangeColumn* column = scene.addColumn(QPointF(300, 300));
        CArrangePrjPie* pie = scene.addPrjPie(QPointF(500, 300));
        QCOMPARE(column->pos(), QPointF(250, 250));
        QCOMPARE(pie->pos(), QPointF(450, 250));
        QCOMPARE(scene.liveItems(), (QList<CArrangeItem*>{column, pie}));

        column->m_nMaxNum = 400;
        column->m_barList = {bar("green", 5, 33)};
        column->setBorderSize(4);
        pie->m_sliceList = {slice("red", 7, 3), slice("blue", 9, 1)};
        pie->setBorderColor(Qt::black);

        std::unique_ptr<CArrangeItem> columnClone(column->clone());
        auto* c = dynamic_cast<CArrangeColumn*>(columnClone.get());
        QVERIFY(c);
        QVERIFY(c->m_nItemId != column->m_nItemId);
        QCOMPARE(c->m_nMaxNum, 400);
        QCOMPARE(c->m_barList, column->m_barList);
        QCOMPARE(c->borderSize(), 4);
        QVERIFY(!c->scene());

        std::unique_ptr<CArrangeItem> pieClone(pie->clone());
        auto* p = dynamic_cast<CArrangePrjPie*>(pieClone.get());
        QVERIFY(p);
        QCOMPARE(p->m_sliceList, pie->m_sliceList);
        QCOMPARE(p->borderColor(), QColor(Qt::black));
        QCOMPARE(scene.liveItems().size(), 2); // clones are not live

        CArrangeItem* columnDup = column->duplicate();
        CArrangeItem* pieDup = pie->duplicate();
        QCOMPARE(columnDup->scene(), static_cast<QGraphicsScene*>(&scene));
        QCOMPARE(pieDup->scene(), static_cast<QGraphicsScene*>(&scene));
        QCOMPARE(scene.liveItems(), (QList<CArrangeItem*>{column, pie, columnDup, pieDup}));
    }

    // The rows of charts and their bars and slices: tst_itemrows.

    void oddChartsPaintWithoutHarm_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("parts");
        QTest::newRow("zero size") << 0.0 << 0.0 << 2 << 50 << 3;
        QTest::newRow("border wider than the chart") << 10.0 << 10.0 << 40 << 50 << 3;
        QTest::newRow("no border") << 100.0 << 100.0 << 0 << 50 << 3;
        QTest::newRow("negative maximum") << 100.0 << 100.0 << 2 << -5 << 3;
        QTest::newRow("more parts than degrees") << 100.0 << 100.0 << 2 << 50 << 400;
        QTest::newRow("none") << 100.0 << 100.0 << 2 << 50 << 0;
    }
    void oddChartsPaintWithoutHarm()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(int, border);
        QFETCH(int, maximum);
        QFETCH(int, parts);
        CArrangeScene scene;
        CArrangeColumn* column = scene.addColumn(QPointF(100, 100));
        CArrangePrjPie* pie = scene.addPrjPie(QPointF(300, 100));
        column->setWidth(w);
        column->setHeight(h);
        column->setBorderSize(border);
        column->m_nMaxNum = maximum;
        column->m_barList.clear();
        pie->setWidth(w);
        pie->setHeight(h);
        pie->setBorderSize(border);
        pie->m_sliceList.clear();
        for (int i = 0; i < parts; ++i) {
            column->m_barList.append(bar("red", i % 20, i));
            pie->m_sliceList.append(slice("blue", i % 20, i));
        }
        column->setSelected(true);
        pie->setSelected(true);
        g_pResultScene = &scene;
        g_pVoteOpt->keyCounts[2] = 9;
        for (UserMode mode : {USER_PROJECT, USER_EDIT, USER_CONSUMER}) {
            g_pUserMgr->m_nCurrentMode = mode;
            const QImage image = KelTest::renderScene(&scene, 2.0);
            // Each chart of some size draws inside its own area, at least its frame.
            if (w >= 1 && h >= 1) {
                QVERIFY(KelTest::inkInSceneRect(&scene, image, 2.0, column->sceneBoundingRect()) > 0);
                QVERIFY(KelTest::inkInSceneRect(&scene, image, 2.0, pie->sceneBoundingRect()) > 0);
            }
            for (const QRect& r : column->barRects()) {
                if (!r.isEmpty())
                    QVERIFY(r.bottom() <= qMax(h, 1.0) + border);
            }
        }
    }
};

QTEST_MAIN(TestChartItems)
#include "tst_chartitems.moc"
