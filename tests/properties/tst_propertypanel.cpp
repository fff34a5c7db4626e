/*
 * Drives the property panel of a real main window and checks which rows a selection brings up,
 * what those rows hold, and what an edit does to the items and to the scene's undo history. Before
 * a test runs, the window goes back to scene layout and gets a new page; the test then picks a
 * mode, builds and selects items, and calls refill() so that the panel takes up the selection.
 * Edits enter through a row's value manager, or through its editor widget where clicking or typing
 * matters. Results are read back from the items, the page tabs and the history index. The window,
 * the current view and the user manager's mode are shared between tests, so setMode() has to come
 * before items are built.
 */
#include "support/ViewDriver.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "devices/CArrangeDesignButton.h"
#include "devices/CDlgEtextIP.h"
#include "host/MyIpAddrEdit.h"
#include "platform/prompts/Prompts.h"
#include "platform/propertybrowser/QtEditorFactories.h"
#include "platform/propertybrowser/QtProperty.h"
#include "platform/propertybrowser/QtPropertyManagers.h"
#include "platform/propertybrowser/QtSettingsEditWidget.h"
#include "properties/CPropertyList_General.h"
#include "properties/PropertySeams.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeText.h"
#include "scene/CArrangeView.h"
#include "scene/CFindData.h"
#include "scene/CTaskTab.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace KelTest;
using Row = CPropertyList_General::Row;
using RowList = QList<CPropertyList_General::Row>;

// Lets a list of rows travel through a QTest data column, which holds its values by meta-type.
Q_DECLARE_METATYPE(RowList)

namespace {
// One edit through a panel row: the work mode, what is selected (nothing for
// the page's own rows), the new value given to the row's manager, and the
// edited value read back from the item or the page.
struct PanelEdit {
    // Handed to setMode() before the other members are called.
    int mode = USER_PROJECT;
    // Runs on the scene that is current once the mode is set. It may be empty, or may return null
    // after preparing the page itself; in both cases nothing gets selected and the page's own rows
    // come up.
    std::function<QGraphicsItem*(CArrangeScene*)> make;
    std::function<void(CPropertyList_General*)> edit;
    // Called before the edit, after it, after undo and after redo, so it has to read the live
    // state each time and must not return something remembered.
    std::function<QString()> value;
};
}
// Stands outside the anonymous namespace because the macro specialises a Qt template, which has to
// happen at global scope.
Q_DECLARE_METATYPE(PanelEdit)

// The "Properties" dock of a shown main window: which rows a selection
// gets, what they show, and what their edits do to the items and the undo
// history.
class TestPropertyPanel : public QObject
{
    Q_OBJECT
private:
    // Declared before m_win, so it is destroyed after it and the folder outlasts the window that
    // was given it.
    QTemporaryDir m_dir;
    // One window serves the whole run: built in initTestCase(), dropped in cleanupTestCase(). What
    // a test leaves in it is still there for init() to deal with.
    std::unique_ptr<EditingWindow> m_win;

    MainWindow* window() const { return m_win->window(); }
    // Looked up on each call, so after setMode() it means the scene of the page then shown. A
    // pointer kept from before the switch would still mean the old page.
    CArrangeScene* scene() const { return qobject_cast<CArrangeScene*>(currentScene()); }
    CPropertyList_General* panel() const { return CPropertyList_General::instance(); }
    // Tests compare this with a value taken shortly before the edit, not with a fixed number,
    // because building pages and items may already have moved the index.
    int steps() const { return scene()->m_history.index(); }
    // The newest step's text comes last, which is why tests look at last() after an edit.
    QStringList undoTexts() const
    {
        QStringList t;
        scene()->m_history.undoTexts(t);
        return t;
    }
    // Fills the panel from the shown view's present selection. Writing a field such as
    // m_nDynamicType directly tells nobody, so tests call this after such changes and before they
    // read or edit a row.
    void refill() { currentView()->updatePropertyPanel(); }

    // Two meeting pages "A" and "B", "B" shown in meeting edit.
    void enterMeetingEdit()
    {
        CTaskTab* pages = window()->meetingTabWidget();
        // Pages left by an earlier test or data row go first, so that "A" becomes index 0 and "B"
        // index 1. The pointer is fetched before removeTab(0), because afterwards index 0 means
        // the next page.
        while (pages->count() > 0) {
            QWidget* w = pages->widget(0);
            pages->removeTab(0);
            delete w;
        }
        pages->addScene(QStringLiteral("A"));
        pages->addScene(QStringLiteral("B"));
        window()->enterMode(USER_EDIT);
        // The mode is held by the user manager as well as given to the window. Both are set
        // together, here and in setMode(), so that code asking either one gets the same answer.
        g_pUserMgr->m_nCurrentMode = USER_EDIT;
        pages->setCurrentIndex(1);
        QApplication::processEvents();
        // Later checks expect the title "B" and look at tab 1, so the shown view has to be the one
        // of page "B".
        QCOMPARE(currentView(), pages->viewAt(1));
    }

    // Call this before building items: the meeting modes delete the meeting pages with whatever is
    // on them, make new ones, and change what scene() returns.
    void setMode(int mode)
    {
        if (mode == USER_EDIT) {
            enterMeetingEdit();
        } else if (mode == USER_CONSUMER) {
            // Meeting control shows the meeting pages.
            enterMeetingEdit();
            window()->enterMode(USER_CONSUMER);
            g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
            QApplication::processEvents();
        } else {
            // No pages are rebuilt here, so in scene layout a test works on the page that init()
            // added.
            window()->enterMode(mode);
            g_pUserMgr->m_nCurrentMode = mode;
            QApplication::processEvents();
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_win = std::make_unique<EditingWindow>(m_dir);
        // The names are a global list, filled here only while it is still empty.
        // dynamicTextAndDesignButtonRows() compares the type row's choices with it.
        if (g_dynamicTypeNames.isEmpty())
            CFindData::initTypeNames();
        // The tests reach the panel through this one instance; a failure in initTestCase() keeps
        // them from running against a null pointer.
        QVERIFY(panel());
    }

    void cleanupTestCase()
    {
        // Cleared before the window goes, so that nothing running during its teardown can reach a
        // recorder.
        PropertySeams::setSeatIdDisplayStateRecorder(nullptr);
        m_win.reset();
    }

    // QTest calls this before each test function and again before each data row, so rows of one
    // table do not build on one another's items.
    void init()
    {
        resetEditingState();
        window()->enterMode(USER_PROJECT);
        m_win->addPage(QStringLiteral("page"));
        QApplication::processEvents();
    }

    void freshPanelShowsNothing()
    {
        // A second panel, built directly and never filled by a view, unlike the shared one from
        // instance().
        CPropertyList_General fresh;
        QVERIFY(fresh.shownRows().isEmpty());
        // Row values run from 0 to RowCount - 1, so the cast reaches each row. Notification is off
        // until a fill; retranslateRecordsNothing() finds it on for the Left row of a filled
        // panel.
        for (int r = 0; r < CPropertyList_General::RowCount; ++r)
            QVERIFY(!fresh.row(Row(r))->notifyEnabled());
        // The type row holds this single entry until a dynamic text is selected; then it takes the
        // names in g_dynamicTypeNames.
        QCOMPARE(fresh.enumManager()->enumNames(fresh.row(CPropertyList_General::RowDynamicType)), QStringList{QStringLiteral("temp")});
    }

    void sceneRowsByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<RowList>("rows");
        // Meeting control offers no page rows, although it shows the same pages as meeting edit.
        QTest::newRow("meeting control") << int(USER_CONSUMER) << RowList{};
        QTest::newRow("scene layout") << int(USER_PROJECT) << RowList{CPropertyList_General::RowTitle};
        QTest::newRow("meeting edit") << int(USER_EDIT)
                                      << RowList{CPropertyList_General::RowTitle, CPropertyList_General::RowSceneFillColor,
                                                 CPropertyList_General::RowScenePicture, CPropertyList_General::RowDisplayId};
    }
    void sceneRowsByMode()
    {
        QFETCH(int, mode);
        QFETCH(RowList, rows);
        setMode(mode);
        // A seat is selected and shown first, so that the second fill has item rows to remove.
        // Starting from an empty panel would not show that they go away.
        scene()->addSeat(QPointF(100, 100))->setSelected(true);
        refill();
        scene()->clearSelection();
        refill();
        // Compares the order of the rows as well as their presence.
        QCOMPARE(panel()->shownRows(), rows);
        if (mode == USER_EDIT) {
            QCOMPARE(panel()->row(CPropertyList_General::RowTitle)->valueText(), QStringLiteral("B"));
            CArrangeView* view = currentView();
            // The flag is written straight to the view, so the row follows it only after the next
            // fill.
            view->m_bShowSeatId = true;
            refill();
            QCOMPARE(panel()->row(CPropertyList_General::RowDisplayId)->valueText(), QStringLiteral("yes"));
            view->m_bShowSeatId = false;
            refill();
            QCOMPARE(panel()->row(CPropertyList_General::RowDisplayId)->valueText(), QStringLiteral("no"));
        }
    }

    void oneSeatByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<RowList>("rows");
        QTest::newRow("scene layout") << int(USER_PROJECT)
                                      << RowList{CPropertyList_General::RowLeft, CPropertyList_General::RowTop,
                                                 CPropertyList_General::RowWidth, CPropertyList_General::RowHeight,
                                                 CPropertyList_General::RowId};
        // Meeting edit trades the ID row for the member, download and limit rows; position and
        // size stay in both modes.
        QTest::newRow("meeting edit") << int(USER_EDIT)
                                      << RowList{CPropertyList_General::RowLeft, CPropertyList_General::RowTop,
                                                 CPropertyList_General::RowWidth, CPropertyList_General::RowHeight,
                                                 CPropertyList_General::RowMember, CPropertyList_General::RowMemberInfo,
                                                 CPropertyList_General::RowDownload, CPropertyList_General::RowLimit};
    }
    void oneSeatByMode()
    {
        QFETCH(int, mode);
        QFETCH(RowList, rows);
        setMode(mode);
        CArrangeSeat* seat = scene()->addSeat(QPointF(300, 200));
        // Fractions are cut off, not rounded: 250.7 is shown as 250, where rounding would give
        // 251.
        seat->setPos(250.7, 180.2);
        seat->setSelected(true);
        refill();
        QCOMPARE(panel()->shownRows(), rows);
        QCOMPARE(panel()->intManager()->value(panel()->row(CPropertyList_General::RowLeft)), 250);
        QCOMPARE(panel()->intManager()->value(panel()->row(CPropertyList_General::RowTop)), 180);
        QCOMPARE(panel()->intManager()->value(panel()->row(CPropertyList_General::RowWidth)), int(seat->width()));
        // The ID row exists only in scene layout, and a seat that has not been given a number
        // shows 0 there.
        if (mode == USER_PROJECT)
            QCOMPARE(panel()->intManager()->value(panel()->row(CPropertyList_General::RowId)), 0);
    }

    void severalItemsShowCommonRowsAtZero()
    {
        CArrangeSeat* a = scene()->addSeat(QPointF(100, 100));
        CArrangeSeat* b = scene()->addSeat(QPointF(300, 100));
        a->setSelected(true);
        b->setSelected(true);
        refill();
        // Several seats get RowArrangeId in place of the single seat's RowId.
        QCOMPARE(panel()->shownRows(), (RowList{CPropertyList_General::RowLeft, CPropertyList_General::RowTop,
                                                CPropertyList_General::RowWidth, CPropertyList_General::RowHeight,
                                                CPropertyList_General::RowArrangeId}));
        // A seat and a rectangle share only position and size.
        b->setSelected(false);
        CArrangeRect* rect = scene()->addRect(QPointF(500, 500));
        rect->setSelected(true);
        refill();
        QCOMPARE(panel()->shownRows(), (RowList{CPropertyList_General::RowLeft, CPropertyList_General::RowTop,
                                                CPropertyList_General::RowWidth, CPropertyList_General::RowHeight}));
        // With several items selected these rows show 0 instead of one item's value. The loop may
        // ask the int manager for each of them because the four rows left are all integer rows.
        for (Row r : panel()->shownRows())
            QCOMPARE(panel()->intManager()->value(panel()->row(r)), 0);
    }

    void positionIsClampedIntoTheRowRange_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("shown");
        // The row's range runs from 0 to 5000, so -30 is shown as 0 and 6000 as 5000.
        QTest::newRow("left of the origin") << -30.0 << 0;
        QTest::newRow("beyond 5000") << 6000.0 << 5000;
    }
    void positionIsClampedIntoTheRowRange()
    {
        QFETCH(double, x);
        QFETCH(int, shown);
        CArrangeRect* rect = scene()->addRect(QPointF(100, 100));
        rect->setPos(x, 10);
        rect->setSelected(true);
        refill();
        QCOMPARE(panel()->intManager()->value(panel()->row(CPropertyList_General::RowLeft)), shown);
        // Only the shown number is clamped. If the fill counted as an edit, the item at -30 would
        // jump to 0 merely by being selected.
        QCOMPARE(rect->x(), x);
    }

    void dynamicTextAndDesignButtonRows()
    {
        setMode(USER_EDIT);
        CArrangeDynamicText* dyn = scene()->addDynamicText(QPointF(100, 100));
        // Set before the fill, since the row reads the type from the item. The value 5 is used
        // directly as the index into the list of names.
        dyn->m_nDynamicType = 5;
        dyn->setSelected(true);
        refill();
        RowList rows = panel()->shownRows();
        QVERIFY(!rows.contains(CPropertyList_General::RowWidth));
        QVERIFY(!rows.contains(CPropertyList_General::RowFillColor));
        QVERIFY(rows.contains(CPropertyList_General::RowDynamicType));
        QtProperty* type = panel()->row(CPropertyList_General::RowDynamicType);
        QCOMPARE(panel()->enumManager()->enumNames(type), g_dynamicTypeNames);
        QCOMPARE(panel()->enumManager()->value(type), 5);
        // The property keeps its own index beside the manager's value; both have to agree after a
        // fill.
        QCOMPARE(type->enumIndex(), 5);

        dyn->setSelected(false);
        auto* button = new CArrangeDesignButton;
        // The scene owns the button from here on, so the test does not delete it.
        scene()->addItem(button);
        button->m_textColor = QColor(1, 2, 3);
        button->setSelected(true);
        refill();
        rows = panel()->shownRows();
        // Checks presence only, so further rows or another order do not fail here; the row number
        // in the message tells which one is absent.
        for (Row r : {CPropertyList_General::RowFillColor, CPropertyList_General::RowBorder, CPropertyList_General::RowButtonText,
                      CPropertyList_General::RowButtonFont, CPropertyList_General::RowTextColor, CPropertyList_General::RowCommandList})
            QVERIFY2(rows.contains(r), qPrintable(QString::number(r)));
        // Two buttons keep the first button's colour in view.
        auto* other = new CArrangeDesignButton;
        // This button keeps its default black text, so the colour checked below can only come from
        // the first one. Unlike the position and size rows, the colour row does not fall back to a
        // neutral value.
        scene()->addItem(other);
        other->setSelected(true);
        refill();
        QVERIFY(panel()->shownRows().contains(CPropertyList_General::RowTextColor));
        QCOMPARE(panel()->colorManager()->value(panel()->row(CPropertyList_General::RowTextColor)), QColor(1, 2, 3));
    }

    // The name plate's "Meeting IP" row shows the plate's address: the
    // item's own at first, then the one its network dialog set, opened from
    // the row's button. Several plates show none.
    void plateRowShowsTheAddressSetNetworkSet_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("scene layout") << int(USER_PROJECT);
        QTest::newRow("meeting edit") << int(USER_EDIT);
    }

    void plateRowShowsTheAddressSetNetworkSet()
    {
        QFETCH(int, mode);
        setMode(mode);
        CArrangeText* plate = scene()->addText(QPointF(100, 100));
        // The address a new plate starts with; the row must show the same one before the dialog
        // has been opened.
        QCOMPARE(plate->m_strIP, QStringLiteral("192.168.1.254"));
        plate->setSelected(true);
        refill();
        QVERIFY(panel()->shownRows().contains(CPropertyList_General::RowMeetingIp));
        QtProperty* row = panel()->row(CPropertyList_General::RowMeetingIp);
        // value(0) gives null when the row has no browser item, which the next check catches;
        // first() on an empty list would not be allowed.
        QtBrowserItem* item = panel()->items(row).value(0);
        QVERIFY(item);
        // Column 1 of the tree item holds the value text.
        QCOMPARE(panel()->treeItem(item)->text(1), QStringLiteral("192.168.1.254"));

        // The row's button, as the operator clicks it.
        panel()->setCurrentItem(item);
        // Making the row current opens its editor, so this lookup has to come after
        // setCurrentItem().
        auto* editor = qobject_cast<QtSettingsEditWidget*>(panel()->currentEditor());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("192.168.1.254"));
        int opened = 0;
        // Replaces the way dialogs are run, so that no modal dialog waits for input. The lambda
        // holds a reference to the local counter, so the previous runner has to be put back before
        // this function ends.
        const Prompts::DialogRunner previous = Prompts::setDialogRunner([&opened](QDialog* d) {
            auto* network = qobject_cast<CDlgEtextIP*>(d);
            if (!network)
                return int(QDialog::Rejected);
            ++opened;
            network->ipEdit()->setText(QStringLiteral("127.0.0.9"));
            // The click goes through the dialog's own OK handling, which is what hands the address
            // on; the returned code merely tells the caller that the dialog was accepted.
            QTest::mouseClick(network->okButton(), Qt::LeftButton);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(editor->button(), Qt::LeftButton);
        Prompts::setDialogRunner(previous);
        // One click must open the network dialog once; other dialogs are rejected without being
        // counted.
        QCOMPARE(opened, 1);
        QCOMPARE(plate->m_strIP, QStringLiteral("127.0.0.9"));
        QCOMPARE(panel()->treeItem(item)->text(1), QStringLiteral("127.0.0.9"));
        // The change may have closed or replaced the editor, so it is fetched again instead of
        // using the earlier pointer, and its text is checked only if one is open.
        if (auto* open = qobject_cast<QtSettingsEditWidget*>(panel()->currentEditor()))
            QCOMPARE(open->text(), QStringLiteral("127.0.0.9"));

        // Two plates: no one address.
        CArrangeText* other = scene()->addText(QPointF(300, 100));
        other->setSelected(true);
        refill();
        QVERIFY(panel()->shownRows().contains(CPropertyList_General::RowMeetingIp));
        // The browser item is looked up anew, since a fill may have rebuilt the rows.
        QCOMPARE(panel()->treeItem(panel()->items(row).value(0))->text(1), QString());
    }

    void fillingRecordsNothing()
    {
        setMode(USER_EDIT);
        CArrangeRect* rect = scene()->addRect(QPointF(100, 100));
        // Taken after the rectangle is added, so that adding it is not mistaken for a step made by
        // a fill.
        const int before = steps();
        refill();
        rect->setSelected(true);
        refill();
        // The Left row shows -5 as 0. Were that number written back as an edit, it would move the
        // item and add a step.
        rect->setPos(-5, 7000);
        refill();
        scene()->clearSelection();
        refill();
        QCOMPARE(steps(), before);
    }

    void leftOnThreeItemsIsOneStep()
    {
        QList<CArrangeRect*> rects;
        for (int i = 0; i < 3; ++i) {
            // Each rectangle gets its own x and y, so undo has to restore three separate positions
            // and cannot pass by moving them all by one amount.
            rects.append(scene()->addRect(QPointF(200 + 100 * i, 300 + 50 * i)));
            rects.last()->setSelected(true);
        }
        const QList<QPointF> before{rects[0]->pos(), rects[1]->pos(), rects[2]->pos()};
        refill();
        const int start = steps();
        // Typed into the row's spin box, as the operator does.
        QtBrowserItem* left = panel()->items(panel()->row(CPropertyList_General::RowLeft)).first();
        panel()->setCurrentItem(left);
        auto* box = qobject_cast<QSpinBox*>(panel()->currentEditor());
        QVERIFY(box);
        box->setFocus();
        box->selectAll();
        // Typing 100 passes through 1 and 10. The history must still gain a single step, neither
        // one per keystroke nor one per rectangle.
        QTest::keyClicks(box, QStringLiteral("100"));
        QTest::keyClick(box, Qt::Key_Enter);
        for (CArrangeRect* r : rects)
            QCOMPARE(r->x(), 100.0);
        QCOMPARE(steps(), start + 1);
        QCOMPARE(undoTexts().last(), QStringLiteral("Move Item"));
        scene()->m_history.undo();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rects[i]->pos(), before[i]);
        // The same value again changes nothing.
        scene()->m_history.redo();
        // A manager ignores a value it already holds, so the row is moved off 100 first. This may
        // itself move the rectangles and add a step, which is why the count is taken afterwards.
        panel()->intManager()->setValue(panel()->row(CPropertyList_General::RowLeft), 0);
        const int afterRedo = steps();
        for (CArrangeRect* r : rects)
            r->setX(100);
        // The rectangles were put back to 100 behind the panel's back. The row really changes from
        // 0 to 100, yet no item has to move, so no step may appear.
        panel()->intManager()->setValue(panel()->row(CPropertyList_General::RowLeft), 100);
        QCOMPARE(steps(), afterRedo);
    }

    void heightIsRecordedEvenWhenUnchangedWidthIsNot()
    {
        CArrangeRect* rect = scene()->addRect(QPointF(200, 200));
        rect->setSelected(true);
        refill();
        const int start = steps();
        // Both rows already show the rect's values; a fill-free setValue of
        // the same value does nothing, so the apply is driven directly.
        QtBrowserItem* width = panel()->items(panel()->row(CPropertyList_General::RowWidth)).first();
        QtBrowserItem* height = panel()->items(panel()->row(CPropertyList_General::RowHeight)).first();
        // The width equals the rectangle's own, so nothing is recorded.
        panel()->applyItemChanges(width, {rect});
        QCOMPARE(steps(), start);
        // The height is just as unchanged but does make a step. The two rows differ here, so
        // sharing their code would alter the history.
        panel()->applyItemChanges(height, {rect});
        QCOMPARE(steps(), start + 1);
        QCOMPARE(undoTexts().last(), QStringLiteral("Set Item Size"));
    }

    // The ID row asks before it takes another seat's number, as "Set ID"
    // does: a no leaves both seats and the row as they were.
    void idTakenFromAnotherSeatOnlyWhenTheOperatorSays()
    {
        CArrangeSeat* holder = scene()->addSeat(QPointF(100, 100));
        CArrangeSeat* seat = scene()->addSeat(QPointF(300, 100));
        scene()->setSeatId(17, holder);
        scene()->setSeatId(3, seat);
        // Lowered after both numbers are given out, so that the 17 found at the end can only come
        // from taking the ID.
        g_nMaxSeatId = 1;
        seat->setSelected(true);
        refill();
        const int start = steps();
        QStringList asked;
        int answer = 1; // "Cancel"
        // The handler refers to the locals asked and answer, so changing answer later changes the
        // reply. For the same reason the previous handler must be back before the test ends.
        const Prompts::BoxHandler previous = Prompts::setBoxHandler([&](const Prompts::Box& box) {
            asked.append(box.text + box.informativeText);
            return answer;
        });
        QtProperty* row = panel()->row(CPropertyList_General::RowId);
        panel()->intManager()->setValue(row, 17);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().contains(QStringLiteral("17")), qPrintable(asked.first()));
        QCOMPARE(seat->m_nSeatId, 3);
        QCOMPARE(holder->m_nSeatId, 17);
        QCOMPARE(scene()->seatById(17), holder);
        // The row returns to 3 after the refusal. That also makes the second setValue(17) a real
        // change, which a row left at 17 would ignore.
        QCOMPARE(panel()->intManager()->value(row), 3);
        QCOMPARE(steps(), start);

        answer = 0; // "Take ID"
        panel()->intManager()->setValue(row, 17);
        Prompts::setBoxHandler(previous);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(seat->m_nSeatId, 17);
        // The former holder is left with 0, the value of a seat without a number, so no two seats
        // share 17.
        QCOMPARE(holder->m_nSeatId, 0);
        QCOMPARE(scene()->seatById(17), seat);
        QCOMPARE(g_nMaxSeatId.load(), 17);
        QCOMPARE(steps(), start + 1);
        QCOMPARE(undoTexts().last(), QStringLiteral("Change Seat ID"));
        // Taking the number changed two seats in one step, so one undo has to restore both of
        // them.
        scene()->m_history.undo();
        QCOMPARE(seat->m_nSeatId, 3);
        QCOMPARE(holder->m_nSeatId, 17);
    }

    void alphaSubRowSetsTheFill()
    {
        CArrangeRect* rect = scene()->addRect(QPointF(100, 100));
        rect->m_fillColor = QColor(10, 20, 30);
        // Opacity is a field of its own beside the colour's alpha; an edit has to keep the two
        // equal.
        rect->m_nFillOpacity = 255;
        rect->setSelected(true);
        refill();
        const int start = steps();
        QtProperty* fill = panel()->row(CPropertyList_General::RowFillColor);
        // The sub-rows run red, green, blue, alpha, so index 3 is alpha.
        QtProperty* alpha = fill->subProperties().at(3);
        // The sub-rows belong to the colour manager's inner int manager, so the value is set
        // there. Red, green and blue must come through as 10, 20 and 30.
        panel()->colorManager()->subIntPropertyManager()->setValue(alpha, 100);
        QCOMPARE(rect->m_fillColor, QColor(10, 20, 30, 100));
        QCOMPARE(rect->m_nFillOpacity, 100);
        QCOMPARE(steps(), start + 1);
        QCOMPARE(undoTexts().last(), QStringLiteral("Set Item FillColor"));
        scene()->m_history.undo();
        QCOMPARE(rect->m_nFillOpacity, 255);
    }

    void colorFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("plain") << QStringLiteral("[10, 20, 30] (40)") << QColor(10, 20, 30, 40);
        QTest::newRow("full") << QStringLiteral("[255, 0, 128] (255)") << QColor(255, 0, 128, 255);
        // A part that is not a number reads as 0. That includes the alpha, so the result is fully
        // transparent black.
        QTest::newRow("no numbers") << QStringLiteral("[a, b, c] (d)") << QColor(0, 0, 0, 0);
    }
    void colorFromText()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QColor result;
        // The colour comes back through the second argument.
        CPropertyList_General::colorFromText(text, result);
        QCOMPARE(result, color);
    }

    void buttonRowsAreOneStepEach()
    {
        QList<CArrangeDesignButton*> buttons;
        for (int i = 0; i < 2; ++i) {
            buttons.append(new CArrangeDesignButton);
            scene()->addItem(buttons.last());
            buttons.last()->setSelected(true);
        }
        // Only the second button starts with "Go"; the first keeps its default "Button". The edit
        // below thus changes one of them and still counts as one step.
        buttons[1]->m_strText = QStringLiteral("Go");
        refill();
        const int start = steps();
        panel()->stringManager()->setValue(panel()->row(CPropertyList_General::RowButtonText), QStringLiteral("Go"));
        QCOMPARE(buttons[0]->m_strText, QStringLiteral("Go"));
        QCOMPARE(steps(), start + 1);
        QCOMPARE(undoTexts().last(), QStringLiteral("Dlg TextSetting"));
        panel()->colorManager()->setValue(panel()->row(CPropertyList_General::RowTextColor), QColor(9, 8, 7, 6));
        QCOMPARE(buttons[1]->m_textColor, QColor(9, 8, 7, 6));
        // The alpha of the chosen colour is stored as the opacity too: 6 in both.
        QCOMPARE(buttons[1]->m_nTextOpacity, 6);
        QCOMPARE(undoTexts().last(), QStringLiteral("Set Button TextColor"));
        QFont font(QStringLiteral("Serif"), 31);
        panel()->fontManager()->setValue(panel()->row(CPropertyList_General::RowButtonFont), font);
        QCOMPARE(buttons[0]->m_font, font);
        QCOMPARE(undoTexts().last(), QStringLiteral("Set Button Font"));
        QCOMPARE(steps(), start + 3);
        // Undone newest first: the font, then the colour, then the text.
        scene()->m_history.undo();
        scene()->m_history.undo();
        scene()->m_history.undo();
        // Each button gets its own former text back, not one text shared by both.
        QCOMPARE(buttons[0]->m_strText, QStringLiteral("Button"));
        QCOMPARE(buttons[1]->m_strText, QStringLiteral("Go"));
        QCOMPARE(buttons[1]->m_textColor, QColor(0, 0, 0));
    }

    void emptyTitleBringsTheOldOneBack()
    {
        setMode(USER_EDIT);
        refill();
        const int start = steps();
        QtProperty* title = panel()->row(CPropertyList_General::RowTitle);
        // An empty title is refused: the row goes back to the page's name and nothing is recorded.
        panel()->stringManager()->setValue(title, QString());
        QCOMPARE(panel()->stringManager()->value(title), QStringLiteral("B"));
        QCOMPARE(steps(), start);
        // A real rename renames tab and scene; its undo brings both back.
        panel()->stringManager()->setValue(title, QStringLiteral("Votes"));
        CTaskTab* pages = window()->meetingTabWidget();
        QCOMPARE(pages->tabText(1), QStringLiteral("Votes"));
        QCOMPARE(scene()->m_strName, QStringLiteral("Votes"));
        QCOMPARE(steps(), start + 1);
        QCOMPARE(undoTexts().last(), QStringLiteral("Item ReName"));
        scene()->m_history.undo();
        QCOMPARE(pages->tabText(1), QStringLiteral("B"));
        QCOMPARE(scene()->m_strName, QStringLiteral("B"));
    }

    // Every row with a value, edited through the panel as the operator
    // does: the item or page takes the value, the edit is one undo step with
    // its own text, and undo and redo bring each value back.
    void everyRowIsOneStep_data()
    {
        QTest::addColumn<PanelEdit>("edit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("undoText");
        using P = CPropertyList_General;
        // Position, size and fill are set outright, so that the "before" texts do not depend on
        // how addRect() places or sizes a new rectangle.
        auto rect = [](CArrangeScene* s) {
            CArrangeRect* r = s->addRect(QPointF(100, 100));
            r->setPos(10, 20);
            r->setWidth(50);
            r->setHeight(40);
            r->m_fillColor = QColor(10, 20, 30);
            r->m_nFillOpacity = 255;
            return r;
        };
        auto button = [](CArrangeScene* s) {
            auto* b = new CArrangeDesignButton;
            s->addItem(b);
            b->m_strText = QStringLiteral("Go");
            b->m_textColor = QColor(0, 0, 0);
            b->m_nTextOpacity = 255;
            b->m_font = QFont(QStringLiteral("Sans"), 12);
            return b;
        };
        // These helpers are called after the _data function has returned, so they capture one
        // another by value; references to its locals would dangle. Each call looks up the scene
        // again, which setMode() may have changed.
        auto scene = [] { return qobject_cast<CArrangeScene*>(currentScene()); };
        // Gives null with nothing selected, so only entries that build an item may use it.
        auto selected = [scene] { return scene()->selectedItems().value(0); };
        auto geometry = [selected] {
            // Position comes from the graphics item, width and height from CArrangeItem.
            auto* i = dynamic_cast<CArrangeItem*>(selected());
            return QStringLiteral("%1,%2 %3x%4").arg(selected()->x()).arg(selected()->y()).arg(i->width()).arg(i->height());
        };
        auto row = [](const char* name, int mode, std::function<QGraphicsItem*(CArrangeScene*)> make,
                      std::function<void(CPropertyList_General*)> edit, std::function<QString()> value,
                      const QString& before, const QString& after, const QString& text) {
            QTest::newRow(name) << PanelEdit{mode, std::move(make), std::move(edit), std::move(value)} << before << after
                                << text;
        };

        row("Left", USER_PROJECT, rect, [](P* p) { p->intManager()->setValue(p->row(P::RowLeft), 150); }, geometry,
            "10,20 50x40", "150,20 50x40", "Move Item");
        row("Top", USER_PROJECT, rect, [](P* p) { p->intManager()->setValue(p->row(P::RowTop), 160); }, geometry,
            "10,20 50x40", "10,160 50x40", "Move Item");
        row("Width", USER_PROJECT, rect, [](P* p) { p->intManager()->setValue(p->row(P::RowWidth), 120); }, geometry,
            "10,20 50x40", "10,20 120x40", "Set Item Size");
        row("Height", USER_PROJECT, rect, [](P* p) { p->intManager()->setValue(p->row(P::RowHeight), 90); }, geometry,
            "10,20 50x40", "10,20 50x90", "Set Item Size");
        row("ID", USER_PROJECT,
            [](CArrangeScene* s) {
                CArrangeSeat* seat = s->addSeat(QPointF(100, 100));
                s->setSeatId(3, seat);
                return seat;
            },
            [](P* p) { p->intManager()->setValue(p->row(P::RowId), 17); },
            [selected, scene] {
                auto* seat = static_cast<CArrangeSeat*>(selected());
                // The second number is 1 when looking up the ID leads back to this very seat, so
                // undo and redo have to restore the lookup along with the field.
                return QStringLiteral("%1 %2").arg(seat->m_nSeatId).arg(scene()->seatById(seat->m_nSeatId) == seat);
            },
            "3 1", "17 1", "Change Seat ID");
        row("DynamicType", USER_EDIT,
            [](CArrangeScene* s) {
                CArrangeDynamicText* d = s->addDynamicText(QPointF(100, 100));
                d->m_nDynamicType = 5;
                return d;
            },
            [](P* p) { p->enumManager()->setValue(p->row(P::RowDynamicType), 7); },
            [selected] { return QString::number(static_cast<CArrangeDynamicText*>(selected())->m_nDynamicType); }, "5",
            "7", "Set DynamicText");
        row("FillColor", USER_PROJECT, rect,
            [](P* p) { p->colorManager()->setValue(p->row(P::RowFillColor), QColor(40, 50, 60, 70)); },
            [selected] {
                auto* r = static_cast<CArrangeRect*>(selected());
                // Alpha comes first in the hex text: 40, 50, 60 with alpha 70 are 28, 32, 3c and
                // 46, giving "#4628323c". The opacity follows in decimal.
                return r->m_fillColor.name(QColor::HexArgb) + QStringLiteral(" %1").arg(r->m_nFillOpacity);
            },
            "#ff0a141e 255", "#4628323c 70", "Set Item FillColor");
        row("TextColor", USER_PROJECT, button,
            [](P* p) { p->colorManager()->setValue(p->row(P::RowTextColor), QColor(9, 8, 7, 6)); },
            [selected] {
                auto* b = static_cast<CArrangeDesignButton*>(selected());
                return b->m_textColor.name(QColor::HexArgb) + QStringLiteral(" %1").arg(b->m_nTextOpacity);
            },
            "#ff000000 255", "#06090807 6", "Set Button TextColor");
        row("Button Font", USER_PROJECT, button,
            [](P* p) { p->fontManager()->setValue(p->row(P::RowButtonFont), QFont(QStringLiteral("Serif"), 31)); },
            [selected] {
                const QFont f = static_cast<CArrangeDesignButton*>(selected())->m_font;
                return QStringLiteral("%1 %2").arg(f.family()).arg(f.pointSize());
            },
            "Sans 12", "Serif 31", "Set Button Font");
        row("Button Text", USER_PROJECT, button,
            [](P* p) { p->stringManager()->setValue(p->row(P::RowButtonText), QStringLiteral("Stop")); },
            [selected] { return static_cast<CArrangeDesignButton*>(selected())->m_strText; }, "Go", "Stop",
            "Dlg TextSetting");
        // The page's own rows, with nothing selected.
        row("Conference title", USER_EDIT, nullptr,
            [](P* p) { p->stringManager()->setValue(p->row(P::RowTitle), QStringLiteral("Votes")); },
            [scene] {
                CTaskTab* pages = g_pMainWindow->meetingTabWidget();
                // Tab text and scene name are read together, so a rename or undo that reaches only
                // one of them shows up, as in "Votes/B".
                return pages->tabText(pages->currentIndex()) + QLatin1Char('/') + scene()->m_strName;
            },
            "B/B", "Votes/Votes", "Item ReName");
        row("Scene FillColor", USER_EDIT,
            [](CArrangeScene* s) -> QGraphicsItem* {
                // Prepares the page instead of an item: 200 is c8 in hex, hence "#ffc8c8c8".
                // Returning null leaves the selection empty, which the page's rows need.
                s->setBackgroundBrush(QColor(200, 200, 200));
                return nullptr;
            },
            [](P* p) { p->colorManager()->setValue(p->row(P::RowSceneFillColor), QColor(1, 2, 3)); },
            [scene] { return scene()->backgroundBrush().color().name(QColor::HexArgb); }, "#ffc8c8c8", "#ff010203",
            "Set Item BackGroudColor");
        // Choice 1 of this row is "no", so selecting it turns the flag from 1 to 0.
        row("Display ID", USER_EDIT, [](CArrangeScene*) -> QGraphicsItem* {
                currentView()->m_bShowSeatId = true;
                return nullptr;
            },
            [](P* p) { p->enumManager()->setValue(p->row(P::RowDisplayId), 1); },
            [] { return QString::number(currentView()->m_bShowSeatId); }, "1", "0", "Set Seat ID Display State");
    }

    void everyRowIsOneStep()
    {
        QFETCH(PanelEdit, edit);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, undoText);
        setMode(edit.mode);
        // The title entry has no builder, and calling an empty std::function throws.
        if (edit.make) {
            if (QGraphicsItem* item = edit.make(scene()))
                item->setSelected(true);
        }
        refill();
        // Confirms the starting state after the fill, so a fill that altered the item fails here
        // and is not blamed on the edit.
        QCOMPARE(edit.value(), before);
        const int start = steps();
        edit.edit(panel());
        QCOMPARE(edit.value(), after);
        QCOMPARE(steps(), start + 1);
        QCOMPARE(undoTexts().last(), undoText);
        scene()->m_history.undo();
        QCOMPARE(edit.value(), before);
        scene()->m_history.redo();
        QCOMPARE(edit.value(), after);
    }

    void retranslateRecordsNothing()
    {
        QList<CArrangeRect*> rects;
        for (int i = 0; i < 2; ++i) {
            rects.append(scene()->addRect(QPointF(300 + 200 * i, 300)));
            rects.last()->setSelected(true);
        }
        const QPointF first = rects[0]->pos();
        refill();
        const int start = steps();
        // With two rectangles selected the rows show 0. If renaming the rows let change notices
        // through, both would be moved there.
        panel()->retranslate();
        QCOMPARE(steps(), start);
        QCOMPARE(rects[0]->pos(), first);
        // Notification has to be on again afterwards, or later edits of the row would go unheard.
        QVERIFY(panel()->row(CPropertyList_General::RowLeft)->notifyEnabled());
        QCOMPARE(panel()->row(CPropertyList_General::RowFillColor)->subProperties().at(0)->propertyName(), QStringLiteral("Red"));
    }

    void editsActOnlyInTheShownView()
    {
        CArrangeView* shown = currentView();
        CArrangeRect* rect = scene()->addRect(QPointF(100, 100));
        rect->setSelected(true);
        refill();
        // Another page's view hears the edit but leaves it to the shown one.
        CArrangeView* other = window()->sceneTabWidget()->viewAt(0);
        QVERIFY(other != shown);
        CArrangeRect* otherRect = other->arrangeScene()->addRect(QPointF(100, 100));
        // Selected as well, so that a view reacting to the edit would have something to move.
        otherRect->setSelected(true);
        const double otherX = otherRect->x();
        QtBrowserItem* left = panel()->items(panel()->row(CPropertyList_General::RowLeft)).first();
        panel()->intManager()->setValue(left->property(), 321);
        // Calls the other view's slot by hand with the row just edited; it has to leave its own
        // rectangle alone.
        other->sl_ArrangeChanged(left);
        QCOMPARE(otherRect->x(), otherX);
        QCOMPARE(rect->x(), 321.0);
    }
};

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(TestPropertyPanel)
#include "tst_propertypanel.moc"
