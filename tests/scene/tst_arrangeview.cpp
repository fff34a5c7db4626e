/*
 * Drives an arrange view the way an operator does, with wheel and key events, and checks what
 * comes of it in the view, its scene, the current tool and the undo history. Before each test a
 * fresh main window with one page is built and made the global one, and the work mode and tool are
 * set back to a known start. The tests then change the global mode or tool, send events and
 * compare state at once, since the events are delivered synchronously. Only the repaint test has
 * to wait for the event loop. Some tests build a second view of their own, outside the window.
 */
#include "support/KelTestSupport.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/CArrangeHostItem.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CAction_Move.h"
#include "scene/CTaskTab.h"
#include "tools/CTool.h"
#include "tools/CToolMgr.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Counts its own paint calls and otherwise paints as its base does, so a test can tell whether a
// repaint reached this one item.
class CountingItem : public CArrangeItem
{
public:
    CountingItem()
    {
        // The item needs an area of its own to be painted at all. At 40 by 40 the items of the
        // repaint test stay apart: one at x 250 ends at 290, the next starts at 400.
        setWidth(40);
        setHeight(40);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++paints;
        CArrangeItem::paint(painter, option, widget);
    }
    int paints = 0;
};

// Sends `times` wheel steps to the viewport, which is where a scroll area receives its wheel
// events. `delta` is the vertical angle: above zero zooms in, below zero zooms out. sendEvent
// returns after the event is handled, so the caller can check the zoom straight away.
void wheel(CArrangeView* view, int delta, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        QWheelEvent ev(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &ev);
    }
}

}

class TestArrangeView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, ahead of the first init(), which uses g_pUserMgr and g_pToolMgr right away and so
    // relies on the globals being set up here.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        applyStartupPresets();
    }

    // Runs before each test function and each data row, so no zoom, selection or history carries
    // over from one to the next.
    void init()
    {
        m_window = new MainWindow;
        // Commands such as CAction_Move look up the current scene through this global when they
        // record themselves, so it must be set before a test creates one.
        g_pMainWindow = m_window;
        m_view = m_window->sceneTabWidget()->addScene(QStringLiteral("page"));
        m_scene = m_view->arrangeScene();
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        g_pToolMgr->setTool(TOOL_SELECT);
    }

    // Also runs after a failed check has left a test early, so the mode and tool, which outlive
    // the window, are put back in that case too.
    void cleanup()
    {
        // Cleared before the delete, so that nothing running during the window's destruction can
        // reach it through the global.
        g_pMainWindow = nullptr;
        delete m_window;
        m_window = nullptr;
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        g_pToolMgr->setTool(TOOL_SELECT);
    }

    void newView()
    {
        QCOMPARE(m_view->m_nZoom, 150);
        QCOMPARE(m_view->scaleFactor(), 1.0);
        QVERIFY(!m_view->m_bShowSeatId);
        QVERIFY(m_view->m_strBackgroundPicture.isEmpty());
        QCOMPARE(m_view->m_centerPoint, QPointF(0, 0));
        QCOMPARE(m_scene->sceneRect(), QRectF(0, 0, 5000, 5000));
        QCOMPARE(m_scene->m_pView, m_view);
        // The view is the scene's QObject parent and so frees it; a test that makes its own view
        // need not delete the scene.
        QCOMPARE(m_scene->parent(), m_view);
        QCOMPARE(m_view->dragMode(), QGraphicsView::RubberBandDrag);
        QCOMPARE(m_view->transformationAnchor(), QGraphicsView::AnchorUnderMouse);
    }

    // The scale doubles with every 50 steps of zoom, with 150 as scale 1: 100 gives 2^(-50/50) =
    // 0.5 and 300 gives 2^(150/50) = 8.
    void zoomScale_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("scale");
        QTest::newRow("100") << 100 << 0.5;
        QTest::newRow("150") << 150 << 1.0;
        QTest::newRow("200") << 200 << 2.0;
        QTest::newRow("250") << 250 << 4.0;
        QTest::newRow("300") << 300 << 8.0;
        // The formula itself has no limits: 350 gives 2^(200/50) = 16. The range of 100 to 300 is
        // kept by the wheel handling alone.
        QTest::newRow("outside the wheel range") << 350 << 16.0;
    }
    void zoomScale()
    {
        QFETCH(int, zoom);
        QFETCH(double, scale);
        // Setting the field changes scaleFactor() at once, but the view's transform follows only
        // when applyZoom() is called.
        m_view->m_nZoom = zoom;
        QCOMPARE(m_view->scaleFactor(), scale);
        m_view->applyZoom();
        QCOMPARE(m_view->transform(), QTransform::fromScale(scale, scale));
    }

    void wheelZoomsWithinLimits()
    {
        wheel(m_view, 120, 10);
        // One wheel step is worth 6, so ten steps take 150 to 210, and the scale becomes 2^(60/50)
        // = 2^1.2.
        QCOMPARE(m_view->m_nZoom, 210);
        QVERIFY(qFuzzyCompare(m_view->transform().m11(), qPow(2.0, 1.2)));
        wheel(m_view, 120, 30);
        // Thirty more steps would reach 390, but the zoom stops at 300. On the way back, sixty
        // steps from 300 would give -60 and stop at 100.
        QCOMPARE(m_view->m_nZoom, 300);
        QCOMPARE(m_view->transform().m11(), 8.0);
        wheel(m_view, -120, 60);
        QCOMPARE(m_view->m_nZoom, 100);
        QCOMPARE(m_view->transform().m11(), 0.5);
        // A zero delta counts as a step out.
        m_view->m_nZoom = 150;
        wheel(m_view, 0);
        QCOMPARE(m_view->m_nZoom, 144);
    }

    void wheelIsTheNumberingToolsOwn()
    {
        g_pToolMgr->setTool(TOOL_CUSOR);
        const int scroll = m_view->verticalScrollBar()->value();
        wheel(m_view, 120, 3);
        wheel(m_view, -120, 3);
        QCOMPARE(m_view->m_nZoom, 150);
        QCOMPARE(m_view->verticalScrollBar()->value(), scroll);
    }

    // Only the tool manager is called here; the view that is already open has to follow the change
    // by itself. Leaving the hand tool for another brings the rubber band back.
    void handToolDragsTheView()
    {
        g_pToolMgr->setTool(TOOL_HAND);
        QCOMPARE(m_view->dragMode(), QGraphicsView::ScrollHandDrag);
        g_pToolMgr->setTool(TOOL_SEAT);
        QCOMPARE(m_view->dragMode(), QGraphicsView::RubberBandDrag);
    }

    // Each work mode has its own pointer tool, and the second Escape must pick the one that
    // belongs to the mode.
    void escapeAlternatesHandAndPointer_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("selectTool");
        QTest::newRow("scene layout") << int(USER_PROJECT) << int(TOOL_SELECT);
        QTest::newRow("meeting control") << int(USER_CONSUMER) << int(TOOL_CONSELECT);
        QTest::newRow("meeting edit") << int(USER_EDIT) << int(TOOL_EDITSELECT);
    }
    // The first Escape after the start gives the hand tool, the second the
    // pointer of the work mode, alternating across all views, whatever the
    // tool and the modifiers.
    void escapeAlternatesHandAndPointer()
    {
        QFETCH(int, mode);
        QFETCH(int, selectTool);
        g_pUserMgr->m_nCurrentMode = UserMode(mode);
        // The count is global and keeps growing across tests, so it is zeroed to make the next
        // press the first one. An even count before the press gives the hand, an odd one the
        // pointer.
        g_nEscapeCount = 0;
        g_pToolMgr->setTool(TOOL_BACKGROUND);
        // Created after the background tool is set, so that the spy sees the four key presses and
        // not that call.
        QSignalSpy spy(g_pToolMgr, &CToolMgr::si_setTool);
        QTest::keyClick(m_view, Qt::Key_Escape);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_HAND));
        QCOMPARE(m_view->dragMode(), QGraphicsView::ScrollHandDrag);
        QTest::keyClick(m_view, Qt::Key_Escape, Qt::ShiftModifier);
        QCOMPARE(g_pToolMgr->currentIndex(), selectTool);
        // The count is shared by every view.
        CArrangeView other;
        QTest::keyClick(&other, Qt::Key_Escape);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_HAND));
        QTest::keyClick(&other, Qt::Key_Escape);
        QCOMPARE(g_pToolMgr->currentIndex(), selectTool);
        QCOMPARE(g_nEscapeCount, 4);
        // Each press sets a tool, so the tool bar follows.
        QCOMPARE(spy.count(), 4);
    }

    void deleteInMeetingControlDoesNothing()
    {
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        CArrangeSeat* seat = m_scene->addSeat(QPointF(50, 50));
        m_scene->setSeatId(7, seat);
        seat->setSelected(true);
        QTest::keyClick(m_view, Qt::Key_Delete);
        QCOMPARE(seat->scene(), m_scene);
        QCOMPARE(m_scene->seatById(7), seat);
        // Zero also shows that adding a seat and giving it an id record no step of their own,
        // which the counts in the deletion tests below rely on.
        QCOMPARE(m_scene->m_history.count(), 0);
    }

    // Delete records a step even when nothing is selected, so the undo list grows by one entry
    // that has no item to bring back.
    void deleteNothingRecordsAnEmptyDeletion()
    {
        QTest::keyClick(m_view, Qt::Key_Delete);
        QCOMPARE(m_scene->m_history.count(), 1);
        QStringList texts;
        m_scene->m_history.undoTexts(texts);
        QCOMPARE(texts, QStringList({"Delete CarrangeItem"}));
    }

    void deleteAndUndoKeepSeatIds()
    {
        CArrangeSeat* a = m_scene->addSeat(QPointF(50, 50));
        CArrangeSeat* b = m_scene->addSeat(QPointF(150, 50));
        CArrangeRect* host = m_scene->addRect(QPointF(250, 50));
        m_scene->setSeatId(7, a);
        m_scene->setSeatId(9, b);
        for (QGraphicsItem* i : QList<QGraphicsItem*>{a, b, host})
            i->setSelected(true);
        // A copied item that is then deleted must leave the copy list, or the list would go on
        // pointing at an item that is no longer on the scene.
        g_pToolMgr->m_copiedItems = {a};

        QTest::keyClick(m_view, Qt::Key_Delete);
        QCOMPARE(m_scene->seatById(7), nullptr);
        QCOMPARE(m_scene->seatById(9), nullptr);
        // A deleted seat holds no id while it is off the scene.
        QCOMPARE(a->m_nSeatId, 0);
        QCOMPARE(b->m_nSeatId, 0);
        QCOMPARE(a->scene(), nullptr);
        QCOMPARE(host->scene(), nullptr);
        QVERIFY(m_scene->selectedItems().isEmpty());
        QVERIFY(g_pToolMgr->m_copiedItems.isEmpty());
        // Three items go in one step, so a single undo brings all of them back.
        QCOMPARE(m_scene->m_history.count(), 1);
        QStringList texts;
        m_scene->m_history.undoTexts(texts);
        QCOMPARE(texts, QStringList{"Delete CarrangeItem"});

        QTest::keyClick(m_view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(a->scene(), m_scene);
        QCOMPARE(host->scene(), m_scene);
        // Undo has to restore both sides of the id: the scene's lookup from 7 to the seat, and the
        // number held by the seat itself.
        QCOMPARE(m_scene->seatById(7), a);
        QCOMPARE(m_scene->seatById(9), b);
        QCOMPARE(a->m_nSeatId, 7);
        QCOMPARE(b->m_nSeatId, 9);

        QTest::keyClick(m_view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(a->scene(), nullptr);
        QCOMPARE(b->scene(), nullptr);
        QCOMPARE(m_scene->seatById(7), nullptr);
        QCOMPARE(b->m_nSeatId, 0);
        // Undo once more so the scene owns the items again when it is freed.
        QTest::keyClick(m_view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(b->scene(), m_scene);
    }

    // Shift makes the step 10 instead of 1, while Ctrl changes nothing, alone or with Shift. Keys
    // and modifiers are stored as ints and cast back when the key is sent.
    void arrowsNudgeTheSelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPointF>("delta");
        QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier) << QPointF(1, 0);
        QTest::newRow("shift right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QPointF(10, 0);
        QTest::newRow("ctrl left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << QPointF(-1, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::NoModifier) << QPointF(0, -1);
        QTest::newRow("shift ctrl down") << int(Qt::Key_Down) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                         << QPointF(0, 10);
    }
    void arrowsNudgeTheSelection()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPointF, delta);
        QList<CArrangeSeat*> seats;
        for (int i = 0; i < 3; ++i) {
            seats.append(m_scene->addSeat(QPointF(100 + 60 * i, 100)));
            seats.last()->setSelected(true);
        }
        CArrangeSeat* unselected = m_scene->addSeat(QPointF(400, 400));
        const QPointF before = seats[1]->pos();
        QTest::keyClick(m_view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(seats[1]->pos(), before + delta);
        // A seat lands 25 left of and above the point it is added at, so 400 becomes 375. The
        // value shows that the unselected seat has not moved.
        QCOMPARE(unselected->pos(), QPointF(375, 375));
        // Nudging with the arrows is not recorded, so Ctrl+Z does not take it back.
        QCOMPARE(m_scene->m_history.count(), 0);

        // In meeting control arrows move nothing.
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        QTest::keyClick(m_view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(seats[1]->pos(), before + delta);
    }

    void undoKeysFollowTheWorkMode()
    {
        CArrangeSeat* seat = m_scene->addSeat(QPointF(100, 100));
        QMap<QGraphicsItem*, QPointF> a{{seat, seat->pos()}}, b{{seat, QPointF(500, 500)}};
        seat->setPos(500, 500);
        // The command is not kept here because it pushes itself onto the current scene's history,
        // which then owns it. It does not move the seat; that is done by the setPos before it.
        new CAction_Move(a, b);

        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        // In this mode the key is ignored and the step stays in the history, so the same key can
        // still undo it once the mode is USER_EDIT.
        QTest::keyClick(m_view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(seat->pos(), QPointF(500, 500));

        g_pUserMgr->m_nCurrentMode = USER_EDIT;
        QTest::keyClick(m_view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(seat->pos(), QPointF(75, 75));
        QTest::keyClick(m_view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(seat->pos(), QPointF(500, 500));
    }

    void ctrlASelectsEverything()
    {
        m_scene->addSeat(QPointF(10, 10));
        m_scene->addHostItem(QPointF(100, 10));
        QTest::keyClick(m_view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m_scene->selectedItems().size(), 2);
    }

    // The background picture fills the visible area at any zoom and scroll
    // position; a missing file leaves the scene's brush.
    void backgroundPicture()
    {
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString path = m_dir.filePath(QStringLiteral("bg.png"));
        QVERIFY(red.save(path));

        CArrangeView view;
        view.resize(300, 200);
        view.m_strBackgroundPicture = path;
        // These zooms are the scales 0.5, 1 and 8. Centred on (1000, 700), even the smallest scale
        // shows roughly x 700 to 1300, well away from the scene's origin, so a picture painted
        // only there would miss the view.
        for (int zoom : {100, 150, 300}) {
            view.m_nZoom = zoom;
            view.applyZoom();
            view.centerOn(QPointF(1000, 700));
            const QImage shot = view.viewport()->grab().toImage();
            // A pixel near two opposite corners and one in the middle together show that the 4 by
            // 4 picture is stretched over the whole viewport.
            QCOMPARE(QColor(shot.pixel(5, 5)), QColor(Qt::red));
            QCOMPARE(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(Qt::red));
            QCOMPARE(QColor(shot.pixel(shot.width() - 5, shot.height() - 5)), QColor(Qt::red));
        }
        view.m_strBackgroundPicture = m_dir.filePath(QStringLiteral("missing.png"));
        const QImage shot = view.viewport()->grab().toImage();
        QCOMPARE(QColor(shot.pixel(10, 10)), QColor(Qt::white));
    }

    // In meeting control the arrows turn the pages of one selected PDF item.
    void arrowsTurnPdfPagesInMeetingControl()
    {
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        auto* pdf = m_scene->addPDF(QPointF(200, 200));
        // The page pictures are written by hand into the item's own folder, numbered from 1, and
        // must exist before setFirstPage() is called.
        QVERIFY(QDir().mkpath(pdf->pageFolder()));
        for (int page = 1; page <= 2; ++page) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            QVERIFY(picture.save(pdf->pageFile(page), "PPM"));
        }
        pdf->setFirstPage();
        const QPointF where = pdf->pos();
        pdf->setSelected(true);

        QTest::keyClick(m_view, Qt::Key_Down);
        QCOMPARE(pdf->m_nPage, 2);
        QCOMPARE(pdf->m_strPagePicture, pdf->pageFile(2));
        QTest::keyClick(m_view, Qt::Key_Right); // no third page
        QCOMPARE(pdf->m_nPage, 2);
        QTest::keyClick(m_view, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(pdf->m_nPage, 1);
        // The arrows that nudge items in other modes must turn pages here without moving the item.
        QCOMPARE(pdf->pos(), where);

        // With a seat selected as well nothing turns.
        m_scene->addSeat(QPointF(50, 50))->setSelected(true);
        QTest::keyClick(m_view, Qt::Key_Down);
        // Down would have gone to page 2 had the PDF item been the only one selected.
        QCOMPARE(pdf->m_nPage, 1);
        QCOMPARE(pdf->pos(), where);
    }

    // A host report repaints the seat and the live items, not the page.
    void reportRepaintsOnlyWhatChanged()
    {
        CArrangeView view;
        view.resize(800, 600);
        CArrangeScene* scene = view.arrangeScene();
        CArrangeSeat* seat = scene->addSeat(QPointF(100, 100));
        scene->setSeatId(5, seat);
        auto* live = new CountingItem;
        auto* bystander = new CountingItem;
        // Repainted on purpose: once its repaint is seen, every repaint asked
        // for before it has been done as well (a window paints all it owes at
        // once). It lies with the seat and the live item, away from the bystander.
        auto* sentinel = new CountingItem;
        scene->addItem(live);
        scene->addItem(bystander);
        scene->addItem(sentinel);
        live->setPos(400, 50);
        sentinel->setPos(250, 50);
        bystander->setPos(600, 400);
        // Registers the item as live, which is what sets it apart from the bystander:
        // updateLiveItems() is expected to repaint it and leave the other alone.
        scene->addLiveItem(live);
        view.centerOn(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Showing the window paints everything once. Both items must have had that first paint
        // before any count is taken.
        QTRY_VERIFY(bystander->paints > 0);
        QTRY_VERIFY(live->paints > 0);
        // Asks for a repaint of the sentinel and waits until it has happened. The lambda returns
        // nothing because the QTRY macro can leave it with a bare return.
        auto fence = [&] {
            const int before = sentinel->paints;
            sentinel->update();
            QTRY_VERIFY_WITH_TIMEOUT(sentinel->paints > before, 20000);
        };
        // Flushes the repaints still owed from showing the window, which would otherwise be
        // counted as caused by the report.
        fence();
        const int bystanderBefore = bystander->paints;
        const int liveBefore = live->paints;

        scene->updateSeat(5);
        scene->updateLiveItems();
        QTRY_VERIFY_WITH_TIMEOUT(live->paints > liveBefore, 20000);
        // The live item's repaint alone does not prove that all is done, so a second fence lets a
        // late repaint of the bystander show up before its count is compared.
        fence();
        QCOMPARE(bystander->paints, bystanderBefore);
    }

private:
    QTemporaryDir m_dir;
    // Created in init() and deleted in cleanup(); the view and scene pointers below are set along
    // with it and are valid only between the two.
    MainWindow* m_window = nullptr;
    CArrangeView* m_view = nullptr;
    CArrangeScene* m_scene = nullptr;
};

QTEST_MAIN(TestArrangeView)
#include "tst_arrangeview.moc"
