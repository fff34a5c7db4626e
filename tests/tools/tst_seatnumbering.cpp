/*
 * Checks the tools that zoom to a dragged band, number seats click by click and number a selection
 * from a dialog. One editing window serves the run, and init() gives each test or row a fresh page
 * and sets the global seat counters back to 1. Seats are made through the scene with chosen
 * positions and ids, then the tool or dialog acts on them, and the tests compare seat ids, the
 * scene's seat table and the undo list, which have to agree. Questions to the operator go to
 * handlers that a test installs and must take out again.
 */
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "support/PromptAnswers.h"
#include "tools/CAction_SetSeatByID.h"
#include "tools/CArrangeScaleRubber.h"
#include "tools/CDlgSeatSort.h"
#include "tools/CToolButton.h"
#include "tools/CToolCusor.h"
#include "tools/CToolMgr.h"
#include "tools/CToolScaleRubber.h"
#include "tools/SeatIdGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

using namespace KelTest;

// The zoom band, the seat-number cursor and the seat numbering dialog on a
// shown 800 x 600 page, driven with real mouse and wheel events.
class TestSeatNumbering : public QObject
{
    Q_OBJECT
private:
    // Has to outlive m_win, which was built with it; the order of declaration sees to that.
    QTemporaryDir m_dir;
    std::unique_ptr<EditingWindow> m_win;

    CArrangeScene* scene() const { return m_win->scene(); }
    CArrangeView* view() const { return m_win->view(); }
    // The static_cast relies on the tool at index TOOL_CUSOR being a CToolCusor; nothing is
    // checked at run time.
    CToolCusor* cursorTool() const { return static_cast<CToolCusor*>(g_pToolMgr->getTool(TOOL_CUSOR)); }
    CToolScaleRubber* bandTool() const
    {
        return static_cast<CToolScaleRubber*>(g_pToolMgr->getTool(TOOL_SCALERUBBER));
    }

    // Makes a seat with its top left corner at the given point. addSeat() places a seat by its
    // centre, so the position is set afterwards. Neither this nor the numbering leaves an undo
    // step, which is why tests can compare the undo list with exactly the steps they cause.
    CArrangeSeat* seatAt(const QPointF& topLeft, int id = 0)
    {
        CArrangeSeat* seat = scene()->addSeat(QPointF());
        seat->setPos(topLeft);
        // Id 0 means no number, so such a seat is never entered in the table. Setting the id
        // through the scene keeps the seat and the table in step.
        if (id)
            scene()->setSeatId(id, seat);
        return seat;
    }

    QStringList undoTexts() const
    {
        QStringList texts;
        scene()->m_history.undoTexts(texts);
        return texts;
    }

    // Seats are 50 x 50, so (25, 25) from the corner is the middle. The press reports its button
    // as held and the release reports none, as a real mouse does.
    void clickSeat(CArrangeSeat* seat, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF centre = seat->scenePos() + QPointF(25, 25);
        mousePress(view(), centre, button, button);
        mouseRelease(view(), centre, button, Qt::NoButton);
    }

    // Sends a wheel event straight to the viewport, where it is handled before the call returns.
    // Only the angle delta is filled in; 120 is one notch of an ordinary wheel.
    void turnWheel(int delta, Qt::KeyboardModifiers mods)
    {
        QWidget* vp = view()->viewport();
        const QPointF at(100, 100);
        QWheelEvent ev(at, vp->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                       false);
        QApplication::sendEvent(vp, &ev);
    }

    // The scene point in the middle of the viewport, accurate to a pixel because rect().center()
    // is a whole-number point.
    QPointF shownCentre() const { return view()->mapToScene(view()->viewport()->rect().center()); }

private Q_SLOTS:
    void initTestCase() { m_win = std::make_unique<EditingWindow>(m_dir); }
    void cleanupTestCase() { m_win.reset(); }

    void init()
    {
        resetEditingState();
        m_win->addPage(QStringLiteral("page"));
        // The band rows count on this size: a band of 200 x 150 fits four times into 800 x 600. If
        // the check fails, Qt Test skips the test function.
        QCOMPARE(view()->size(), QSize(800, 600));
        // Both counters are globals that the tests raise. Left over from an earlier test, they
        // would change the first number a click gives.
        g_nNextSeatId = 1;
        g_nMaxSeatId = 1;
    }

    // s is the smaller of view width by band width and view height by band height. The expected
    // values fit 50 zoom steps for each doubling, counted from 150: s = 4 gives 150 + 2 * 50 =
    // 250, the cap of 32 gives 150 + 5 * 50 = 400, and 1600 x 1200 with s = 0.5 gives 150 - 50 =
    // 100.
    void band_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("zoom"); // -1: nothing happens
        QTest::newRow("200 x 150: s = 4") << QPointF(100, 100) << QPointF(300, 250) << false << 250;
        QTest::newRow("dragged up and left") << QPointF(300, 250) << QPointF(100, 100) << false << 250;
        QTest::newRow("10 x 10: s = 60, capped to 32") << QPointF(100, 100) << QPointF(110, 110) << false << 400;
        QTest::newRow("larger than the view zooms out") << QPointF(100, 100) << QPointF(1700, 1300) << false << 100;
        QTest::newRow("Shift keeps the band tool") << QPointF(100, 100) << QPointF(300, 250) << true << 250;
        // Both sides must reach 10 for the band to count. The row with 10 x 10 still zooms, while
        // 9 in either direction does nothing, however long the other side is.
        QTest::newRow("9 wide: nothing") << QPointF(100, 100) << QPointF(109, 400) << false << -1;
        QTest::newRow("9 high: nothing") << QPointF(100, 100) << QPointF(400, 109) << false << -1;
    }

    // Drags a band over a seat and checks it half way, when it is visible, and after the release,
    // when it is gone and the zoom has changed. Neither the selection nor the undo list may notice
    // the drag.
    void band()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(bool, shift);
        QFETCH(int, zoom);

        // A selectable seat under the press point: the band takes the press.
        CArrangeSeat* under = seatAt(from - QPointF(20, 20));
        // Counted with the seat already in place and with every graphics item included, so a band
        // left behind would show as one item more.
        const int itemsBefore = int(scene()->items().size());
        g_pToolMgr->setTool(TOOL_SCALERUBBER);

        mousePress(view(), from, Qt::LeftButton, Qt::LeftButton);
        // Rounded down to whole coordinates so that the sizes below match exactly. From 100 to 109
        // the middle is 104.5, which becomes 104, and the band is 4 wide.
        const QPointF mid(std::floor((from.x() + to.x()) / 2), std::floor((from.y() + to.y()) / 2));
        mouseMove(view(), mid, Qt::LeftButton);
        QVERIFY(bandTool()->m_pBand);
        // The size keeps its sign. Dragged from (300, 250) to (100, 100) the band is -100 wide and
        // -75 high at the middle.
        QCOMPARE(bandTool()->m_pBand->m_dWidth, mid.x() - from.x());
        QCOMPARE(bandTool()->m_pBand->m_dHeight, mid.y() - from.y());
        mouseMove(view(), to, Qt::LeftButton);
        // Shift is given with the release alone, so it is at that moment that the tool decides
        // whether to stay.
        mouseRelease(view(), to, Qt::LeftButton, Qt::NoButton, shift ? Qt::ShiftModifier : Qt::NoModifier);

        QVERIFY(!bandTool()->m_pBand);
        QCOMPARE(int(scene()->items().size()), itemsBefore);
        QVERIFY(!under->isSelected());
        QVERIFY(scene()->selectedItems().isEmpty());
        QVERIFY(undoTexts().isEmpty());
        // A band that is too small leaves the zoom at its starting value of 150 and the band tool
        // current, so the operator can try again at once.
        if (zoom < 0) {
            QCOMPARE(view()->m_nZoom, 150);
            QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SCALERUBBER));
            return;
        }
        QCOMPARE(view()->m_nZoom, zoom);
        QCOMPARE(view()->transform().m11(), CArrangeView::zoomToScale(zoom));
        QCOMPARE(g_pToolMgr->currentIndex(), int(shift ? TOOL_SCALERUBBER : TOOL_CONSELECT));
        if (zoom == 250) {
            // Centred on the band (at other zoom values the scene's extent
            // may keep the view from centring exactly).
            const QPointF centre = (from + to) / 2;
            // The allowance of 3 covers the rounding to whole pixels when the view scrolls to the
            // new centre.
            QVERIFY2((shownCentre() - centre).manhattanLength() <= 3,
                     qPrintable(QStringLiteral("%1,%2").arg(shownCentre().x()).arg(shownCentre().y())));
        }
    }

    void bandLeftByAToolChangeGoesAway()
    {
        const int itemsBefore = int(scene()->items().size());
        g_pToolMgr->setTool(TOOL_SCALERUBBER);
        mousePress(view(), {100, 100}, Qt::LeftButton, Qt::LeftButton);
        mouseMove(view(), {300, 250}, Qt::LeftButton);
        // A QPointer of the test's own, since the one in the tool may be cleared without the band
        // being deleted. This one becomes null only when the object is destroyed.
        QPointer<CArrangeScaleRubber> band = bandTool()->m_pBand.data();
        QVERIFY(band);
        // Escape during the drag: the release reaches another tool.
        g_pToolMgr->setTool(TOOL_SELECT);
        mouseRelease(view(), {300, 250}, Qt::LeftButton, Qt::NoButton);
        // Runs the event loop while it waits, so a band deleted only once control is back in the
        // loop passes too.
        QTRY_VERIFY(band.isNull());
        QCOMPARE(int(scene()->items().size()), itemsBefore);
        QCOMPARE(view()->m_nZoom, 150);
    }

    // A view with no width or height gives -1, the value for no zoom, where a factor could not be
    // worked out. Negative band sizes count by their magnitude: -200 x -150 gives 250, just as 200
    // x 150 does.
    void bandOnViewWithoutArea()
    {
        QCOMPARE(CToolScaleRubber::zoomForBand(QSize(0, 600), 200, 150), -1);
        QCOMPARE(CToolScaleRubber::zoomForBand(QSize(800, 0), 200, 150), -1);
        QCOMPARE(CToolScaleRubber::zoomForBand(QSize(800, 600), -200, -150), 250);
    }

    // Starting at 7, three clicks give 7, 8 and 9. The second takes 8 from another seat and gives
    // up 3, so the test follows both the changed seat and the one that loses its number, forward
    // and through undo.
    void cursorNumbersSeatsInTurn()
    {
        CArrangeSeat* a = seatAt({0, 0});
        CArrangeSeat* b = seatAt({100, 0}, 3);
        CArrangeSeat* c = seatAt({200, 0});
        CArrangeSeat* holder8 = seatAt({300, 0}, 8);
        g_nNextSeatId = 7;
        g_pToolMgr->setTool(TOOL_CUSOR);
        QSignalSpy changed(cursorTool(), &CToolCusor::si_nextSeatIdChanged);
        QStringList questions;
        // The handler refers to the local list of questions, so the previous one must be back in
        // place before this function ends.
        const Prompts::BoxHandler previous =
            KelTest::answerBoxes([&questions](const QString&, const QString& text, const QStringList&) {
                questions << text;
                return 0; // take it
            });

        clickSeat(a);
        clickSeat(b);
        clickSeat(c);
        // Restored ahead of the checks, because a failing check returns at once and would leave a
        // handler with a dangling reference.
        Prompts::setBoxHandler(previous);
        // Only number 8 belonged to another seat.
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().contains(QLatin1String("8")), qPrintable(questions.first()));

        QCOMPARE(a->m_nSeatId, 7);
        QCOMPARE(b->m_nSeatId, 8);
        QCOMPARE(c->m_nSeatId, 9);
        QCOMPARE(holder8->m_nSeatId, 0);
        QCOMPARE(scene()->seatById(8), b);
        // A seat holds one number at a time, so its old entry in the table must be empty once it
        // has taken 8.
        QCOMPARE(scene()->seatById(3), nullptr);
        QCOMPARE(g_nNextSeatId, 10);
        QVERIFY(g_nMaxSeatId >= 9);
        // One signal for each seat numbered. The question in between adds none.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(undoTexts(), (QStringList{"Change Seat ID", "Change Seat ID", "Change Seat ID"}));
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_CUSOR));

        // The steps are undone last first: 9, then 8, then 7. Undoing the middle one has to give 8
        // back to its former holder and 3 back to b, as the checks below show.
        for (int i = 0; i < 3; ++i)
            scene()->m_history.undo();
        QCOMPARE(a->m_nSeatId, 0);
        QCOMPARE(b->m_nSeatId, 3);
        QCOMPARE(c->m_nSeatId, 0);
        QCOMPARE(holder8->m_nSeatId, 8);
        QCOMPARE(scene()->seatById(8), holder8);
        QCOMPARE(scene()->seatById(3), b);
        QCOMPARE(scene()->seatById(7), nullptr);
    }

    // A number another seat holds is taken only when the operator agrees.
    void cursorAsksBeforeTakingANumber()
    {
        CArrangeSeat* holder = seatAt({0, 0}, 4);
        CArrangeSeat* seat = seatAt({100, 0}, 2);
        g_nNextSeatId = 4;
        g_pToolMgr->setTool(TOOL_CUSOR);
        int asked = 0;
        // Answer 1 refuses. The clicked seat, the holder, the table and the next number must then
        // all be as before, with no undo step.
        const Prompts::BoxHandler previous = KelTest::answerBoxes([&asked](const QString&, const QString&, const QStringList&) {
            ++asked;
            return 1; // cancel
        });
        clickSeat(seat);
        Prompts::setBoxHandler(previous);
        QCOMPARE(asked, 1);
        QCOMPARE(seat->m_nSeatId, 2);
        QCOMPARE(holder->m_nSeatId, 4);
        QCOMPARE(scene()->seatById(4), holder);
        QCOMPARE(g_nNextSeatId, 4);
        QVERIFY(undoTexts().isEmpty());
        // The seat that holds the number is asked nothing.
        clickSeat(holder);
        QCOMPARE(asked, 1);
        QCOMPARE(holder->m_nSeatId, 4);
        // Clicking the seat that already has number 4 still counts as numbering it, so the next
        // number moves on to 5.
        QCOMPARE(g_nNextSeatId, 5);
    }

    // "Assign ID" from its button asks where to start; a cancel keeps the
    // number it had.
    void assignIdAsksForTheFirstNumber_data()
    {
        // -1 stands for a cancel, as the asker returns an optional and a cancel is the empty one.
        // The row with 3999 tries the highest number a seat can have.
        QTest::addColumn<int>("answer"); // -1: cancelled
        QTest::addColumn<int>("next");
        QTest::newRow("twelve") << 12 << 12;
        QTest::newRow("cancelled") << -1 << 7;
        QTest::newRow("the highest table entry") << 3999 << 3999;
    }

    void assignIdAsksForTheFirstNumber()
    {
        QFETCH(int, answer);
        QFETCH(int, next);
        // Differs from every answer in the rows, so the cancelled row can tell a kept number from
        // an entered one.
        g_nNextSeatId = 7;
        QList<int> shown;
        // Replaces the real question with a function that notes what it was given and answers at
        // once, so no dialog waits for input.
        const CToolCusor::StartNumberAsker previous =
            CToolCusor::setStartNumberAsker([&shown, answer](QWidget*, int current, int highest) {
                shown << current << highest;
                return answer < 0 ? std::optional<int>() : std::optional<int>(answer);
            });
        m_win->window()->m_pLayoutAssignId->click();
        CToolCusor::setStartNumberAsker(previous);
        // Two entries mean that the question came exactly once, with the current number and the
        // upper limit.
        QCOMPARE(shown, (QList<int>{7, 3999}));
        QCOMPARE(g_nNextSeatId, next);
        // The cursor tool becomes current after a cancel too; the next click then uses the old
        // number, 7.
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_CUSOR));
        CArrangeSeat* seat = seatAt({0, 0});
        clickSeat(seat);
        QCOMPARE(seat->m_nSeatId, next);
    }

    // Neither a right click on a seat nor a left click on an item that is no seat may use up a
    // number or record a step.
    void cursorIgnoresOtherClicks()
    {
        CArrangeSeat* seat = seatAt({0, 0}, 5);
        // A plain item of 50 x 50 at (200, 0), so the press at (225, 25) hits its middle. The
        // scene owns it once it is added.
        auto* box = new CArrangeItem;
        box->setWidth(50);
        box->setHeight(50);
        scene()->addItem(box);
        box->setPos(200, 0);
        g_nNextSeatId = 9;
        g_pToolMgr->setTool(TOOL_CUSOR);

        clickSeat(seat, Qt::RightButton);
        mousePress(view(), {225, 25}, Qt::LeftButton, Qt::LeftButton);
        mouseRelease(view(), {225, 25}, Qt::LeftButton, Qt::NoButton);

        QCOMPARE(seat->m_nSeatId, 5);
        QCOMPARE(g_nNextSeatId, 9);
        QVERIFY(undoTexts().isEmpty());
    }

    // The next number may stand at 4000, one past the highest seat number, to show that the
    // numbers are used up. A click then changes nothing, and the highest number stays at 1, since
    // numbering through the scene does not raise it.
    void cursorAt4000DoesNothing()
    {
        CArrangeSeat* seat = seatAt({0, 0}, 12);
        g_nNextSeatId = 4000;
        g_pToolMgr->setTool(TOOL_CUSOR);
        clickSeat(seat);
        QCOMPARE(seat->m_nSeatId, 12);
        QCOMPARE(g_nNextSeatId, 4000);
        QCOMPARE(g_nMaxSeatId.load(), 1);
        QVERIFY(undoTexts().isEmpty());
    }

    // The last valid number is still given and moves the counter to 4000. The second click finds
    // it there, so its seat stays at 0 and the undo list keeps its single step.
    void cursorReaches3999ThenStops()
    {
        CArrangeSeat* a = seatAt({0, 0});
        CArrangeSeat* b = seatAt({100, 0});
        g_nNextSeatId = 3999;
        g_pToolMgr->setTool(TOOL_CUSOR);
        clickSeat(a);
        clickSeat(b);
        QCOMPARE(a->m_nSeatId, 3999);
        QCOMPARE(b->m_nSeatId, 0);
        QCOMPARE(g_nNextSeatId, 4000);
        QCOMPARE(g_nMaxSeatId.load(), 3999);
        QCOMPARE(undoTexts().size(), 1);
    }

    // One notch changes the number by 1, with Shift by 100, and the result is held between 1 and
    // 4000. 50 - 100 = -50 becomes 1, and 3950 + 100 = 4050 becomes 4000. The upper end is the
    // value at which clicks number nothing.
    void cursorWheel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("expected");
        QTest::newRow("up one") << 7 << 120 << false << 8;
        QTest::newRow("down one") << 7 << -120 << false << 6;
        QTest::newRow("not below 1") << 1 << -120 << false << 1;
        QTest::newRow("Shift: from 50 down gives 1") << 50 << -120 << true << 1;
        QTest::newRow("Shift: from 3950 up gives 4000") << 3950 << 120 << true << 4000;
        QTest::newRow("Shift: 100 a step") << 500 << 120 << true << 600;
        QTest::newRow("not above 4000") << 4000 << 120 << false << 4000;
    }

    void cursorWheel()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(bool, shift);
        QFETCH(int, expected);
        g_nNextSeatId = start;
        g_pToolMgr->setTool(TOOL_CUSOR);
        QSignalSpy changed(cursorTool(), &CToolCusor::si_nextSeatIdChanged);
        turnWheel(delta, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(g_nNextSeatId, expected);
        // The signal comes once for each notch, even in the rows where the number already stands
        // at a limit and does not change.
        QCOMPARE(changed.count(), 1);
        // The wheel does not zoom while the cursor tool is current.
        QCOMPARE(view()->m_nZoom, 150);
    }

    // Two seats trade numbers, the case in which each new number is still held by the other seat.
    // No question is expected, because both numbers belong to selected seats.
    void sortSwapsTwoSeatsWithUndoAndRedo()
    {
        CArrangeSeat* a = seatAt({0, 0}, 2);
        CArrangeSeat* b = seatAt({50, 0}, 1);
        a->setSelected(true);
        b->setSelected(true);
        auto* dlg = new CDlgSeatSort(m_win->window());
        // The dialog deletes itself after OK, so a plain pointer could not tell whether that
        // happened.
        QPointer<CDlgSeatSort> guard(dlg);
        dlg->m_pOrderBox->setCurrentIndex(CDlgSeatSort::FromLeftToRight);
        dlg->m_pStartBox->setValue(1);
        dlg->sl_ok();

        QCOMPARE(a->m_nSeatId, 1);
        QCOMPARE(b->m_nSeatId, 2);
        // The renumbering of both seats is one step, so a single undo brings back both old
        // numbers.
        QCOMPARE(undoTexts(), QStringList{"Change Seat ID"});
        QTRY_VERIFY(guard.isNull());

        scene()->m_history.undo();
        QCOMPARE(a->m_nSeatId, 2);
        QCOMPARE(b->m_nSeatId, 1);
        // The table is compared as well as the seats, since a swap could leave the ids right but
        // an entry empty or pointing to the wrong seat.
        QCOMPARE(scene()->seatById(1), b);
        QCOMPARE(scene()->seatById(2), a);

        scene()->m_history.redo();
        QCOMPARE(a->m_nSeatId, 1);
        QCOMPARE(b->m_nSeatId, 2);
        QCOMPARE(scene()->seatById(1), a);
        QCOMPARE(scene()->seatById(2), b);
    }

    // OK with no seat among the selected items numbers nothing and leaves
    // no step on the undo list: Undo then undoes the step before.
    void sortWithoutSeatsRecordsNothing()
    {
        CArrangeSeat* a = seatAt({0, 0}, 4);
        CArrangeSeat* b = seatAt({50, 0}, 3);
        scene()->addRect(QPointF(200, 200))->setSelected(true);
        // Noted after the rectangle is added and selected, so the comparison covers nothing but
        // the dialog.
        const int steps = scene()->m_history.count();
        const QStringList before = undoTexts();
        auto* dlg = new CDlgSeatSort(m_win->window());
        QPointer<CDlgSeatSort> guard(dlg);
        dlg->m_pStartBox->setValue(1);
        dlg->sl_ok();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(a->m_nSeatId, 4);
        QCOMPARE(b->m_nSeatId, 3);
        QCOMPARE(scene()->m_history.count(), steps);
        QCOMPARE(undoTexts(), before);
    }

    // Starting at 5, left to right goes down the first column with 5, 6, 7 and then the second
    // with 8, 9, 10; read in grid order that is 5, 8, 6, 9, 7, 10. From up to down follows the
    // grid order itself.
    void sortOrders_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QList<int>>("ids"); // for the seats in grid order r0c0, r0c1, r1c0, r1c1, r2c0, r2c1
        QTest::newRow("from left to right: columns") << int(CDlgSeatSort::FromLeftToRight)
                                                     << QList<int>{5, 8, 6, 9, 7, 10};
        QTest::newRow("from up to down: rows") << int(CDlgSeatSort::FromUpToDown) << QList<int>{5, 6, 7, 8, 9, 10};
    }

    void sortOrders()
    {
        QFETCH(int, order);
        QFETCH(QList<int>, ids);
        // Three rows of two, created in a scrambled order.
        QList<CArrangeSeat*> grid(6);
        // i % 2 is the column and i / 2 the row, so i = 5 is placed at (60, 120). The scrambled
        // order shows that numbering goes by position and not by age.
        for (int i : {4, 1, 5, 0, 3, 2}) {
            grid[i] = seatAt(QPointF(60 * (i % 2), 60 * (i / 2)), 0);
            grid[i]->setSelected(true);
        }
        auto* dlg = new CDlgSeatSort(m_win->window());
        dlg->m_pOrderBox->setCurrentIndex(order);
        dlg->m_pStartBox->setValue(5);
        dlg->sl_ok();
        for (int i = 0; i < 6; ++i)
            QCOMPARE(grid[i]->m_nSeatId, ids[i]);
        // The highest number given is 5 + 6 - 1 = 10, and the global maximum has to follow it.
        QCOMPARE(g_nMaxSeatId.load(), 10);
    }

    void sortRecordsOldIdAtItsMoment()
    {
        // A takes 1 from B; B's recorded old id is then 0.
        CArrangeSeat* a = seatAt({0, 0});
        CArrangeSeat* b = seatAt({50, 0}, 1);
        // Listed from right to left on purpose; sortSeats() reorders this list in place, and
        // numberSeats() then numbers in list order.
        QList<CArrangeSeat*> seats{b, a};
        CDlgSeatSort::sortSeats(seats, CDlgSeatSort::FromLeftToRight);
        QCOMPARE(seats, (QList<CArrangeSeat*>{a, b}));
        CDlgSeatSort::numberSeats(scene(), seats, 1);
        QCOMPARE(a->m_nSeatId, 1);
        QCOMPARE(b->m_nSeatId, 2);
        // Although b had no number when its own turn came, undoing the whole step must still leave
        // it with the 1 it had at the start.
        scene()->m_history.undo();
        QCOMPARE(a->m_nSeatId, 0);
        QCOMPARE(b->m_nSeatId, 1);
        QCOMPARE(scene()->seatById(2), nullptr);
    }

    void sortComparesPositionsExactly()
    {
        // 0.5 lower counts as the next row.
        CArrangeSeat* low = seatAt({0, 0.5});
        CArrangeSeat* high = seatAt({100, 0});
        // The lower seat is further left and comes first in the list. If a difference of 0.5 were
        // taken as the same row, it would stay in front.
        QList<CArrangeSeat*> seats{low, high};
        CDlgSeatSort::sortSeats(seats, CDlgSeatSort::FromUpToDown);
        QCOMPARE(seats, (QList<CArrangeSeat*>{high, low}));
    }

    // Checks limits, texts and defaults as the operator sees them. The order of the two entries in
    // the box matters, because other tests select them by index through the enum.
    void sortDialogFace()
    {
        QList<CArrangeSeat*> seats;
        for (int i = 0; i < 10; ++i) {
            seats.append(seatAt(QPointF(60 * i, 0)));
            seats.last()->setSelected(true);
        }
        QPointer<CDlgSeatSort> dlg = CDlgSeatSort::openModal(m_win->window());
        QVERIFY(dlg->isVisible());
        QVERIFY(dlg->isModal());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Edit Seat ID"));
        QCOMPARE(dlg->m_pStartBox->minimum(), 1);
        // With ten seats selected the start may be 3990 at most, so that the last seat gets 3990 +
        // 9 = 3999.
        QCOMPARE(dlg->m_pStartBox->maximum(), 3990);
        QCOMPARE(dlg->m_pOrderBox->itemText(0), QStringLiteral("From Up to Down"));
        QCOMPARE(dlg->m_pOrderBox->itemText(1), QStringLiteral("From Left to Right"));
        QCOMPARE(dlg->m_pOrderBox->currentIndex(), 0);

        // Cancel closes it without a change.
        QPushButton* cancel = nullptr;
        // Found by its visible text, so the test needs no member for the button. If several
        // matched, the last would be used.
        for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Cancel"))
                cancel = b;
        }
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(dlg.isNull());
        for (CArrangeSeat* s : seats)
            QCOMPARE(s->m_nSeatId, 0);
        QVERIFY(undoTexts().isEmpty());
    }

    // The numbering dialog starts where its run takes no other seat's
    // number; the selected seats' own numbers count as free.
    void sortStartsAtTheNextFreeNumber_data()
    {
        QTest::addColumn<QList<int>>("others");   // ids of seats not selected
        QTest::addColumn<QList<int>>("selected"); // ids of the selected seats (0: none)
        QTest::addColumn<int>("start");
        // Both ends are included. With a step of 10 it leaves gaps of nine numbers, which the last
        // row needs.
        const auto range = [](int from, int to, int step = 1) {
            QList<int> ids;
            for (int id = from; id <= to; id += step)
                ids.append(id);
            return ids;
        };
        QTest::newRow("an empty page") << QList<int>{} << QList<int>{0, 0, 0} << 1;
        QTest::newRow("rostrum and first row numbered") << range(1, 10) << QList<int>(10, 0) << 11;
        // Only 6 and 7 are free in the gap and three seats need a run of three, so the start moves
        // past 20 to 21.
        QTest::newRow("a gap too small") << range(1, 5) + range(8, 20) << QList<int>{0, 0, 0} << 21;
        QTest::newRow("a gap that fits") << range(1, 5) + range(9, 20) << QList<int>{0, 0, 0} << 6;
        // Four seats need 6 to 9. The first three numbers are held by selected seats and count as
        // free, and nobody holds 9, so the run fits at 6.
        QTest::newRow("their own numbers") << range(1, 5) + range(10, 20) << QList<int>{6, 7, 8, 0} << 6;
        // With every tenth number taken, no free run is longer than nine, and 3991 to 3999 is nine
        // as well. Ten seats fit nowhere, so the start falls back to 1.
        QTest::newRow("no run left") << range(10, 3990, 10) << QList<int>(10, 0) << 1;
    }

    void sortStartsAtTheNextFreeNumber()
    {
        QFETCH(QList<int>, others);
        QFETCH(QList<int>, selected);
        QFETCH(int, start);
        // Rows of 60 keep the seats apart even with the 399 of the last row of data. The selected
        // seats lie above them at y = -200.
        for (int i = 0; i < others.size(); ++i)
            seatAt(QPointF(60 * (i % 60), 60 * (i / 60)), others.at(i));
        for (int i = 0; i < selected.size(); ++i)
            seatAt(QPointF(60 * i, -200), selected.at(i))->setSelected(true);
        QPointer<CDlgSeatSort> dlg = CDlgSeatSort::openModal(m_win->window());
        QCOMPARE(dlg->m_pStartBox->value(), start);
        dlg->close();
        QTRY_VERIFY(dlg.isNull());
    }

    // Return on the numbering dialog asks before it takes numbers other
    // seats hold: with the rostrum and the first row numbered 1 to 10 and
    // the start at 1, ten new seats would leave all of them without one.
    void sortAsksBeforeTakingNumbers_data()
    {
        QTest::addColumn<int>("answer"); // 0 take, 1 cancel
        QTest::newRow("taken") << 0;
        QTest::newRow("kept") << 1;
    }

    void sortAsksBeforeTakingNumbers()
    {
        QFETCH(int, answer);
        QList<CArrangeSeat*> front;
        for (int id = 1; id <= 10; ++id)
            front.append(seatAt(QPointF(60 * id, 0), id));
        // Holds 30, outside the numbers 1 to 10 that are about to be given, so it must keep its
        // number with either answer.
        CArrangeSeat* back = seatAt(QPointF(0, 300), 30);
        QList<CArrangeSeat*> added;
        for (int i = 0; i < 10; ++i) {
            added.append(seatAt(QPointF(60 * i, 200)));
            added.last()->setSelected(true);
        }
        QPointer<CDlgSeatSort> dlg = CDlgSeatSort::openModal(m_win->window());
        // Waits until the dialog is really on the screen, as focus and the key press after it
        // depend on a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(dlg.data()));
        dlg->m_pStartBox->setValue(1);
        dlg->m_pStartBox->setFocus();
        QStringList questions;
        const Prompts::BoxHandler previous =
            KelTest::answerBoxes([&questions, answer](const QString&, const QString& text, const QStringList&) {
                questions << text;
                return answer;
            });
        // Return in the number box counts as OK. The question is asked and answered while this
        // call runs, so the handler can be taken out right after it.
        QTest::keyClick(dlg->m_pStartBox, Qt::Key_Return);
        Prompts::setBoxHandler(previous);
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().contains(QLatin1String("1-10")), qPrintable(questions.first()));
        QCOMPARE(back->m_nSeatId, 30);
        // After a refusal no seat has changed and the dialog stays open, so it has to be closed
        // here. Otherwise a modal dialog would remain in front of the next test.
        if (answer == 1) {
            for (int id = 1; id <= 10; ++id)
                QCOMPARE(front.at(id - 1)->m_nSeatId, id);
            for (CArrangeSeat* seat : added)
                QCOMPARE(seat->m_nSeatId, 0);
            QVERIFY(undoTexts().isEmpty());
            QVERIFY(dlg && dlg->isVisible()); // for another start value
            dlg->close();
            QTRY_VERIFY(dlg.isNull());
            return;
        }
        QTRY_VERIFY(dlg.isNull());
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(front.at(i)->m_nSeatId, 0);
            QCOMPARE(added.at(i)->m_nSeatId, i + 1);
        }
        // Taking the ten numbers and giving them out again is a single step, so one undo returns
        // them to the front row and clears the new seats.
        QCOMPARE(undoTexts(), QStringList{"Change Seat ID"});
        scene()->m_history.undo();
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(front.at(i)->m_nSeatId, i + 1);
            QCOMPARE(added.at(i)->m_nSeatId, 0);
        }
    }

    // The question names the numbers taken the short way.
    void takenNumbersAsTheQuestionNamesThem_data()
    {
        // Neighbouring numbers are joined to a run, even when there are only two, as in 1-2. The
        // input may be unsorted: 20, 15, 2, 1, 22, 21 gives three runs in rising order. Beyond
        // eight runs the rest becomes three dots, which keeps the question short.
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << QList<int>{3} << "3";
        QTest::newRow("a run") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << "1-10";
        QTest::newRow("runs and single ones, unsorted") << QList<int>{20, 15, 2, 1, 22, 21} << "1-2, 15, 20-22";
        QTest::newRow("nine runs") << QList<int>{1, 3, 5, 7, 9, 11, 13, 15, 17} << "1, 3, 5, 7, 9, 11, 13, 15, ...";
    }

    void takenNumbersAsTheQuestionNamesThem()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QString, text);
        QCOMPARE(SeatIdGuard::idRuns(ids), text);
    }

    void renumberingActsOnlyOnTheCurrentScenesSeats()
    {
        CArrangeSeat* a = seatAt({0, 0}, 4);
        // Kept in a variable because scene() returns the scene of the page in front, which changes
        // when the second page is added.
        CArrangeScene* s = scene();
        CDlgSeatSort::numberSeats(s, {a}, 6);
        QCOMPARE(a->m_nSeatId, 6);
        // Another page in front: the command's seats are not in the current
        // scene, whose seat table it must not touch.
        m_win->addPage(QStringLiteral("other"));
        // Undo is called on the history of the page behind. Its seat keeps 6 and its own table
        // still leads to it, so the step has no effect while another page is in front.
        s->m_history.undo();
        QCOMPARE(a->m_nSeatId, 6);
        QCOMPARE(s->seatById(6), a);
        // An old number written to the wrong scene would appear here as an entry for 4.
        QCOMPARE(scene()->seatById(4), nullptr);
    }
};

QTEST_MAIN(TestSeatNumbering)
#include "tst_seatnumbering.moc"
