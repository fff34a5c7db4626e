/*
 * Plays mouse and key events into a view and checks what they leave behind: item positions and
 * sizes, selection, preview items, the list of copied items and the undo texts. One desk with a
 * scene and a view is shared by the whole run, and init() resets it before each test function and
 * each data row. The tests compare the complete list of undo texts, so they depend on that reset
 * and also catch a gesture that records one step too many. Positions are top-left corners while
 * seats are added by their centre, so a 50 by 50 seat added at (125, 125) is expected at (100,
 * 100).
 */
#include "support/SceneTestSupport.h"
#include "support/ToolDesk.h"
#include "support/ViewEvents.h"

#include "scene/ArrangeTypes.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/SceneGlobals.h"
#include "tools/CArrangeCache.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace KelTest;

// QTest::addColumn and QFETCH need a declared metatype, and resizeByTheHandle_data() has a column
// of this type.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestSelectTool : public QObject
{
    Q_OBJECT
private:
    // Declared before m_win, so it is destroyed after it: the directory outlives the desk that was
    // built on it.
    QTemporaryDir m_dir;
    std::unique_ptr<ToolDesk> m_win;

    CArrangeScene* scene() const { return m_win->scene(); }
    CArrangeView* view() const { return m_win->view(); }

    // The cast filters out whatever else is on the scene, so the counts in the tests cover arrange
    // items and classes derived from them, seats included.
    QList<CArrangeItem*> sceneItems() const
    {
        QList<CArrangeItem*> items;
        for (QGraphicsItem* gi : scene()->items()) {
            if (auto* item = dynamic_cast<CArrangeItem*>(gi))
                items.append(item);
        }
        return items;
    }

    // Returns a fresh list on every call, so a test has to call it again after each further
    // gesture or undo.
    QStringList undoTexts() const
    {
        QStringList texts;
        scene()->m_history.undoTexts(texts);
        return texts;
    }

    // Three seats in a row, all selected; their top-left corners are
    // (100, 100), (200, 100) and (300, 100).
    QList<CArrangeSeat*> threeSelectedSeats()
    {
        QList<CArrangeSeat*> seats;
        for (int i = 0; i < 3; ++i) {
            CArrangeSeat* seat = scene()->addSeat(QPointF(125 + 100 * i, 125));
            seat->setSelected(true);
            seats.append(seat);
        }
        return seats;
    }

    // Half the size is added to pos(), which gives scene coordinates only for an item without a
    // parent, rotation or scale. The result is a snapshot: after a move it has to be computed
    // again.
    static QPointF centre(const CArrangeItem* item)
    {
        return item->pos() + QPointF(item->width() / 2, item->height() / 2);
    }

private Q_SLOTS:
    // Built once for the whole run, since init() brings it back to a known state between tests.
    void initTestCase() { m_win = std::make_unique<ToolDesk>(m_dir); }
    void cleanupTestCase() { m_win.reset(); }

    void init()
    {
        // The page comes after the reset. It must add neither an undo step nor an arrange item,
        // because the tests count both from zero.
        resetToolDesk();
        m_win->addPage(QStringLiteral("page"));
    }

    void leftDragMovesTheSelectionAsOneStep()
    {
        const QList<CArrangeSeat*> seats = threeSelectedSeats();
        // The press lands on the middle seat, yet the offset (40, 30) must reach all three,
        // because a press on a selected item keeps the selection.
        drag(view(), centre(seats[1]), centre(seats[1]) + QPointF(40, 30), Qt::LeftButton);

        QCOMPARE(seats[0]->pos(), QPointF(140, 130));
        QCOMPARE(seats[1]->pos(), QPointF(240, 130));
        QCOMPARE(seats[2]->pos(), QPointF(340, 130));
        // Three moved seats share one entry, which is why the single undo below brings all of them
        // back.
        QCOMPARE(undoTexts(), QStringList{"Move Item"});
        for (CArrangeSeat* s : seats)
            QVERIFY(s->isSelected());
        // No preview is left behind.
        for (QGraphicsItem* gi : scene()->items())
            QVERIFY(!dynamic_cast<CArrangeCache*>(gi));

        scene()->m_history.undo();
        QCOMPARE(seats[0]->pos(), QPointF(100, 100));
        QCOMPARE(seats[2]->pos(), QPointF(300, 100));
        scene()->m_history.redo();
        QCOMPARE(seats[1]->pos(), QPointF(240, 130));
    }

    // The drag is split into press, moves and release so that the state in the middle can be
    // examined: the items change position only on release.
    void previewsMoveWhileTheItemsStay()
    {
        const QList<CArrangeSeat*> seats = threeSelectedSeats();
        const QPointF from = centre(seats[0]);
        mousePress(view(), from, Qt::LeftButton, Qt::LeftButton);
        mouseMove(view(), from + QPointF(20, 0), Qt::LeftButton);
        // Offsets count from the press and do not add up: after moves to 20 and then 50 the
        // previews must be 50 to the right, not 70.
        mouseMove(view(), from + QPointF(50, 10), Qt::LeftButton);
        QList<CArrangeCache*> caches;
        for (QGraphicsItem* gi : scene()->items()) {
            if (auto* c = dynamic_cast<CArrangeCache*>(gi))
                caches.append(c);
        }
        QCOMPARE(caches.size(), 3);
        for (CArrangeCache* c : caches)
            QCOMPARE(c->pos(), c->item()->pos() + QPointF(50, 10));
        QCOMPARE(seats[0]->pos(), QPointF(100, 100));
        mouseRelease(view(), from + QPointF(50, 10), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(seats[0]->pos(), QPointF(150, 110));
    }

    void ctrlDragFollowsTheDominantAxis_data()
    {
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QPointF>("moved");
        QTest::newRow("horizontal") << QPointF(60, 20) << QPointF(60, 0);
        QTest::newRow("vertical") << QPointF(-15, 45) << QPointF(0, 45);
        // With equal distances x is dropped, so (30, 30) becomes (0, 30): horizontal wins only
        // when it is strictly larger.
        QTest::newRow("equal goes vertical") << QPointF(30, 30) << QPointF(0, 30);
    }

    void ctrlDragFollowsTheDominantAxis()
    {
        QFETCH(QPointF, delta);
        QFETCH(QPointF, moved);
        // The seat is not selected beforehand, so the press itself has to pick it for the drag.
        CArrangeSeat* seat = scene()->addSeat({400, 400});
        const QPointF start = seat->pos();
        drag(view(), centre(seat), centre(seat) + delta, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(seat->pos(), start + moved);
        // The manager keeps the offset after the axis rule was applied, so (60, 20) is stored as
        // 60 and 0.
        QCOMPARE(g_pToolMgr->m_nPasteDx, int(moved.x()));
        QCOMPARE(g_pToolMgr->m_nPasteDy, int(moved.y()));
        QCOMPARE(undoTexts(), QStringList{"Move Item"});
    }

    void stillClickSelectsOnlyAndRecordsNothing_data()
    {
        QTest::addColumn<QPointF>("where");
        // Far from the view's origin, item and view coordinates differ a lot;
        // a still click must never count as a drag.
        QTest::newRow("near origin") << QPointF(30, 30);
        QTest::newRow("far away") << QPointF(700, 500);
    }

    void stillClickSelectsOnlyAndRecordsNothing()
    {
        QFETCH(QPointF, where);
        CArrangeSeat* a = scene()->addSeat(where);
        // The centres are 60 apart and the seats 50 high, which leaves a gap of 10, so the click
        // can hit only the first seat.
        CArrangeSeat* b = scene()->addSeat(where + QPointF(0, 60));
        // Selected first to show that a plain click replaces the selection instead of adding to
        // it.
        b->setSelected(true);
        mousePress(view(), where, Qt::LeftButton, Qt::LeftButton);
        mouseMove(view(), where + QPointF(1, 0), Qt::LeftButton);
        mouseRelease(view(), where + QPointF(1, 0), Qt::LeftButton, Qt::NoButton);
        QVERIFY(a->isSelected());
        QVERIFY(!b->isSelected());
        QCOMPARE(a->pos(), where - QPointF(25, 25));
        QVERIFY(undoTexts().isEmpty());
    }

    void dragStartsOnlyPastTheDragDistance_data()
    {
        // Pixels beyond the platform's drag distance (Manhattan length).
        QTest::addColumn<int>("beyond");
        QTest::addColumn<bool>("moves");
        // The value is added to the drag distance later, so 1 - distance leaves a total of exactly
        // one pixel on every platform.
        QTest::newRow("one pixel") << 1 - QApplication::startDragDistance() << false;
        QTest::newRow("exactly the distance") << 0 << false;
        QTest::newRow("one pixel more") << 1 << true;
    }

    void dragStartsOnlyPastTheDragDistance()
    {
        QFETCH(int, beyond);
        QFETCH(bool, moves);
        // The drag distance is in pixels and the offsets are in scene units; they can be compared
        // only while the view is not scaled.
        QCOMPARE(view()->transform().m11(), 1.0);
        const int d = QApplication::startDragDistance() + beyond;
        CArrangeSeat* seat = scene()->addSeat({400, 400});
        const QPointF start = seat->pos();
        // Split over both axes, so the Manhattan length is what counts.
        const QPointF delta(d / 2, d - d / 2);
        mousePress(view(), centre(seat), Qt::LeftButton, Qt::LeftButton);
        mouseMove(view(), centre(seat) + delta, Qt::LeftButton);
        mouseRelease(view(), centre(seat) + delta, Qt::LeftButton, Qt::NoButton);
        // Once started, the drag applies the full offset, including the part used up in reaching
        // the threshold.
        QCOMPARE(seat->pos(), moves ? start + delta : start);
        QCOMPARE(undoTexts(), moves ? QStringList{"Move Item"} : QStringList());
    }

    void rightDragOffersMoveCopyExit_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("exit") << QString("Exit");
        // The null string stands for a menu that is closed without a choice, which must end like
        // Exit.
        QTest::newRow("closed") << QString();
        QTest::newRow("move") << QString("Move");
        QTest::newRow("copy") << QString("Copy");
    }

    void rightDragOffersMoveCopyExit()
    {
        QFETCH(QString, entry);
        const QList<CArrangeSeat*> seats = threeSelectedSeats();
        // Set up before the drag, because the menu opens while drag() is still running. The result
        // is read afterwards to prove that a menu really appeared.
        auto seen = answerNextPopup(entry);
        drag(view(), centre(seats[0]), centre(seats[0]) + QPointF(0, 200), Qt::RightButton);
        QVERIFY(*seen);

        if (entry == "Move") {
            QCOMPARE(seats[0]->pos(), QPointF(100, 300));
            QCOMPARE(undoTexts(), QStringList{"Move Item"});
        } else if (entry == "Copy") {
            QCOMPARE(seats[0]->pos(), QPointF(100, 100));
            // Three originals and three copies.
            QCOMPARE(sceneItems().size(), 6);
            QCOMPARE(undoTexts(), QStringList{"Add CarrangeItem"});
            const QList<CArrangeItem*> copies = g_pToolMgr->copiedItems();
            QCOMPARE(copies.size(), 3);
            QList<QPointF> positions;
            for (CArrangeItem* c : copies)
                positions.append(c->pos());
            // Sorted by x so that the check does not depend on the order in which the copies are
            // listed.
            std::sort(positions.begin(), positions.end(),
                      [](const QPointF& l, const QPointF& r) { return l.x() < r.x(); });
            QCOMPARE(positions, (QList<QPointF>{{100, 300}, {200, 300}, {300, 300}}));
            scene()->m_history.undo();
            QCOMPARE(sceneItems().size(), 3);
        } else {
            // Reached by both Exit and the closed menu: no move, no copy and no undo step.
            QCOMPARE(seats[0]->pos(), QPointF(100, 100));
            QCOMPARE(sceneItems().size(), 3);
            QVERIFY(undoTexts().isEmpty());
        }
    }

    void bothButtonsCopyWithoutMenu()
    {
        CArrangeSeat* seat = scene()->addSeat({200, 200});
        const QPointF from = centre(seat);
        mousePress(view(), from, Qt::LeftButton, Qt::LeftButton);
        // The last argument names the buttons held after the event, so it changes with each press
        // and release. The right button joins while the left one is still down, and that turns the
        // drag into a copy.
        mousePress(view(), from, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        mouseMove(view(), from + QPointF(30, 0), Qt::LeftButton | Qt::RightButton);
        mouseMove(view(), from + QPointF(80, 0), Qt::LeftButton | Qt::RightButton);
        mouseRelease(view(), from + QPointF(80, 0), Qt::RightButton, Qt::LeftButton);
        mouseRelease(view(), from + QPointF(80, 0), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(seat->pos(), QPointF(175, 175));
        // The original and one copy. The left button's release, coming after the right one's, must
        // not produce a second copy.
        QCOMPARE(sceneItems().size(), 2);
        QCOMPARE(undoTexts(), QStringList{"Add CarrangeItem"});
    }

    void ctrlDRepeatsTheLastCopy()
    {
        CArrangeSeat* seat = scene()->addSeat({125, 125});
        // The id is assigned before copying, so that a copy taking over the table entry would show
        // at the end.
        scene()->setSeatId(5, seat);
        seat->setSelected(true);
        auto seen = answerNextPopup("Copy");
        drag(view(), centre(seat), centre(seat) + QPointF(70, 10), Qt::RightButton);
        QVERIFY(*seen);
        QCOMPARE(g_pToolMgr->m_nPasteDx, 70);
        QCOMPARE(g_pToolMgr->m_nPasteDy, 10);

        for (int i = 0; i < 3; ++i)
            keyClick(view(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(sceneItems().size(), 5);
        const QList<CArrangeItem*> last = g_pToolMgr->copiedItems();
        QCOMPARE(last.size(), 1);
        // Each Ctrl+D copies the previous copy by the stored offset. One drag and three key
        // presses make four steps of (70, 10), from (100, 100) to (380, 140), and the list holds
        // just the newest copy.
        QCOMPARE(last.first()->pos(), QPointF(100 + 4 * 70, 100 + 4 * 10));
        QCOMPARE(undoTexts(), (QStringList{"Add CarrangeItem", "Add CarrangeItem", "Add CarrangeItem",
                                           "Add CarrangeItem"}));
        // The original keeps its seat id; copies are not entered in the table.
        QCOMPARE(scene()->seatById(5), seat);
        scene()->m_history.undo();
        QCOMPARE(sceneItems().size(), 4);
    }

    void ctrlDSkipsCopiesNoLongerOnTheScene()
    {
        CArrangeSeat* seat = scene()->addSeat({125, 125});
        seat->setSelected(true);
        // Puts a "Move Item" step below the copy, so the undo further down has to take back the
        // copy and leave the moved seat on the scene.
        drag(view(), centre(seat), centre(seat) + QPointF(0, 100), Qt::LeftButton);
        mousePress(view(), centre(seat), Qt::LeftButton, Qt::LeftButton);
        mouseMove(view(), centre(seat), Qt::LeftButton);
        mouseRelease(view(), centre(seat), Qt::LeftButton, Qt::NoButton);
        // Copy by both buttons, then undo the copy: the copy list names an
        // item that is off the scene.
        const QPointF from = centre(seat);
        mousePress(view(), from, Qt::LeftButton, Qt::LeftButton);
        mousePress(view(), from, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        mouseMove(view(), from + QPointF(60, 0), Qt::LeftButton | Qt::RightButton);
        mouseRelease(view(), from + QPointF(60, 0), Qt::RightButton, Qt::LeftButton);
        mouseRelease(view(), from + QPointF(60, 0), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(sceneItems().size(), 2);
        scene()->m_history.undo();
        QCOMPARE(sceneItems().size(), 1);

        keyClick(view(), Qt::Key_D, Qt::ControlModifier);
        // The count stays at the original seat, and the copy list ends up empty instead of keeping
        // the item that was undone.
        QCOMPARE(sceneItems().size(), 1);
        QVERIFY(g_pToolMgr->copiedItems().isEmpty());
        QCOMPARE(undoTexts().last(), QString("Add CarrangeItem"));
    }

    void ctrlDWithEmptyCopyListRecordsEmptyStep()
    {
        keyClick(view(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(undoTexts(), QStringList{"Add CarrangeItem"});
        // A step without items must survive undo and redo without putting anything on the scene.
        scene()->m_history.undo();
        scene()->m_history.redo();
        QVERIFY(sceneItems().isEmpty());
    }

    void resizeByTheHandle_data()
    {
        QTest::addColumn<QSizeF>("start");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("plain") << QSizeF(50, 50) << QPointF(30, 10) << Qt::KeyboardModifiers() << QSize(80, 60);
        // The raw result would be -50 by 5; each side is raised to 20 separately.
        QTest::newRow("below 20 gives 20") << QSizeF(50, 50) << QPointF(-100, -45) << Qt::KeyboardModifiers()
                                           << QSize(20, 20);
        // The raw result is 80 by 140, and the square takes its side from the width, not from the
        // larger height.
        QTest::newRow("ctrl square") << QSizeF(50, 50) << QPointF(30, 90) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                     << QSize(80, 80);
        // The width doubles from 100 to 200 and the height follows from 50 to 100; the vertical
        // offset of 7 has no effect.
        QTest::newRow("shift proportional") << QSizeF(100, 50) << QPointF(100, 7)
                                            << Qt::KeyboardModifiers(Qt::ShiftModifier) << QSize(200, 100);
        // The width would be 10 and is raised to 20. The height then follows the 2:1 ratio to 10,
        // so the minimum does not apply to it.
        QTest::newRow("shift may go below 20") << QSizeF(100, 50) << QPointF(-90, 0)
                                               << Qt::KeyboardModifiers(Qt::ShiftModifier) << QSize(20, 10);
        // A width of 0.5 gives no usable ratio: scaling by it would make the height run into
        // thousands. The expected height is simply 50 + 10.
        QTest::newRow("shift without width") << QSizeF(0.5, 50) << QPointF(60, 10)
                                             << Qt::KeyboardModifiers(Qt::ShiftModifier) << QSize(60, 60);
    }

    void resizeByTheHandle()
    {
        QFETCH(QSizeF, start);
        QFETCH(QPointF, delta);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(QSize, expected);
        // Created directly because the rows need different starting sizes. The scene takes
        // ownership in addItem(), and adding it this way records no undo step.
        auto* item = new CArrangeItem;
        item->setWidth(start.width());
        item->setHeight(start.height());
        scene()->addItem(item);
        item->setPos(300, 200);
        // Inside the 5 x 5 handle at the bottom right corner.
        const QPointF handle = item->pos() + QPointF(qMax(0.0, start.width() - 2), start.height() - 2);
        // Goes through the view's whole pixels and back, so the check covers the point that the
        // mouse event will really hit.
        QVERIFY(item->isOnResizeHandle(item->mapFromScene(view()->mapToScene(viewPoint(view(), handle)))));
        drag(view(), handle, handle + delta, Qt::LeftButton, mods);

        // Converting to int drops fractions, which the narrow row needs: its starting width of 0.5
        // compares as 0 after undo.
        QCOMPARE(QSize(int(item->width()), int(item->height())), expected);
        QCOMPARE(item->pos(), QPointF(300, 200));
        QCOMPARE(undoTexts(), QStringList{"Set Item Size"});
        scene()->m_history.undo();
        QCOMPARE(QSize(int(item->width()), int(item->height())), QSize(int(start.width()), int(start.height())));
        scene()->m_history.redo();
        QCOMPARE(QSize(int(item->width()), int(item->height())), expected);
    }

    // The right button on the handle previews the new size, measured from
    // where that button went down, but changes nothing: a release of the
    // right button alone is the item's context menu, not a resize.
    void rightDragOnTheHandleResizesNothing()
    {
        auto* item = new CArrangeItem;
        item->setWidth(50);
        item->setHeight(50);
        scene()->addItem(item);
        item->setPos(300, 200);
        const QPointF handle = item->pos() + QPointF(48, 48);
        mousePress(view(), handle, Qt::RightButton, Qt::RightButton);
        mouseMove(view(), handle + QPointF(15, 5), Qt::RightButton);
        mouseMove(view(), handle + QPointF(30, 10), Qt::RightButton);
        QList<CArrangeCache*> caches;
        for (QGraphicsItem* gi : scene()->items()) {
            if (auto* c = dynamic_cast<CArrangeCache*>(gi))
                caches.append(c);
        }
        QCOMPARE(caches.size(), 1);
        // 50 + 30 by 50 + 10, measured from the press and not from the move in between.
        QCOMPARE(QSizeF(caches[0]->width(), caches[0]->height()), QSizeF(80, 60));
        mouseRelease(view(), handle + QPointF(30, 10), Qt::RightButton, Qt::NoButton);
        QCOMPARE(QSizeF(item->width(), item->height()), QSizeF(50, 50));
        QCOMPARE(item->pos(), QPointF(300, 200));
        QVERIFY(undoTexts().isEmpty());
        for (QGraphicsItem* gi : scene()->items())
            QVERIFY(!dynamic_cast<CArrangeCache*>(gi));
    }

    void resizedItemIsHitInItsNewArea()
    {
        CArrangeSeat* seat = scene()->addSeat({225, 225});
        // Lets the scene finish its pending work with the seat at its old size, so the clicks
        // below show whether hit testing follows a later resize.
        QApplication::processEvents();
        drag(view(), {248, 248}, {348, 348}, Qt::LeftButton);
        QCOMPARE(seat->width(), 150.0);
        scene()->clearSelection();
        // The seat covered 200 to 250 and now reaches 350, so 330 lies in the new area only. After
        // the undo the same point must miss.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, viewPoint(view(), {330, 330}));
        QVERIFY(seat->isSelected());
        scene()->m_history.undo();
        scene()->clearSelection();
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, viewPoint(view(), {330, 330}));
        QVERIFY(!seat->isSelected());
    }

    // Delete through the view (one step, seat ids, meeting control): tst_arrangeview.

    void editSelectionDragsLikeSceneLayout()
    {
        KelTest::setWorkMode(USER_EDIT);
        g_pToolMgr->setTool(TOOL_EDITSELECT);
        CArrangeSeat* seat = scene()->addSeat({200, 200});
        drag(view(), centre(seat), centre(seat) + QPointF(-50, 20), Qt::LeftButton);
        // The corner (175, 175) moved by (-50, 20), with the same step text as in the other work
        // mode.
        QCOMPARE(seat->pos(), QPointF(125, 195));
        QCOMPARE(undoTexts(), QStringList{"Move Item"});
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSelectTool)
#include "tst_selecttool.moc"
