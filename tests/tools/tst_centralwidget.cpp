/*
 * Checks how the central area zooms a page to its drawing, to a percentage and back, which of
 * these leave an undo step, and which tab widget supplies the current view. One desk serves the
 * whole run, and a new page before each test gives it an empty scene and its own history. The
 * expected figures rest on an 800 x 600 view and on zoom levels where 150 is scale 1 and 50 levels
 * double the scale.
 */
#include "support/SceneTestSupport.h"
#include "support/ToolDesk.h"
#include "support/ViewEvents.h"

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/SceneGlobals.h"
#include "tools/CCentralWidget.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace KelTest;

class TestCentralWidget : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<ToolDesk> m_win;

    CArrangeScene* scene() const { return m_win->scene(); }
    CArrangeView* view() const { return m_win->view(); }
    CCentralWidget* central() const { return m_win->centralArea(); }

    CArrangeItem* addBox(const QRectF& r)
    {
        // The scene owns the item once it is added. Size and position together make it cover r in
        // scene coordinates.
        auto* item = new CArrangeItem;
        item->setWidth(r.width());
        item->setHeight(r.height());
        scene()->addItem(item);
        item->setPos(r.topLeft());
        return item;
    }

    QStringList undoTexts() const
    {
        QStringList texts;
        scene()->m_history.undoTexts(texts);
        return texts;
    }

    // Goes through a whole viewport pixel, so comparisons of this point need a small tolerance.
    QPointF shownCentre() const { return view()->mapToScene(view()->viewport()->rect().center()); }

private Q_SLOTS:
    void initTestCase() { m_win = std::make_unique<ToolDesk>(m_dir); }
    void cleanupTestCase() { m_win.reset(); }

    void init()
    {
        resetToolDesk();
        // The pages of earlier tests stay in the tabs; the new one becomes current, and view() and
        // scene() follow it.
        m_win->addPage(QStringLiteral("page"));
        QCOMPARE(view()->size(), QSize(800, 600));
    }

    void fits_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<QRectF>>("boxes");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPointF>("centre");
        const QList<QRectF> one = {QRectF(10, 20, 100, 50)};
        // Width gives 800 / 100 = 8, three doublings, so 150 + 3 * 50 = 300. Height gives 600 / 50
        // = 12, or 3.58 doublings, so 329. Fitting both takes the smaller, 300. The centre is (10
        // + 50, 20 + 25).
        QTest::newRow("all, one box") << "all" << one << 300 << QPointF(60, 45);
        QTest::newRow("width, one box") << "width" << one << 300 << QPointF(60, 45);
        QTest::newRow("height, one box") << "height" << one << 329 << QPointF(60, 45);
        // Wider than the view: the zoom goes below the wheel's range.
        QTest::newRow("width, wide drawing") << "width"
                                             << QList<QRectF>{{0, 0, 100, 40}, {3100, 500, 100, 40}} << 50
                                             << QPointF(1600, 270);
        // The fit alone would ask for a scale of 600 / 2 = 300, about level 561; the level stops
        // at 400, which is scale 32.
        QTest::newRow("all, tiny drawing") << "all" << QList<QRectF>{{500, 500, 2, 2}} << 400 << QPointF(501, 501);
        // An item without extent gives nothing to divide by and ends at the same upper limit,
        // still centred on its place.
        QTest::newRow("all, no width") << "all" << QList<QRectF>{{500, 500, 0, 0}} << 400 << QPointF(500, 500);
        // The right edge comes from the item with the largest x, not from the
        // item reaching furthest right; the vertical centre from the first
        // and last of the x order.
        QTest::newRow("width, wide item left of last") << "width"
                                                       << QList<QRectF>{{0, 0, 1000, 10}, {100, 300, 100, 100}}
                                                       << 250 << QPointF(100, 200);
    }

    void fits()
    {
        QFETCH(QString, command);
        QFETCH(QList<QRectF>, boxes);
        QFETCH(int, zoom);
        QFETCH(QPointF, centre);
        for (const QRectF& r : boxes)
            addBox(r);
        // Moves the view away from the boxes, so that the undo below has a different centre to
        // bring back.
        view()->centerOn(2000, 2000);
        const QPointF before = shownCentre();

        if (command == "all")
            central()->sl_Zooming();
        else if (command == "width")
            central()->sl_EqualWidth();
        else
            central()->sl_EqualHeight();

        QCOMPARE(view()->m_nZoom, zoom);
        QCOMPARE(view()->transform().m11(), CArrangeView::zoomToScale(zoom));
        // The centre asked for is compared, not the one shown, because near the scene's edges the
        // view cannot scroll far enough to centre on it.
        QCOMPARE(central()->m_newZoom.value(view()).x, centre.x());
        QCOMPARE(central()->m_newZoom.value(view()).y, centre.y());
        QCOMPARE(undoTexts(), QStringList{"Set Scene Zoom"});

        scene()->m_history.undo();
        QCOMPARE(view()->m_nZoom, 150);
        // Scrolling works in whole pixels, so the old centre comes back only to within a few
        // units.
        QVERIFY((shownCentre() - before).manhattanLength() <= 3);
        scene()->m_history.redo();
        QCOMPARE(view()->m_nZoom, zoom);
    }

    void fitOnEmptySceneDoesNothing()
    {
        central()->sl_Zooming();
        central()->sl_EqualHeight();
        central()->sl_PercentZoom(200);
        QCOMPARE(view()->m_nZoom, 150);
        QVERIFY(undoTexts().isEmpty());
    }

    void percentZoom_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("zoom");
        // Level = 150 + 50 * log2(percent / 100), as a whole number: 50% is one halving, so 100;
        // 150% is 0.585 doublings, so 179.
        const int percents[] = {50, 100, 150, 200, 250, 300, 350, 400};
        const int zooms[] = {100, 150, 179, 200, 216, 229, 240, 250};
        for (int i = 0; i < 8; ++i)
            QTest::addRow("%d%%", percents[i]) << percents[i] << zooms[i];
    }

    void percentZoom()
    {
        QFETCH(int, percent);
        QFETCH(int, zoom);
        // Far enough from the scene's edges that the view can centre on it.
        addBox({2400, 2400, 200, 100});
        central()->sl_PercentZoom(percent);
        QCOMPARE(view()->m_nZoom, zoom);
        // Drawn at the very percentage, though the level is a whole number.
        QCOMPARE(view()->transform().m11(), percent / 100.0);
        // The box runs from 2400 to 2600 across and from 2400 to 2500 down, so its middle is
        // (2500, 2450).
        QVERIFY((view()->mapFromScene(QPointF(2500, 2450)) - view()->viewport()->rect().center()).manhattanLength() <= 4);
        QVERIFY(undoTexts().isEmpty());
    }

    void unusableZoomIsIgnored_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -50;
    }

    void unusableZoomIsIgnored()
    {
        QFETCH(int, percent);
        addBox({100, 100, 200, 100});
        // Starts away from the default 150, so an ignored call can be told from one that resets
        // the zoom.
        view()->m_nZoom = 200;
        view()->applyZoom();
        central()->sl_PercentZoom(percent);
        QCOMPARE(view()->m_nZoom, 200);
        QCOMPARE(view()->transform().m11(), 2.0);
    }

    // A drawing whose extent overflows a double (an item stored at an
    // absurd place) gives a scale of 0: the view keeps its zoom.
    void fitOfAnOverflowingExtentIsIgnored()
    {
        // The span is 2e308, beyond the largest double of about 1.8e308, so it becomes infinite
        // and 800 divided by it is 0. This pair spoils the width, the next one the height.
        addBox({-1e308, 500, 10, 10});
        addBox({1e308, 500, 10, 10});
        addBox({500, -1e308, 10, 10});
        addBox({500, 1e308, 10, 10});
        central()->sl_EqualWidth();
        central()->sl_EqualHeight();
        central()->sl_Zooming();
        QCOMPARE(view()->m_nZoom, 150);
        QCOMPARE(view()->transform().m11(), 1.0);
        QVERIFY(undoTexts().isEmpty());
    }

    void restoreGoesTo100PercentWithoutStep()
    {
        addBox({100, 100, 200, 100});
        central()->sl_Zooming();
        // The fit went to 250 (800 / 200 = 4, two doublings), so going back to 150 is a real
        // change, yet the history holds only the fit's step.
        central()->sl_Restore();
        QCOMPARE(view()->m_nZoom, 150);
        QCOMPARE(undoTexts(), QStringList{"Set Scene Zoom"});
    }

    void eachPageUndoesItsOwnZoom()
    {
        addBox({10, 20, 100, 50});
        CArrangeView* first = view();
        central()->sl_Zooming();
        CArrangeView* second = m_win->addPage("second");
        // 800 / 1600 is one halving, so this page goes to 100 while the first stays at 300.
        addBox({0, 0, 1600, 300});
        central()->sl_Zooming();
        QCOMPARE(second->m_nZoom, 100);
        second->arrangeScene()->m_history.undo();
        QCOMPARE(second->m_nZoom, 150);
        QCOMPARE(first->m_nZoom, 300);
    }

    void currentViewFollowsTheVisibleTabWidget()
    {
        CTaskTab* meeting = central()->m_pMeetingTab;
        CArrangeView* page = meeting->addScene("meeting page");
        QCOMPARE(central()->currentView(), central()->m_pSceneTab->currentView());
        QCOMPARE(central()->currentTabWidget(), central()->m_pSceneTab);
        // The meeting tabs already had a page while hidden, and the scene tabs still supplied the
        // view; only the change of visibility switches it.
        meeting->show();
        central()->m_pSceneTab->hide();
        QCOMPARE(central()->currentView(), page);
        QVERIFY(central()->allScenes().first() == page->arrangeScene());
        // The meeting page comes first and is counted along with the pages of the hidden scene
        // tabs.
        QCOMPARE(central()->allScenes().size(), 1 + central()->m_pSceneTab->count());
        // The desk is shared, so the scene tabs must be visible again and the meeting page gone
        // before another test runs.
        meeting->hide();
        central()->m_pSceneTab->show();
        central()->closeMeetingTabs();
        QCOMPARE(meeting->count(), 0);
    }
};

QTEST_MAIN(TestCentralWidget)
#include "tst_centralwidget.moc"
