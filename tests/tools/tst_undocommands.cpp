/*
 * Runs the undo and redo steps against a real window and checks two things: who frees an item once
 * no step can bring it back, and which values each kind of step puts back. A test first changes
 * the scene, view or tab bar by hand, then creates the step, which enters the current page's
 * history by itself and is never stored by the test. Undo, redo, clearing or further steps then
 * drive that history. The window is shared by all tests, while each test gets a page of its own to
 * work on.
 */
#include "support/ItemTestHelpers.h"
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "devices/CAction_Text.h"
#include "properties/CAction_DlgReName.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangePixmap.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeText.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "tools/CAction_AddItem.h"
#include "tools/CAction_BackgroudColor.h"
#include "tools/CAction_BordAClor.h"
#include "tools/CAction_ColummSetting.h"
#include "tools/CAction_DeleteItem.h"
#include "tools/CAction_DeletePixMap.h"
#include "tools/CAction_DynamicText.h"
#include "tools/CAction_FillColor.h"
#include "tools/CAction_Font.h"
#include "tools/CAction_PictureChange.h"
#include "tools/CAction_PieSetting.h"
#include "tools/CAction_Size.h"
#include "tools/CAction_StaticTex.h"
#include "tools/CToolMgr.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace KelTest;

class TestUndoCommands : public QObject
{
    Q_OBJECT
private:
    // Declared before the window so that it is destroyed after it; the window is built with this
    // directory.
    QTemporaryDir m_dir;
    std::unique_ptr<EditingWindow> m_win;

    CArrangeScene* scene() const { return m_win->scene(); }
    CArrangeView* view() const { return m_win->view(); }
    CActionHistory& history() const { return scene()->m_history; }

    // Adds a seat the way a placing tool does: applied first, then recorded.
    CArrangeSeat* placeSeat(const QPointF& at)
    {
        // The order matters: recording does not add the seat, so without this call the step would
        // describe an item that is in no scene.
        CArrangeSeat* seat = scene()->addSeat(at);
        new CAction_AddItem({seat});
        return seat;
    }

    // Takes the items off the scene first and then records them in one step. After removeItem the
    // scene no longer owns them, so the history's step is what keeps them and later frees them.
    // The map value is the seat id to give back on undo; 0 means the seat had none, so tests that
    // need an id build the step themselves.
    void deleteItems(const QList<CArrangeItem*>& items)
    {
        QMap<QGraphicsItem*, int> map;
        for (CArrangeItem* i : items) {
            map.insert(i, 0);
            scene()->removeItem(i);
        }
        new CAction_DeleteItem(map);
    }

    // Records steps that touch no item, so they only move the history along. One is enough to drop
    // all undone steps; once the history holds kMaxActions, each further one pushes out the
    // oldest.
    void fillHistory(int count)
    {
        for (int i = 0; i < count; ++i)
            new CAction_Size({}, {});
    }

private Q_SLOTS:
    void initTestCase() { m_win = std::make_unique<EditingWindow>(m_dir); }
    void cleanupTestCase() { m_win.reset(); }

    void init()
    {
        // Global editing state outlives a single test, so it is reset before the new page arrives.
        // Tests compare exact counts and whole lists of step texts, which relies on the page
        // starting with an empty history.
        resetEditingState();
        m_win->addPage(QStringLiteral("page"));
    }

    void undoneAdditionIsFreedWhenDropped()
    {
        // The tests hold items through QPointer because it turns null when the object is
        // destroyed, which makes the freeing visible without touching a dead pointer.
        QPointer<CArrangeSeat> seat = placeSeat({100, 100});
        // Puts the seat on the copy list as well, so that freeing it has to take it off there too;
        // otherwise a later paste would read a dead pointer.
        g_pToolMgr->setCopiedItems({seat.data()});
        history().undo();
        // Undo alone must not free the seat, since a redo could still bring it back.
        QVERIFY(seat);
        // A new step drops the undone one, and with it the item nobody can
        // bring back any more.
        fillHistory(1);
        QVERIFY(!seat);
        QVERIFY(g_pToolMgr->m_copiedItems.isEmpty());
    }

    void closingTheWindowWithStepsHoldingDeletedItems()
    {
        // Quitting after a deletion: the pages' histories free the deleted
        // items while the window's widgets are being torn down.
        auto* closing = new MainWindow(nullptr);
        // Steps are recorded in the page that currentView() finds through this global, so it has
        // to point at the new window before the deletion below is recorded.
        g_pMainWindow = closing;
        // A failed check returns from the test at once, so a scope guard hands the global back to
        // the shared window on every way out. It is needed on success too, because deleting the
        // window leaves the global null.
        const auto restore = qScopeGuard([this]() { g_pMainWindow = m_win->window(); });
        closing->meetingTabWidget()->addScene(QStringLiteral("meeting page"));
        CArrangeView* page = closing->sceneTabWidget()->addScene(QStringLiteral("layout page"));
        closing->sceneTabWidget()->setCurrentWidget(page);
        QCOMPARE(currentView(), page);
        QPointer<CArrangeSeat> seat = page->arrangeScene()->addSeat({100, 100});
        // Once off the scene, the seat would not be freed with it; only the step in the page's
        // history can do that when the window goes.
        page->arrangeScene()->removeItem(seat);
        new CAction_DeleteItem({{seat.data(), 0}});
        QCOMPARE(page->arrangeScene()->m_history.count(), 1);

        delete closing;
        QVERIFY(!seat);
        // Nothing may reach the window through the global once it is gone.
        QVERIFY(!g_pMainWindow);
        QVERIFY(!currentView());
    }

    void appliedAdditionLeavesItsItemToTheScene()
    {
        QPointer<CArrangeSeat> seat = placeSeat({100, 100});
        // With the addition this makes kMaxActions + 1 steps, so the addition is pushed out while
        // still applied. An applied addition must not free its item, which is in use on the scene.
        fillHistory(CActionHistory::kMaxActions);
        QCOMPARE(history().count(), CActionHistory::kMaxActions);
        QVERIFY(seat);
        QCOMPARE(seat->scene(), scene());
    }

    void deletionFreesItsItemsWhenDropped()
    {
        // Added without an addition step, so the deletion is the only step that refers to the
        // seat.
        CArrangeSeat* seat = scene()->addSeat({100, 100});
        QPointer<CArrangeSeat> guard(seat);
        deleteItems({seat});
        QVERIFY(guard);
        // The deletion is still applied, so dropping it removes the last way back to the seat and
        // must free it.
        history().clear();
        QVERIFY(!guard);
    }

    void undoneDeletionLeavesItsItemsAlone()
    {
        CArrangeSeat* seat = scene()->addSeat({100, 100});
        QPointer<CArrangeSeat> guard(seat);
        deleteItems({seat});
        // Back on the scene, the seat belongs to it again, so dropping the undone step must leave
        // it alone.
        history().undo();
        history().clear();
        QVERIFY(guard);
        QCOMPARE(seat->scene(), scene());
    }

    void itemHeldByTwoStepsIsFreedOnce()
    {
        // Placed, then deleted; both steps undone; a new step drops both.
        QPointer<CArrangeSeat> seat = placeSeat({100, 100});
        deleteItems({seat.data()});
        history().undo();
        history().undo();
        QVERIFY(seat);
        // Off the scene and held by two undone steps at once. Whichever step goes first may free
        // it, and the other must notice that instead of deleting it a second time.
        QVERIFY(!seat->scene());
        fillHistory(1);
        QVERIFY(!seat);
        QCOMPARE(history().count(), 1);
    }

    void droppingTheOldestStepKeepsADeletedItemForLaterUndo()
    {
        QPointer<CArrangeSeat> seat = placeSeat({100, 100});
        deleteItems({seat.data()});
        // Addition, deletion and kMaxActions - 1 fillers make one step too many, so just the
        // addition goes. It is still applied but its seat is off the scene, and the deletion still
        // needs that seat.
        fillHistory(CActionHistory::kMaxActions - 1); // the addition drops off
        QCOMPARE(history().count(), CActionHistory::kMaxActions);
        QVERIFY(seat);
        // The fillers are undone first; the last round reaches the deletion and brings the seat
        // back.
        for (int i = 0; i < CActionHistory::kMaxActions; ++i)
            history().undo();
        QVERIFY(seat);
        QCOMPARE(seat->scene(), scene());
    }

    void freedSeatLeavesNoTableEntryBehind()
    {
        QPointer<CArrangeSeat> seat = placeSeat({100, 100});
        // The id table refers to the seat separately from the scene, so freeing the seat has to
        // clear its entry or the lookup below would return a dead pointer.
        scene()->setSeatId(12, seat.data());
        history().undo();
        fillHistory(1);
        QVERIFY(!seat);
        QVERIFY(!scene()->seatById(12));
    }

    void freedChartLeavesTheLiveListAndPaintsNothing()
    {
        CArrangeColumn* column = scene()->addColumn({200, 200});
        new CAction_AddItem({column});
        QVERIFY(scene()->liveItems().contains(column));
        // Taken while the column still exists, as its area cannot be asked for after it is freed.
        const QRectF where = column->sceneBoundingRect();
        QPointer<CArrangeColumn> guard(column);
        history().undo();
        fillHistory(1);
        QVERIFY(!guard);
        QVERIFY(scene()->liveItems().isEmpty());
        QSignalSpy changed(scene(), &QGraphicsScene::changed);
        // QGraphicsScene reports changes from the event loop. Repaints still pending from removing
        // the column are let through and cleared here, so that what follows comes from
        // updateLiveItems() alone.
        QCoreApplication::processEvents();
        changed.clear();
        scene()->updateLiveItems();
        for (const QRectF& r : KelTest::changesUpToFence(scene(), changed))
            QVERIFY(!r.intersects(where));
    }

    void stepsSkipObjectsThatWereFreed()
    {
        CArrangeSeat* seat = placeSeat({100, 100});
        CArrangeSeat* kept = placeSeat({300, 100});
        kept->setWidth(80);
        kept->setHeight(80);
        // The first map holds the values for undo, the second those for redo. Both seats are in
        // one step, so a freed one must not stop the step from reaching the other.
        new CAction_Size({{seat, QSize(50, 50)}, {kept, QSize(50, 50)}}, {{seat, QSize(80, 80)}, {kept, QSize(80, 80)}});
        // Something outside the commands frees the item (a scene cleared for
        // an import, say).
        delete seat;
        history().undo();
        // The freed item is passed over; the other one of the step is not.
        QCOMPARE(QSizeF(kept->width(), kept->height()), QSizeF(50, 50));
        // This undoes the addition of the second seat, which takes it off the scene but leaves its
        // size at 50. The two redos then add it again and set 80, ending at index 3 with all three
        // steps applied.
        history().undo();
        QCOMPARE(QSizeF(kept->width(), kept->height()), QSizeF(50, 50));
        history().redo();
        QCOMPARE(QSizeF(kept->width(), kept->height()), QSizeF(50, 50));
        history().redo();
        QCOMPARE(QSizeF(kept->width(), kept->height()), QSizeF(80, 80));
        QCOMPARE(history().index(), 3);
    }

    void viewStepsSkipClosedViews()
    {
        CArrangeView* shown = view();
        // Has no parent and is not a page of the window, so the test can delete it while steps
        // still refer to it.
        auto* other = new CArrangeView(nullptr);
        new CAction_DeletePixMap({{other, QString("a.png")}, {shown, QString("old.png")}},
                                 {{other, QString()}, {shown, QString()}});
        new CAction_BackgroudColor({{other, QBrush(Qt::red)}}, {{other, QBrush(Qt::blue)}});
        delete other;
        // The newest step names only the deleted view and has nothing to do, yet it still counts
        // as one undo. The second undo reaches the picture step and restores the view that is
        // left.
        history().undo();
        history().undo();
        QCOMPARE(shown->m_strBackgroundPicture, QString("old.png"));
        history().redo();
        QCOMPARE(shown->m_strBackgroundPicture, QString());
    }

    void backgroundColourAndRename()
    {
        const QBrush before = scene()->backgroundBrush();
        scene()->setBackgroundBrush(QBrush(Qt::green));
        new CAction_BackgroudColor({{view(), before}}, {{view(), QBrush(Qt::green)}});
        QTabBar* bar = m_win->window()->sceneTabWidget()->tabBar();
        const QString oldName = bar->tabText(bar->currentIndex());
        bar->setTabText(bar->currentIndex(), "renamed");
        new CAction_DlgReName({{bar, oldName}}, {{bar, QString("renamed")}});

        // Texts come oldest first, whereas undo runs from the newest, so the tab name goes back
        // before the colour does.
        QStringList texts;
        history().undoTexts(texts);
        QCOMPARE(texts, (QStringList{"Set Item BackGroudColor", "Item ReName"}));
        history().undo();
        QCOMPARE(bar->tabText(bar->currentIndex()), oldName);
        history().undo();
        QCOMPARE(scene()->backgroundBrush(), before);
        history().redo();
        history().redo();
        QCOMPARE(scene()->backgroundBrush().color(), QColor(Qt::green));
        QCOMPARE(bar->tabText(bar->currentIndex()), QString("renamed"));
    }

    // A rename step whose tab bar was closed meanwhile passes it over and
    // still renames the other tab of the step.
    void renameSkipsTabBarsThatAreGone()
    {
        QTabBar* bar = m_win->window()->sceneTabWidget()->tabBar();
        const QString oldName = bar->tabText(bar->currentIndex());
        auto* gone = new QTabBar;
        gone->addTab(QStringLiteral("old"));
        bar->setTabText(bar->currentIndex(), "renamed");
        gone->setTabText(0, QStringLiteral("new"));
        new CAction_DlgReName({{gone, QString("old")}, {bar, oldName}}, {{gone, QString("new")}, {bar, QString("renamed")}});
        // Goes before any undo or redo, so both directions meet the missing tab bar while the
        // other entry has to be applied.
        delete gone;
        history().undo();
        QCOMPARE(bar->tabText(bar->currentIndex()), oldName);
        history().redo();
        QCOMPARE(bar->tabText(bar->currentIndex()), QString("renamed"));
        history().undo();
    }

    // A deleted seat's id taken by another seat stays with that seat when
    // the deletion is redone.
    void redoOfDeleteLeavesAReassignedIdAlone()
    {
        CArrangeSeat* first = scene()->addSeat({100, 100});
        scene()->setSeatId(12, first);
        // Deleted as the select tool does it: id freed, item taken off, step recorded.
        scene()->setSeatId(12, nullptr);
        first->m_nSeatId = 0;
        scene()->removeItem(first);
        // The id was cleared from the seat beforehand, so 12 survives only in this step; undo
        // takes it from here to register the seat again.
        new CAction_DeleteItem({{first, 12}});
        history().undo();
        QCOMPARE(scene()->seatById(12), first);
        QCOMPARE(first->scene(), scene());

        CArrangeSeat* second = scene()->addSeat({300, 100});
        // Takes over id 12 while the first seat is on the scene and the deletion is undone. If the
        // redo freed the id without checking who holds it, the second seat would lose its number.
        scene()->setSeatId(12, second);
        QCOMPARE(scene()->seatById(12), second);
        history().redo();
        QVERIFY(!first->scene());
        QCOMPARE(scene()->seatById(12), second);
        QCOMPARE(second->m_nSeatId, 12);
    }

    void itemSettingStepsAlternateAndSkipOtherClasses()
    {
        CArrangeRect* rect = scene()->addRect({100, 100});
        CArrangeDynamicText* text = scene()->addDynamicText({300, 100});
        CArrangeColumn* column = scene()->addColumn({100, 300});
        CArrangePrjPie* pie = scene()->addPrjPie({300, 300});
        CArrangeSeat* seat = scene()->addSeat({500, 100});
        // Kept for the end, where an unchanged width and scene show that no step acted on the
        // seat.
        const int seatWidth = int(seat->width());

        // Each edit as its creator makes it: applied first, then recorded.
        // The seat is offered to every step and is the wrong class for all.
        rect->m_fillColor = Qt::red;
        rect->m_nFillOpacity = 100;
        new CAction_FillColor({{rect, CFillColorValue{255, Qt::white}}, {seat, CFillColorValue{1, Qt::black}}},
                              {{rect, CFillColorValue{100, Qt::red}}, {seat, CFillColorValue{2, Qt::blue}}});
        rect->setBorderSize(4);
        rect->setBorderStyle(Qt::DashLine);
        new CAction_BordAClor({{rect, CBorderValue{1, 255, Qt::SolidLine, Qt::black}}},
                              {{rect, CBorderValue{4, 255, Qt::DashLine, Qt::black}}, {seat, CBorderValue{}}});
        text->m_strText = "new";
        new CAction_StaticTex({{text, QString("old")}, {seat, QString("x")}}, {{text, QString("new")}});
        text->m_nDynamicType = 7;
        new CAction_DynamicText({{text, 3}}, {{text, 7}, {seat, 9}});
        QFont bigger = text->m_font;
        // Ten points larger, so the two fonts surely differ and the checks can tell undo from
        // redo.
        bigger.setPointSize(bigger.pointSize() + 10);
        const QFont before = text->m_font;
        text->m_font = bigger;
        new CAction_Font({{text, before}}, {{text, bigger}, {seat, bigger}});
        CColumnBarData bar;
        bar.m_nType = 2;
        column->m_barList = {bar};
        column->m_nMaxNum = 50;
        new CAction_ColummSetting({{column, CColumnSettingValue{{}, 100}}},
                                  {{column, CColumnSettingValue{{bar}, 50}}, {seat, CColumnSettingValue{}}});
        CPieSliceData slice;
        slice.m_nType = 4;
        pie->m_sliceList = {slice};
        new CAction_PieSetting({{pie, {}}}, {{pie, {slice}}, {seat, {slice}}});

        QStringList texts;
        history().undoTexts(texts);
        QCOMPARE(texts, (QStringList{"Set Item FillColor", "Set Item BordAndColor", "Set Item StaticTex",
                                     "Set DynamicText", "Set Item Font", "Column Item Setting", "Pie Setting"}));
        // Seven undos and seven redos cover the seven steps. The second round shows that the steps
        // still hold both sets of values after being used once.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 7; ++i)
                history().undo();
            QCOMPARE(rect->m_fillColor, QColor(Qt::white));
            QCOMPARE(rect->m_nFillOpacity, 255);
            QCOMPARE(rect->borderSize(), 1);
            QCOMPARE(rect->borderStyle(), int(Qt::SolidLine));
            QCOMPARE(text->m_strText, QString("old"));
            QCOMPARE(text->m_nDynamicType, 3);
            QCOMPARE(text->m_font, before);
            QVERIFY(column->m_barList.isEmpty());
            QCOMPARE(column->m_nMaxNum, 100);
            QVERIFY(pie->m_sliceList.isEmpty());
            for (int i = 0; i < 7; ++i)
                history().redo();
            QCOMPARE(rect->m_fillColor, QColor(Qt::red));
            QCOMPARE(rect->m_nFillOpacity, 100);
            QCOMPARE(rect->borderStyle(), int(Qt::DashLine));
            QCOMPARE(text->m_strText, QString("new"));
            QCOMPARE(text->m_nDynamicType, 7);
            QCOMPARE(text->m_font, bigger);
            QCOMPARE(column->m_barList, QList<CColumnBarData>{bar});
            QCOMPARE(column->m_nMaxNum, 50);
            QCOMPARE(pie->m_sliceList, QList<CPieSliceData>{slice});
        }
        QCOMPARE(int(seat->width()), seatWidth);
        QCOMPARE(seat->scene(), scene());
    }

    void pictureAndNamePlateSteps()
    {
        CArrangePixmap* pixmap = scene()->addPixmap({100, 100});
        CArrangeText* plate = scene()->addText({300, 300});
        CArrangeSeat* seat = scene()->addSeat({500, 100});
        const QString oldPath = pixmap->m_strPicturePath;
        pixmap->m_strPicturePath = "hall.png";
        new CAction_PictureChange({{pixmap, oldPath}, {seat, QString("x")}}, {{pixmap, QString("hall.png")}});
        // Read from the live item before the edit, so undo has to return the plate to its real
        // starting state. The values follow the order text, size, family, bold, italic.
        CEtextTextInfo before{plate->m_strText, plate->m_nPointSize, plate->m_strFamily, plate->m_bBold,
                              plate->m_bItalic};
        CEtextTextInfo after{"Chair", 24, "Noto Sans", true, true};
        // The box count is not among the values the step carries, so it has to be the same after
        // undo and redo.
        const int boxes = plate->m_nBoxCount;
        plate->m_strText = after.m_strText;
        plate->m_nPointSize = after.m_nPointSize;
        plate->m_strFamily = after.m_strFamily;
        plate->m_bBold = plate->m_bItalic = true;
        new CAction_Text({{plate, before}}, {{plate, after}, {seat, after}});

        QStringList texts;
        history().undoTexts(texts);
        QCOMPARE(texts, (QStringList{"Picture Change", "Set Item Text"}));
        history().undo();
        history().undo();
        QCOMPARE(pixmap->m_strPicturePath, oldPath);
        QCOMPARE(plate->m_strText, before.m_strText);
        QCOMPARE(plate->m_nPointSize, before.m_nPointSize);
        QCOMPARE(plate->m_strFamily, before.m_strFamily);
        QCOMPARE(plate->m_bBold, before.m_bBold);
        QCOMPARE(plate->m_bItalic, before.m_bItalic);
        history().redo();
        history().redo();
        QCOMPARE(pixmap->m_strPicturePath, QString("hall.png"));
        QCOMPARE(plate->m_strText, QString("Chair"));
        QCOMPARE(plate->m_nPointSize, 24);
        QVERIFY(plate->m_bItalic);
        QCOMPARE(plate->m_nBoxCount, boxes);
    }

    void undoTextsAreFixed()
    {
        // Steps without any item are recorded too and report their text. The strings are compared
        // letter by letter, odd spellings included, so changing one in a step makes this test
        // fail.
        new CAction_AddItem({});
        new CAction_DeleteItem({});
        new CAction_Size({}, {});
        new CAction_DeletePixMap({}, {});
        QStringList texts;
        history().undoTexts(texts);
        QCOMPARE(texts, (QStringList{"Add CarrangeItem", "Delete CarrangeItem", "Set Item Size", "DeletePixMap"}));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestUndoCommands)
#include "tst_undocommands.moc"
