#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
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

    // The tallies the charts read: the expected attendance and voters come
    // from the host's custom counts.
    static void setTallies(int signDue, int signedCount, int voteDue, const QList<int>& keys)
    {
        g_pHost->m_nSignInType = 1;
        g_pHost->m_nSignInSum = signDue;
        g_pSignOpt->signedCount = signedCount;
        g_pHost->m_nVoteType = 2;
        g_pHost->m_nVoteSum = voteDue;
        int voted = 0;
        for (int i = 0; i < 5; ++i) {
            g_pVoteOpt->keyCounts[i] = keys.value(i);
            voted += keys.value(i);
        }
        g_pVoteOpt->votedCount = voted;
    }
    // The drawn height of each bar, its outline included; 0 for none.
    static QList<int> barHeights(CArrangeColumn* column)
    {
        QList<int> heights;
        for (const QRect& r : column->barRects())
            heights.append(r.isEmpty() ? 0 : r.height() + column->borderSize());
        return heights;
    }
    // Pixels of a colour other than grey (bars, slices) in an image.
    static int colouredPixels(const QImage& img)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (qAbs(c.red() - c.green()) > 8 || qAbs(c.green() - c.blue()) > 8)
                    ++n;
            }
        }
        return n;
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
        g_pHost->m_nSignInType = 0;
        g_pHost->m_nSignInSum = 1;
        g_pHost->m_nVoteType = 0;
        g_pHost->m_nVoteSum = 1;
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

    // A bar's height is its figure over the count it is a part of (the
    // expected voters for the vote kinds, the expected attendance for the
    // sign-in kinds), on a 100 high chart with a border of 2.
    void columnHeightsFollowTheDueCount_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<int>("signDue");
        QTest::addColumn<int>("signedCount");
        QTest::addColumn<int>("voteDue");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("heights");
        const QList<int> vote{7, 8, 9};
        QTest::newRow("no votes yet") << vote << 0 << 0 << 9 << QList<int>{} << QList<int>{0, 0, 0};
        QTest::newRow("3/1/1 of 9") << vote << 0 << 0 << 9 << QList<int>{3, 1, 1} << QList<int>{33, 11, 11};
        QTest::newRow("all of 9 agree") << vote << 0 << 0 << 9 << QList<int>{9} << QList<int>{100, 0, 0};
        // A counted figure is never lost in the rounding.
        QTest::newRow("1 of 400") << vote << 0 << 0 << 400 << QList<int>{1} << QList<int>{3, 0, 0};
        // More counted than now expected: the largest figure is the top.
        QTest::newRow("due lowered after the count") << vote << 0 << 0 << 2 << QList<int>{3, 1} << QList<int>{100, 33, 0};
        QTest::newRow("nobody due") << vote << 0 << 0 << 0 << QList<int>{} << QList<int>{0, 0, 0};
        QTest::newRow("sign-in 4 of 10") << QList<int>{1, 2, 3} << 10 << 4 << 0 << QList<int>{}
                                         << QList<int>{100, 40, 60};
        // Figures of different runs on one chart share the larger due count.
        QTest::newRow("signed and agreed") << QList<int>{2, 7} << 20 << 5 << 10 << QList<int>{5}
                                           << QList<int>{25, 25};
    }
    void columnHeightsFollowTheDueCount()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(int, signDue);
        QFETCH(int, signedCount);
        QFETCH(int, voteDue);
        QFETCH(QList<int>, keys);
        CArrangeScene result;
        CArrangeColumn* column = result.addColumn(QPointF(100, 100));
        column->m_barList.clear();
        for (int kind : kinds)
            column->m_barList.append(bar("red", kind));
        setTallies(signDue, signedCount, voteDue, keys);
        g_pResultScene = &result;
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        QTEST(barHeights(column), "heights");

        // Bars stand on the bottom edge and share the width.
        const QList<QRect> rects = column->barRects();
        const int step = 100 / int(kinds.size());
        for (int i = 0; i < rects.size(); ++i) {
            if (rects.at(i).isEmpty())
                continue;
            QCOMPARE(rects.at(i).bottom(), 99);
            QCOMPARE(rects.at(i).left(), 2 + i * step);
        }

        // The figures stay with the chart: on another page it shows what it
        // showed last, on the same scale. In the design modes, where the
        // dynamic texts beside it read 0, it draws none of them, and keeps
        // them for meeting control.
        CArrangeScene other;
        result.removeItem(column);
        other.addItem(column);
        g_pSignOpt->signedCount = 0;
        for (int& c : g_pVoteOpt->keyCounts)
            c = 0;
        QTEST(barHeights(column), "heights");
        g_pUserMgr->m_nCurrentMode = USER_EDIT;
        QCOMPARE(barHeights(column), QList<int>(kinds.size(), 0));
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        QTEST(barHeights(column), "heights");
    }

    // Nothing counted draws no bar in any mode: only the light background
    // (a new chart in scene layout included).
    void zeroColumnsDrawNoBars()
    {
        setTallies(0, 0, 9, {});
        for (UserMode mode : {USER_PROJECT, USER_EDIT, USER_CONSUMER}) {
            g_pUserMgr->m_nCurrentMode = mode;
            CArrangeScene result;
            g_pResultScene = &result;
            CArrangeColumn* column = result.addColumn(QPointF(100, 100));
            column->m_barList = {bar("red", 7), bar("blue", 8), bar("yellow", 9)};
            QCOMPARE(colouredPixels(KelTest::paintItem(column)), 0);

            // One vote brings its colour, and only that one.
            g_pVoteOpt->keyCounts[1] = 3;
            const QImage img = KelTest::paintItem(column);
            if (mode == USER_CONSUMER) {
                QCOMPARE(img.pixelColor(10 + 50, 10 + 90), QColor(Qt::blue));
                QCOMPARE(img.pixelColor(10 + 15, 10 + 90).red(), img.pixelColor(10 + 15, 10 + 90).green());
            } else {
                QCOMPARE(colouredPixels(img), 0);
            }
            g_pVoteOpt->keyCounts[1] = 0;
        }
    }

    void columnWithoutBars()
    {
        CArrangeColumn column;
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

    // A slice's span is its figure over the count it is a part of; what is
    // not counted stays the neutral disc. Sixteenths of a degree, from three
    // o'clock counter-clockwise.
    void pieSpansFollowTheDueCount_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<int>("signDue");
        QTest::addColumn<int>("signedCount");
        QTest::addColumn<int>("voteDue");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<QList<int>>("spans");
        const QList<int> vote{7, 8, 9};
        QTest::newRow("no votes yet") << vote << 0 << 0 << 9 << QList<int>{} << QList<int>{0, 0, 0}
                                      << QList<int>{0, 0, 0};
        // 3, 4 and 5 ninths of the circle: 120, 160 and 200 degrees.
        QTest::newRow("3/1/1 of 9") << vote << 0 << 0 << 9 << QList<int>{3, 1, 1}
                                    << QList<int>{0, 1920, 2560} << QList<int>{1920, 640, 640};
        QTest::newRow("a zero slice") << vote << 0 << 0 << 4 << QList<int>{1, 0, 1}
                                      << QList<int>{0, 1440, 1440} << QList<int>{1440, 0, 1440};
        QTest::newRow("sign-in, nobody due") << QList<int>{2, 3} << 0 << 0 << 0 << QList<int>{}
                                             << QList<int>{0, 0} << QList<int>{0, 0};
        QTest::newRow("sign-in, nobody arrived") << QList<int>{2, 3} << 4 << 0 << 0 << QList<int>{}
                                                 << QList<int>{0, 0} << QList<int>{0, 5760};
        QTest::newRow("sign-in 3 of 4") << QList<int>{2, 3} << 4 << 3 << 0 << QList<int>{}
                                        << QList<int>{0, 4320} << QList<int>{4320, 1440};
        // A due count among the slices adds up to more than it: the slices
        // share the circle by their sum.
        QTest::newRow("due and signed") << QList<int>{1, 2} << 4 << 2 << 0 << QList<int>{}
                                        << QList<int>{0, 3840} << QList<int>{3840, 1920};
        // Seven equal sevenths close the circle exactly.
        QTest::newRow("seven of 7") << QList<int>{15, 16, 17, 18, 19, 2, 2} << 1 << 1 << 7 << QList<int>{1, 1, 1, 1, 1}
                                    << QList<int>{0, 823, 1646, 2469, 3291, 4114, 4937}
                                    << QList<int>{823, 823, 823, 822, 823, 823, 823};
    }
    void pieSpansFollowTheDueCount()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(int, signDue);
        QFETCH(int, signedCount);
        QFETCH(int, voteDue);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, spans);
        CArrangeScene result;
        CArrangePrjPie* pie = result.addPrjPie(QPointF(100, 100));
        pie->m_sliceList.clear();
        for (int kind : kinds)
            pie->m_sliceList.append(slice("red", kind));
        setTallies(signDue, signedCount, voteDue, keys);
        g_pResultScene = &result;

        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        auto check = [&] {
            const QList<CArrangePrjPie::SliceAngles> angles = pie->sliceAngles();
            QList<int> gotStarts, gotSpans;
            for (const CArrangePrjPie::SliceAngles& a : angles) {
                gotStarts.append(a.start);
                gotSpans.append(a.span);
            }
            QCOMPARE(gotStarts, starts);
            QCOMPARE(gotSpans, spans);
        };
        check();

        // The figures stay with the pie: on another page it shows what it
        // showed last, on the same scale. In the design modes, where the
        // dynamic texts beside it read 0, it draws none of them, and keeps
        // them for meeting control.
        CArrangeScene other;
        result.removeItem(pie);
        other.addItem(pie);
        g_pSignOpt->signedCount = 0;
        for (int& c : g_pVoteOpt->keyCounts)
            c = 0;
        check();
        g_pUserMgr->m_nCurrentMode = USER_EDIT;
        for (const CArrangePrjPie::SliceAngles& a : pie->sliceAngles())
            QCOMPARE(a.span, 0);
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        check();
    }

    // The sign-in page after a run, in each mode: its pie shows a share
    // exactly where the dynamic texts beside it show the figures.
    void pieShowsOnlyTheFiguresBesideIt_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("resultPage");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("coloured");
        QTest::newRow("meeting control, the result page") << int(USER_CONSUMER) << true << "Arrived: 3" << true;
        QTest::newRow("meeting control, another page") << int(USER_CONSUMER) << false << "Arrived: 3" << true;
        QTest::newRow("meeting edit") << int(USER_EDIT) << true << "Arrived: 0" << false;
        QTest::newRow("scene layout") << int(USER_PROJECT) << true << "Arrived: 0" << false;
    }

    void pieShowsOnlyTheFiguresBesideIt()
    {
        QFETCH(int, mode);
        QFETCH(bool, resultPage);
        CArrangeScene page;
        CArrangePrjPie* pie = page.addPrjPie(QPointF(100, 100));
        pie->setBorderColor(Qt::black);
        pie->m_sliceList = {slice("green", 2), slice("red", 3)};
        CArrangeDynamicText* arrived = page.addDynamicText(QPointF(300, 100));
        arrived->m_strText = QStringLiteral("Arrived");
        arrived->m_nDynamicType = 2;
        // The run: 3 of 4 signed in, painted live on its result page.
        setTallies(4, 3, 0, {});
        g_pResultScene = &page;
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        KelTest::paintItem(pie);
        arrived->composeLine();
        // The run is over and its figures gone from the tallies.
        setTallies(4, 0, 0, {});
        CArrangeScene other;
        g_pResultScene = resultPage ? &page : &other;
        if (resultPage)
            setTallies(4, 3, 0, {});
        g_pUserMgr->m_nCurrentMode = UserMode(mode);
        QTEST(arrived->composeLine(), "line");
        const QImage img = KelTest::paintItem(pie);
        QTEST(colouredPixels(img) > 0, "coloured");
        g_pResultScene = nullptr;
    }

    // An empty pie is one neutral disc with its outline in every mode (the
    // sign-in pie with nothing counted was half green, half red while the
    // page was edited); a partly counted one leaves the rest neutral.
    void pieRendersCountsOverTheNeutralDisc()
    {
        const QColor neutral(240, 240, 240);
        for (UserMode mode : {USER_PROJECT, USER_EDIT, USER_CONSUMER}) {
            g_pUserMgr->m_nCurrentMode = mode;
            CArrangePrjPie pie;
            pie.setBorderColor(Qt::black);
            pie.m_sliceList = {slice("green", 2), slice("red", 3)};
            QImage img = KelTest::paintItem(&pie);
            for (double degrees : {30.0, 90.0, 150.0, 210.0, 270.0, 330.0})
                QCOMPARE(colourAt(img, degrees), neutral);
            QCOMPARE(img.pixelColor(60, 12), QColor(Qt::black));

            pie.m_sliceList.clear();
            img = KelTest::paintItem(&pie);
            QCOMPARE(img.pixelColor(60, 60), neutral);
        }

        // 3/1/1 of 9 live: agree to 120 degrees, abstain to 160, disagree to
        // 200, the not voted rest neutral.
        CArrangeScene result;
        CArrangePrjPie* pie = result.addPrjPie(QPointF(100, 100));
        pie->m_sliceList = {slice("green", 7), slice("orange", 8), slice("red", 9)};
        setTallies(0, 0, 9, {3, 1, 1});
        g_pResultScene = &result;
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        const QImage img = KelTest::paintItem(pie);
        QCOMPARE(colourAt(img, 60), QColor::fromString("green"));
        QCOMPARE(colourAt(img, 140), QColor::fromString("orange"));
        QCOMPARE(colourAt(img, 180), QColor(Qt::red));
        QCOMPARE(colourAt(img, 280), neutral);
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
