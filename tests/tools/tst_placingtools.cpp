/*
 * Clicks the arrange view with synthetic mouse events and checks which item each placing tool puts
 * in the scene, which undo steps it records and which tool is current afterwards. One editing
 * window serves the whole run, and init() gives every test and data row a fresh page. A typical
 * test sets a kind on the tool object, makes that tool current through g_pToolMgr, clicks the
 * viewport, then reads back the scene, its history and the manager's index. The tools, the manager
 * and the user mode are global, so a changed value stays until something puts it back.
 */
#include "support/ViewDriver.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeEllipse.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeHostItem.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangePixmap.h"
#include "scene/CArrangeText.h"
#include "tools/CToolBackGround.h"
#include "tools/CToolElectScreen.h"
#include "tools/CToolCustomizeBtn.h"
#include "tools/CToolMgr.h"
#include "tools/CToolBtnSeat.h"
#include "tools/CToolSeat.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace KelTest;

class TestPlacingTools : public QObject
{
    Q_OBJECT
private:
    // Declared before m_win so that it is destroyed after it: members go in reverse order, and the
    // window was built with this directory.
    QTemporaryDir m_dir;
    std::unique_ptr<EditingWindow> m_win;

    CArrangeScene* scene() const { return m_win->scene(); }
    CArrangeView* view() const { return m_win->view(); }

    // Keeps only the CArrangeItem objects, so the counts in the tests are not disturbed by other
    // graphics items in the scene. QGraphicsScene::items() lists the topmost item first, which
    // does not matter where a single item is expected.
    QList<CArrangeItem*> sceneItems() const
    {
        QList<CArrangeItem*> items;
        for (QGraphicsItem* gi : scene()->items()) {
            if (auto* item = dynamic_cast<CArrangeItem*>(gi))
                items.append(item);
        }
        return items;
    }

    // The history fills the list it is given. The tests compare the whole list, so an extra step
    // fails them as surely as a missing one.
    QStringList undoTexts() const
    {
        QStringList texts;
        scene()->m_history.undoTexts(texts);
        return texts;
    }

private Q_SLOTS:
    void initTestCase() { m_win = std::make_unique<EditingWindow>(m_dir); }
    void cleanupTestCase() { m_win.reset(); }

    // Qt Test calls this before every test function and again before every data row, so each row
    // starts on a new page.
    void init()
    {
        resetEditingState();
        m_win->addPage(QStringLiteral("page"));
        // The kind is stored on the tool object, which outlives a test. Rows that switch the seat
        // tool to text or host would otherwise leave that kind to the tests after them.
        static_cast<CToolSeat*>(g_pToolMgr->getTool(TOOL_SEAT))->m_nKind = SEATTOOL_SEAT;
    }

    void seatClickPlacesCentredSeatAndReturnsToSelection()
    {
        g_pToolMgr->setTool(TOOL_SEAT);
        // A viewport position is whole pixels, so the scene point really clicked may differ a
        // little from (300, 200). The expected centre is therefore mapped back from this same
        // pixel further down.
        const QPoint click = viewPoint(view(), QPointF(300, 200));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, click);

        const QList<CArrangeItem*> items = sceneItems();
        QCOMPARE(items.size(), 1);
        auto* seat = qobject_cast<CArrangeSeat*>(items.first());
        QVERIFY(seat);
        // Id 0 stands for a seat without a number. The loop below starts at 1 for that reason and
        // checks that no entry of the seat table points to the new seat.
        QCOMPARE(seat->m_nSeatId, 0);
        const QPointF clickScene = view()->mapToScene(click);
        QCOMPARE(seat->pos() + QPointF(seat->width() / 2, seat->height() / 2), clickScene);
        QCOMPARE(undoTexts(), QStringList{"Add CarrangeItem"});
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SELECT));
        for (int id = 1; id < CArrangeScene::kSeatTableSize; ++id)
            QVERIFY(scene()->seatById(id) != seat);

        // Undo takes the very object off the scene, redo brings it back.
        QPointer<CArrangeSeat> guard(seat);
        // The position is noted before the undo, to show that redo brings the seat back to the
        // same place.
        const QPointF pos = seat->pos();
        scene()->m_history.undo();
        // The QPointer would have become null if undo had deleted the seat. The item must survive
        // off the scene, since redo puts back this same pointer and not a copy.
        QVERIFY(guard);
        QVERIFY(!seat->scene());
        QVERIFY(sceneItems().isEmpty());
        scene()->m_history.redo();
        QCOMPARE(sceneItems(), QList<CArrangeItem*>{seat});
        QCOMPARE(seat->pos(), pos);
    }

    // Eight kinds for each of two tools give 16 rows, and the five rows at the end bring the total
    // to 21. The kind is a plain int because the shape tools use ITEMTOOL values and the other two
    // SEATTOOL values.
    void eachPlacingToolPlacesItsKind_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("made");
        QTest::addColumn<bool>("live");
        const QList<QPair<int, QString>> kinds = {
            {ITEMTOOL_RECT, "rect"},          {ITEMTOOL_ELLIPSE, "ellipse"},
            {ITEMTOOL_PIE, "pie"},            {ITEMTOOL_COLUMN, "column"},
            {ITEMTOOL_STATICTEXT, "static"},  {ITEMTOOL_DYNAMICTEXT, "dynamic"},
            {ITEMTOOL_PIXMAP, "pixmap"},      {ITEMTOOL_PDF, "pdf"}};
        for (int tool : {int(TOOL_BACKGROUND), int(TOOL_CUSTOMIZEBTN)}) {
            for (const auto& k : kinds) {
                // Pies, columns and dynamic texts are the kinds expected in the scene's list of
                // live items; the others must stay out of it.
                const bool live = k.second == "pie" || k.second == "column" || k.second == "dynamic";
                // The tool number is part of the row name because both tools run through the same
                // kinds, and without it each name would occur twice.
                QTest::addRow("tool %d %s", tool, qPrintable(k.second)) << tool << k.first << k.second << live;
            }
        }
        QTest::newRow("seat") << int(TOOL_SEAT) << int(SEATTOOL_SEAT) << "seat" << false;
        QTest::newRow("seat tool name screen") << int(TOOL_SEAT) << int(SEATTOOL_TEXT) << "text" << false;
        QTest::newRow("seat tool host") << int(TOOL_SEAT) << int(SEATTOOL_HOST) << "host" << false;
        QTest::newRow("name screen tool text") << int(TOOL_ELECTSCREEN) << int(SEATTOOL_TEXT) << "text" << false;
        QTest::newRow("name screen tool host") << int(TOOL_ELECTSCREEN) << int(SEATTOOL_HOST) << "host" << false;
    }

    // Places one item with the tool and kind of the row, identifies it by its C++ class and takes
    // it through undo and redo. The kind has to be set before the click, as it decides what the
    // click creates.
    void eachPlacingToolPlacesItsKind()
    {
        QFETCH(int, tool);
        QFETCH(int, kind);
        QFETCH(QString, made);
        QFETCH(bool, live);
        CTool* t = g_pToolMgr->getTool(tool);
        // Each tool class has its own m_nKind, so the cast finds the class first. The last branch
        // may use static_cast because the only other tool in the rows is the seat tool.
        if (auto* b = qobject_cast<CToolBackGround*>(t))
            b->m_nKind = kind;
        else if (auto* c = qobject_cast<CToolCustomizeBtn*>(t))
            c->m_nKind = kind;
        else if (auto* e = qobject_cast<CToolElectScreen*>(t))
            e->m_nKind = kind;
        else
            static_cast<CToolSeat*>(t)->m_nKind = kind;
        g_pToolMgr->setTool(tool);
        const QPoint click = viewPoint(view(), QPointF(420, 310));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, click);

        QCOMPARE(sceneItems().size(), 1);
        CArrangeItem* item = sceneItems().first();
        // The static text is compared by exact type, as a dynamic_cast would accept a derived
        // class as well. The other entries do accept derived classes.
        const QMap<QString, bool> is = {
            {"rect", dynamic_cast<CArrangeRect*>(item) != nullptr},
            {"ellipse", dynamic_cast<CArrangeEllipse*>(item) != nullptr},
            {"pie", dynamic_cast<CArrangePrjPie*>(item) != nullptr},
            {"column", dynamic_cast<CArrangeColumn*>(item) != nullptr},
            {"static", typeid(*item) == typeid(CArrangeStaticText)},
            {"dynamic", dynamic_cast<CArrangeDynamicText*>(item) != nullptr},
            {"seat", dynamic_cast<CArrangeSeat*>(item) != nullptr},
            {"pixmap", dynamic_cast<CArrangePixmap*>(item) != nullptr},
            {"pdf", dynamic_cast<CArrangePDF*>(item) != nullptr},
            {"text", dynamic_cast<CArrangeText*>(item) != nullptr},
            {"host", dynamic_cast<CArrangeHostItem*>(item) != nullptr}};
        // QMap::value() gives false for a key it does not hold, so a mistyped name in the data
        // table fails here and does not pass unnoticed.
        QVERIFY(is.value(made));
        const QPointF centre = item->pos() + QPointF(item->width() / 2, item->height() / 2);
        // The centre may be off by less than one unit in x and y together, where the seat test
        // above demands an exact match.
        QVERIFY((centre - view()->mapToScene(click)).manhattanLength() < 1);
        QCOMPARE(scene()->liveItems().contains(item), live);
        QCOMPARE(undoTexts(), QStringList{"Add CarrangeItem"});
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SELECT));

        QPointer<CArrangeItem> guard(item);
        scene()->m_history.undo();
        QVERIFY(sceneItems().isEmpty());
        scene()->m_history.redo();
        QCOMPARE(sceneItems(), QList<CArrangeItem*>{item});
        QVERIFY(guard);
    }

    // Each row pairs a tool with a work mode and gives the tool expected after one click. Only the
    // shift rows expect the placing tool itself to remain.
    void toolAfterAPlacingClick_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("toolAfter");
        // The seat and host tools always hand back to the scene-layout tool;
        // the others to the selection tool of the work mode.
        QTest::newRow("seat, meeting edit") << int(TOOL_SEAT) << int(USER_EDIT) << int(Qt::NoModifier) << int(TOOL_SELECT);
        QTest::newRow("seat, meeting control") << int(TOOL_SEAT) << int(USER_CONSUMER) << int(Qt::NoModifier)
                                               << int(TOOL_SELECT);
        QTest::newRow("host, meeting edit") << int(TOOL_BTNHOST) << int(USER_EDIT) << int(Qt::NoModifier)
                                            << int(TOOL_SELECT);
        QTest::newRow("shapes, meeting edit") << int(TOOL_BACKGROUND) << int(USER_EDIT) << int(Qt::NoModifier)
                                              << int(TOOL_EDITSELECT);
        QTest::newRow("name screen, meeting control") << int(TOOL_ELECTSCREEN) << int(USER_CONSUMER)
                                                      << int(Qt::NoModifier) << int(TOOL_CONSELECT);
        QTest::newRow("custom item, meeting edit") << int(TOOL_CUSTOMIZEBTN) << int(USER_EDIT) << int(Qt::NoModifier)
                                                   << int(TOOL_EDITSELECT);
        QTest::newRow("custom item, shift") << int(TOOL_CUSTOMIZEBTN) << int(USER_EDIT) << int(Qt::ShiftModifier)
                                            << int(TOOL_CUSTOMIZEBTN);
        QTest::newRow("name screen, shift") << int(TOOL_ELECTSCREEN) << int(USER_PROJECT) << int(Qt::ShiftModifier)
                                            << int(TOOL_ELECTSCREEN);
    }

    void toolAfterAPlacingClick()
    {
        QFETCH(int, tool);
        QFETCH(int, mode);
        QFETCH(int, modifiers);
        QFETCH(int, toolAfter);
        // These three tools get a kind that places an item, whatever an earlier test left in them.
        // The seat tool has its kind from init(), and the host tool needs none here.
        static_cast<CToolBackGround*>(g_pToolMgr->getTool(TOOL_BACKGROUND))->m_nKind = ITEMTOOL_RECT;
        static_cast<CToolCustomizeBtn*>(g_pToolMgr->getTool(TOOL_CUSTOMIZEBTN))->m_nKind = ITEMTOOL_ELLIPSE;
        static_cast<CToolElectScreen*>(g_pToolMgr->getTool(TOOL_ELECTSCREEN))->m_nKind = SEATTOOL_TEXT;
        // The mode must be set before the click, because the tool that follows depends on it:
        // after the name screen tool, USER_CONSUMER leads to TOOL_CONSELECT.
        g_pUserMgr->m_nCurrentMode = UserMode(mode);
        g_pToolMgr->setTool(tool);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers),
                          viewPoint(view(), {300, 300}));
        QCOMPARE(sceneItems().size(), 1);
        QCOMPARE(g_pToolMgr->currentIndex(), toolAfter);
    }

    // With or without Shift the host item is placed and the undo list stays empty; only the tool
    // that follows differs.
    void hostToolPlacesWithoutUndoStep_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("toolAfter");
        QTest::newRow("plain") << int(Qt::NoModifier) << int(TOOL_SELECT);
        QTest::newRow("shift") << int(Qt::ShiftModifier) << int(TOOL_BTNHOST);
    }

    void hostToolPlacesWithoutUndoStep()
    {
        QFETCH(int, modifiers);
        QFETCH(int, toolAfter);
        g_pToolMgr->setTool(TOOL_BTNHOST);
        const QPoint click = viewPoint(view(), QPointF(250, 250));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), click);
        QCOMPARE(sceneItems().size(), 1);
        CArrangeItem* host = sceneItems().first();
        QVERIFY(dynamic_cast<CArrangeHostItem*>(host));
        QCOMPARE(host->pos() + QPointF(host->width() / 2, host->height() / 2), view()->mapToScene(click));
        // Unlike the tools above, which record "Add CarrangeItem" for a click, the host tool
        // leaves nothing to undo.
        QVERIFY(undoTexts().isEmpty());
        QCOMPARE(g_pToolMgr->currentIndex(), toolAfter);
    }

    // Two shift clicks place two seats as two separate undo steps, so each seat can be undone by
    // itself.
    void shiftKeepsThePlacingTool()
    {
        g_pToolMgr->setTool(TOOL_SEAT);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ShiftModifier, viewPoint(view(), {100, 100}));
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SEAT));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ShiftModifier, viewPoint(view(), {300, 100}));
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SEAT));
        QCOMPARE(sceneItems().size(), 2);
        QCOMPARE(undoTexts(), (QStringList{"Add CarrangeItem", "Add CarrangeItem"}));
    }

    // A double click on the seat button keeps the tool for a row of seats
    // until Esc or another tool; a single click places one seat again.
    void doubleClickedSeatButtonKeepsTheTool()
    {
        QAbstractButton* button = m_win->window()->m_pLayoutSeat;
        QTest::mouseDClick(button, Qt::LeftButton);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SEAT));
        // None of these clicks holds Shift, so it is the double click on the button that keeps the
        // tool through all three.
        for (int x : {100, 200, 300})
            QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, viewPoint(view(), {double(x), 100}));
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SEAT));
        QCOMPARE(sceneItems().size(), 3);
        // Esc changes the tool, which ends the row.
        keyClick(view(), Qt::Key_Escape);
        QVERIFY(g_pToolMgr->currentIndex() != int(TOOL_SEAT));

        // Chosen again with one click: one seat, then the pointer.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SEAT));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, viewPoint(view(), {100, 300}));
        QCOMPARE(sceneItems().size(), 4);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SELECT));

        // Another tool ends a staying one too.
        QTest::mouseDClick(button, Qt::LeftButton);
        // The hand tool in between is the point of this step. When the seat tool is set again,
        // nothing of the double click may be left, so one plain click places a seat and goes back
        // to selection.
        g_pToolMgr->setTool(TOOL_HAND);
        g_pToolMgr->setTool(TOOL_SEAT);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, viewPoint(view(), {300, 300}));
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_SELECT));
    }

    void placedItemCanBeDraggedInTheSamePress()
    {
        // The tool changes inside the press, so the rest of the press belongs
        // to the selection tool: dragging on moves the new seat, as its own step.
        g_pToolMgr->setTool(TOOL_SEAT);
        const QPointF at(400, 300);
        // Press, move and release come as one gesture: the press places the seat, the move drags
        // it 60 to the right.
        drag(view(), at, at + QPointF(60, 0), Qt::LeftButton);
        QCOMPARE(sceneItems().size(), 1);
        CArrangeItem* seat = sceneItems().first();
        // The press centres the seat on the clicked pixel, so after the drag its centre lies 60
        // further right, near x = 460 for a press at 400.
        QCOMPARE(seat->pos().x() + seat->width() / 2, view()->mapToScene(viewPoint(view(), at)).x() + 60);
        QCOMPARE(undoTexts(), (QStringList{"Add CarrangeItem", "Move Item"}));
    }

    // Covers the tool that follows when a click places nothing: each mode leads to its own
    // selection tool, and Shift keeps the placing tool as it does after a real placement.
    void unacceptedKindRecordsEmptyStepAndReturnsToModeTool_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("toolAfter");
        QTest::newRow("scene layout") << int(USER_PROJECT) << int(Qt::NoModifier) << int(TOOL_SELECT);
        QTest::newRow("meeting edit") << int(USER_EDIT) << int(Qt::NoModifier) << int(TOOL_EDITSELECT);
        QTest::newRow("meeting control") << int(USER_CONSUMER) << int(Qt::NoModifier) << int(TOOL_CONSELECT);
        QTest::newRow("shift keeps tool") << int(USER_EDIT) << int(Qt::ShiftModifier) << int(TOOL_BACKGROUND);
    }

    void unacceptedKindRecordsEmptyStepAndReturnsToModeTool()
    {
        QFETCH(int, mode);
        QFETCH(int, modifiers);
        QFETCH(int, toolAfter);
        g_pUserMgr->m_nCurrentMode = UserMode(mode);
        auto* tool = static_cast<CToolBackGround*>(g_pToolMgr->getTool(TOOL_BACKGROUND));
        // The old kind is kept because init() resets the kind of the seat tool only, not of this
        // one.
        const int kept = tool->m_nKind;
        tool->m_nKind = 10; // names no item
        g_pToolMgr->setTool(TOOL_BACKGROUND);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers),
                          viewPoint(view(), {200, 200}));
        // Put back before the first check, since a failing QCOMPARE returns from the function and
        // would leave the odd kind in the tool.
        tool->m_nKind = kept;
        QVERIFY(sceneItems().isEmpty());
        QCOMPARE(undoTexts(), QStringList{"Add CarrangeItem"});
        QCOMPARE(g_pToolMgr->currentIndex(), toolAfter);
        // The empty step undoes and redoes without effect.
        scene()->m_history.undo();
        scene()->m_history.redo();
        QVERIFY(sceneItems().isEmpty());
    }

    void handToolNeitherSelectsNorReachesItems()
    {
        // addSeat() takes the centre of the seat. The seat is 50 x 50, so its position is 200 - 25
        // = 175 in both directions, the value compared after the drag.
        CArrangeSeat* seat = scene()->addSeat({200, 200});
        g_pToolMgr->setTool(TOOL_HAND);
        QCOMPARE(view()->dragMode(), QGraphicsView::ScrollHandDrag);
        drag(view(), {200, 200}, {260, 240}, Qt::LeftButton);
        QVERIFY(!seat->isSelected());
        QCOMPARE(seat->pos(), QPointF(175, 175));
        QVERIFY(undoTexts().isEmpty());
        // The view's drag mode follows the current tool, so leaving the hand must bring the rubber
        // band back.
        g_pToolMgr->setTool(TOOL_SELECT);
        QCOMPARE(view()->dragMode(), QGraphicsView::RubberBandDrag);
    }

    // Escape alternating the hand and the mode's selection: tst_arrangeview.

    void selectingTheCurrentToolSignalsAgain()
    {
        // Setting the tool that is already current still emits the signal, so two calls give two
        // signals whatever tool was current before.
        QSignalSpy spy(g_pToolMgr, &CToolMgr::si_setTool);
        g_pToolMgr->setTool(TOOL_SELECT);
        g_pToolMgr->setTool(TOOL_SELECT);
        QCOMPARE(spy.count(), 2);
    }

    // The TOOL_ values are positions in the manager's list. Inserting or moving a tool without
    // changing the enum to match would make getTool() return the wrong class, which the name
    // comparison shows.
    void managerHoldsSixteenToolsInIndexOrder()
    {
        QCOMPARE(int(g_pToolMgr->m_tools.size()), int(TOOL_COUNT));
        const QList<QByteArray> names = {"CToolSelect", "CToolHand", "CToolSeat", "CToolBackGround",
                                         "CToolElectScreen", "CToolConSelect", "CToolEditSelect", "CToolSign",
                                         "CToolVote", "CToolBtnHost", "CToolScaleRubber", "CToolCusor",
                                         "CToolKeyBoard", "CToolCustomizeBtn", "CToolElect", "CToolRate"};
        for (int i = 0; i < TOOL_COUNT; ++i)
            QCOMPARE(QByteArray(g_pToolMgr->getTool(i)->metaObject()->className()), names.at(i));
        // -1 and 16 lie just outside the valid range 0 to 15, and getTool() answers both with
        // null.
        QVERIFY(!g_pToolMgr->getTool(-1));
        QVERIFY(!g_pToolMgr->getTool(16));
        // Events while no tool is current are dropped.
        g_pToolMgr->setTool(99);
        QVERIFY(!g_pToolMgr->currentTool());
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, viewPoint(view(), {50, 50}));
        QVERIFY(sceneItems().isEmpty());
    }
};

// QTEST_MAIN supplies main() with an application object. The moc output is included below because
// a Q_OBJECT class defined in a source file needs it in the same translation unit.
QTEST_MAIN(TestPlacingTools)
#include "tst_placingtools.moc"
