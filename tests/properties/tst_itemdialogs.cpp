/*
 * Drives the property dialogs of the arrange editor against a real main window and checks what
 * each leaves on the selected items and in the undo history. A test puts items on the current
 * scene, selects them, builds a dialog, edits its widgets and calls its OK slot directly; some
 * dialogs read the selection while being constructed, others need a separate load call first. The
 * window is built once and shared, while init() gives each test function or data row a fresh page.
 * Prompts are answered by handlers that the tests install and put back.
 */
#include "support/PromptAnswers.h"
#include "support/ViewDriver.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "properties/CArrangeResizeDilog.h"
#include "properties/CColorDialog.h"
#include "properties/CDlgColumnSetting.h"
#include "properties/CDlgDynamicText.h"
#include "properties/CDlgInstallRect.h"
#include "properties/CDlgJumpView.h"
#include "properties/CDlgPieSetting.h"
#include "properties/CDlgRename.h"
#include "scene/SceneNotices.h"
#include "properties/CDlgSetSeatId.h"
#include "properties/CDlgSetText.h"
#include "properties/CFontDialog.h"
#include "properties/CPosDialog.h"
#include "properties/PropertySeams.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeView.h"
#include "scene/CFindData.h"
#include "scene/CTaskTab.h"

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace KelTest;

// The item settings dialogs through their constructors, loads and OK slots.
class TestItemDialogs : public QObject
{
    Q_OBJECT
private:
    // Declared before the window, so it is destroyed after it: members go in reverse order, and
    // the window was built with this directory.
    QTemporaryDir m_dir;
    std::unique_ptr<EditingWindow> m_win;

    MainWindow* window() const { return m_win->window(); }
    // Looked up again on each call, so it follows whichever page is current; a scene pointer kept
    // across a page or mode switch could belong to another page. The cast gives null when the
    // current scene is of another type, and the helpers below do not check for that.
    CArrangeScene* scene() const { return qobject_cast<CArrangeScene*>(currentScene()); }
    // Position in the undo history. Tests read it just before the OK slot and compare the
    // difference, so steps recorded during setup do not count.
    int steps() const { return scene()->m_history.index(); }
    QString lastStep() const
    {
        // The undo texts end with the newest step, so the last one names what the dialog just
        // recorded. An empty history gives an empty string.
        QStringList t;
        scene()->m_history.undoTexts(t);
        return t.isEmpty() ? QString() : t.last();
    }
    // Adds at the origin and then moves, so the item's pos() is exactly x, y. Selecting one item
    // leaves others selected, which is how the tests build a selection of several by calling this
    // twice.
    CArrangeRect* rectAt(double x, double y, bool selected = true)
    {
        CArrangeRect* r = scene()->addRect(QPointF(0, 0));
        r->setPos(x, y);
        r->setSelected(selected);
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_win = std::make_unique<EditingWindow>(m_dir);
        // The chart tests and the captionIndex rows look captions up in this list. Qt Test runs
        // initTestCase before the data functions, so the list is filled by the time those rows are
        // made.
        if (g_dynamicTypeNames.isEmpty())
            CFindData::initTypeNames();
    }

    void cleanupTestCase()
    {
        // Puts the default answers back before the window is destroyed, so a prompt raised during
        // its teardown would not depend on what a test left installed.
        KelTest::answerPromptsByDefault();
        m_win.reset();
    }

    // Runs before each test function and again before each data row. The order matters: state is
    // reset, the mode is entered, and then a page is added, which gives scene() something to
    // return.
    void init()
    {
        resetEditingState();
        window()->enterMode(USER_PROJECT);
        m_win->addPage(QStringLiteral("page"));
        QApplication::processEvents();
    }

    // -- size and position ---------------------------------------------------

    void sizeDialogLoadsTruncatedAndAppliesOnlyChanges()
    {
        CArrangeRect* r = rectAt(10, 10);
        // The box holds whole numbers, so 120.7 is shown as 120. Since the width box is never
        // touched, OK must leave 120.7 alone; writing the shown value back would shave 0.7 off the
        // item.
        r->setWidth(120.7);
        r->setHeight(40);
        auto* dlg = new CArrangeResizeDilog(window(), scene());
        QCOMPARE(dlg->widthBox()->value(), 120);
        QCOMPARE(dlg->heightBox()->value(), 40);
        dlg->heightBox()->setValue(41);
        dlg->heightBox()->setValue(40); // changed back still counts
        // Taken after the edits to the boxes, so the one extra step expected below can come only
        // from the OK slot.
        const int start = steps();
        dlg->sl_prop_Resize();
        QCOMPARE(r->width(), 120.7);
        QCOMPARE(r->height(), 40.0);
        QCOMPARE(steps(), start + 1);
        QCOMPARE(lastStep(), QStringLiteral("Set Item Size"));
    }

    // With more than one item both boxes start at 0, a placeholder and not a size. Only the height
    // is edited, so both items get height 33 while the widths stay 50 and 70; applying the
    // untouched 0 would collapse both.
    void sizeDialogOnSeveralItems()
    {
        CArrangeRect* a = rectAt(10, 10);
        CArrangeRect* b = rectAt(300, 10);
        a->setWidth(50);
        b->setWidth(70);
        auto* dlg = new CArrangeResizeDilog(window(), scene());
        QCOMPARE(dlg->widthBox()->value(), 0);
        QCOMPARE(dlg->heightBox()->value(), 0);
        dlg->heightBox()->setValue(33);
        dlg->sl_prop_Resize();
        QCOMPARE(a->width(), 50.0);
        QCOMPARE(b->width(), 70.0);
        QCOMPARE(a->height(), 33.0);
        QCOMPARE(b->height(), 33.0);
        scene()->m_history.undo();
        // The default height is not spelled out here, so the check is only that undo took the 33
        // away again.
        QVERIFY(a->height() != 33.0);
    }

    // The boxes show the position limited to their range: x of -30 appears as 0 and y of 6000 as
    // 5000. Only x is edited, so the item ends at (25, 6000), with the y outside the range kept
    // and not pulled in to 5000.
    void positionDialogShowsClampedAndKeepsUntouched()
    {
        CArrangeRect* r = rectAt(-30, 6000);
        auto* dlg = new CPosDialog(window(), scene());
        QCOMPARE(dlg->xBox()->value(), 0);
        QCOMPARE(dlg->yBox()->value(), 5000);
        dlg->xBox()->setValue(25);
        const int start = steps();
        dlg->sl_ensure();
        QCOMPARE(r->pos(), QPointF(25, 6000));
        QCOMPARE(steps(), start + 1);
        QCOMPARE(lastStep(), QStringLiteral("Move Item"));
    }

    void rejectedSizeDialogChangesNothing()
    {
        CArrangeRect* r = rectAt(10, 10);
        const double w = r->width();
        // The guarded pointer turns null when the dialog is destroyed, which lets the test see
        // that a rejected dialog disposes of itself.
        QPointer<CArrangeResizeDilog> dlg = new CArrangeResizeDilog(window(), scene());
        dlg->widthBox()->setValue(999);
        const int start = steps();
        dlg->reject();
        QCOMPARE(r->width(), w);
        QCOMPARE(steps(), start);
        // Deletion may wait for the event loop, so this keeps processing events until the pointer
        // is null or the time runs out.
        QTRY_VERIFY(!dlg);
    }

    // -- colour, frame, font ---------------------------------------------------

    void colourDialogOneItemKeepsItsColour()
    {
        CArrangeRect* r = rectAt(10, 10);
        // This colour has alpha 255 while the opacity field says 128. The box must show 128, so it
        // is loaded from the field and not from the colour's own alpha.
        r->m_fillColor = QColor(10, 20, 30);
        r->m_nFillOpacity = 128;
        auto* dlg = new CColorDialog(nullptr);
        dlg->loadFromSelection();
        QCOMPARE(dlg->transparencyBox()->value(), 128);
        const int start = steps();
        // OK without an edit still records a step and writes the opacity into the colour: (10, 20,
        // 30) with alpha 255 becomes (10, 20, 30, 128).
        dlg->sl_ok();
        QCOMPARE(r->m_fillColor, QColor(10, 20, 30, 128));
        QCOMPARE(r->m_nFillOpacity, 128);
        QCOMPARE(steps(), start + 1);
        QCOMPARE(lastStep(), QStringLiteral("Set Item FillColor"));
    }

    // Two items with different fills leave no common colour to show, and the alpha box starts at
    // 0. Setting it to 90 without picking a colour must change the alpha alone.
    void colourDialogSeveralItemsWithoutAColour()
    {
        CArrangeRect* a = rectAt(10, 10);
        CArrangeRect* b = rectAt(300, 10);
        a->m_fillColor = QColor(10, 20, 30);
        b->m_fillColor = QColor(200, 100, 50);
        auto* dlg = new CColorDialog(nullptr);
        dlg->loadFromSelection();
        QCOMPARE(dlg->transparencyBox()->value(), 0);
        dlg->transparencyBox()->setValue(90);
        dlg->sl_ok();
        // Each keeps its own red, green and blue; the box gives the alpha.
        QCOMPARE(a->m_fillColor, QColor(10, 20, 30, 90));
        QCOMPARE(b->m_fillColor, QColor(200, 100, 50, 90));
        QCOMPARE(b->m_nFillOpacity, 90);
        scene()->m_history.undo();
        // A QColor made without an alpha has 255, so this also proves that undo restores the old
        // alpha and not just red, green and blue.
        QCOMPARE(b->m_fillColor, QColor(200, 100, 50));
    }

    void colourDialogTakesTheAcceptedColourButTheBoxAlpha()
    {
        CArrangeRect* r = rectAt(10, 10);
        auto* dlg = new CColorDialog(nullptr);
        dlg->loadFromSelection();
        dlg->transparencyBox()->setValue(60);
        // The accepted colour carries alpha 4 but the box says 60. The result is (1, 2, 3, 60):
        // the colour gives red, green and blue, the box gives the alpha.
        dlg->sl_accept(QColor(1, 2, 3, 4));
        dlg->sl_ok();
        QCOMPARE(r->m_fillColor, QColor(1, 2, 3, 60));
    }

    // For a single item the constructor itself fills the widgets, and that already sets the
    // changed flags for size, style and opacity. The colour flag stays off, so OK writes back the
    // loaded values and leaves the green border as it was.
    void frameDialogMarksByLoading()
    {
        CArrangeRect* r = rectAt(10, 10);
        r->setBorderSize(2);
        r->setBorderStyle(1);
        r->setBorderOpacity(255);
        r->setBorderColor(QColor(0, 255, 0));
        auto* dlg = new CDlgInstallRect(window());
        QVERIFY(dlg->m_bSizeChanged);
        QVERIFY(dlg->m_bStyleChanged);
        QVERIFY(dlg->m_bOpacityChanged);
        QVERIFY(!dlg->m_bColorChanged);
        const int start = steps();
        dlg->sl_ok();
        QCOMPARE(r->borderSize(), 2);
        QCOMPARE(r->borderStyle(), 1);
        QCOMPARE(r->borderColor(), QColor(0, 255, 0));
        QCOMPARE(steps(), start + 1);
        QCOMPARE(lastStep(), QStringLiteral("Set Item BordAndColor"));
    }

    void frameDialogOnSeveralShapesAppliesOnlyChanges()
    {
        CArrangeRect* a = rectAt(10, 10);
        CArrangeRect* b = rectAt(300, 10);
        a->setBorderSize(3);
        b->setBorderSize(5);
        auto* dlg = new CDlgInstallRect(window());
        // Sizes 3 and 5 differ, so loading must not mark the size as changed. Otherwise OK would
        // force one size on both shapes.
        QVERIFY(!dlg->m_bSizeChanged);
        // The index in the type box is the border style itself: index 4 is read back as style 4
        // below.
        dlg->m_typeBox.setCurrentIndex(4);
        dlg->sl_accept(QColor(9, 9, 9, 10));
        // Calling the signal emits it, as if the colour window had reported a choice. Both calls
        // pass alpha 10, yet the border ends with alpha 255, so the picked alpha does not reach
        // the border.
        dlg->m_colorWindow.colorSelected(QColor(9, 9, 9, 10));
        dlg->sl_ok();
        QCOMPARE(a->borderSize(), 3);
        QCOMPARE(b->borderSize(), 5);
        QCOMPARE(a->borderStyle(), 4);
        QCOMPARE(b->borderColor(), QColor(9, 9, 9, 255));
    }

    void fontDialogAcceptAndReject()
    {
        scene()->addStaticText(QPointF(10, 10));
        auto* a = new CArrangeFont;
        scene()->addItem(a);
        a->setSelected(true);
        auto* b = new CArrangeFont;
        scene()->addItem(b);
        b->setSelected(true);
        const QFont oldFont = a->m_font;
        // done() is QDialog's common exit, where 0 means rejected and 1 accepted. The rejected
        // dialog has a different font set first, so an apply that ignored the result would be
        // noticed.
        auto* rejected = new CFontDialog(nullptr);
        rejected->setCurrentFont(QFont(QStringLiteral("Serif"), 30));
        const int start = steps();
        rejected->done(0);
        QCOMPARE(a->m_font, oldFont);
        QCOMPARE(steps(), start);
        auto* accepted = new CFontDialog(nullptr);
        const QFont font(QStringLiteral("Serif"), 31);
        accepted->setCurrentFont(font);
        accepted->done(1);
        // Only the point size is compared, since the family name may resolve differently depending
        // on the installed fonts. Both items change in a single step.
        QCOMPARE(a->m_font.pointSize(), 31);
        QCOMPARE(b->m_font.pointSize(), 31);
        QCOMPARE(steps(), start + 1);
        QCOMPARE(lastStep(), QStringLiteral("Set Item Font"));
    }

    // -- charts ----------------------------------------------------------------

    void insertedRowGivesAnEmptySlice()
    {
        auto* pie = new CArrangePrjPie;
        scene()->addItem(pie);
        pie->setSelected(true);
        // Starts from no slices, so the one slice found after OK can come only from the added row.
        pie->m_sliceList.clear();
        auto* dlg = new CDlgPieSetting(window());
        dlg->loadFromSelection();
        QCOMPARE(dlg->rowCount(), 0);
        // The new row is left blank. An empty colour name gives an invalid QColor, and an empty
        // caption gives type 0 with no type name.
        dlg->sl_addRow();
        dlg->sl_okBtn();
        QCOMPARE(pie->m_sliceList.size(), 1);
        const CPieSliceData& s = pie->m_sliceList.first();
        QCOMPARE(s.m_strColorName, QString());
        QVERIFY(!s.m_color.isValid());
        QCOMPARE(s.m_nType, 0);
        QCOMPARE(s.m_strTypeName, QString());
        QCOMPARE(lastStep(), QStringLiteral("Pie Setting"));
    }

    // A caption missing from the current list would look up as 0, so reading types back from the
    // captions would turn the stored 7 into 0. The stored type must therefore survive for a row
    // whose caption was not edited.
    void untouchedRowKeepsItsLoadedType()
    {
        auto* pie = new CArrangePrjPie;
        scene()->addItem(pie);
        pie->setSelected(true);
        CPieSliceData foreign;
        foreign.m_strColorName = QStringLiteral("red");
        foreign.m_color = QColor(Qt::red);
        foreign.m_nType = 7;
        foreign.m_strTypeName = QStringLiteral("caption of the other language");
        foreign.m_nValue = 55;
        CPieSliceData known;
        known.m_strColorName = QStringLiteral("blue");
        // Type and caption disagree on purpose: type 3 with the caption at index 4. After the edit
        // to caption 2 the expected type is 2, so neither the stored type nor the old caption can
        // be the source.
        known.m_nType = 3;
        known.m_strTypeName = g_dynamicTypeNames.value(4);
        pie->m_sliceList = {foreign, known};
        auto* dlg = new CDlgPieSetting(window());
        dlg->loadFromSelection();
        QCOMPARE(dlg->rowCount(), 2);
        // The second row's caption is edited: it takes that caption's kind.
        dlg->model()->setData(dlg->model()->index(1, 1), g_dynamicTypeNames.value(2));
        dlg->sl_okBtn();
        QCOMPARE(pie->m_sliceList.at(0).m_nType, 7);
        // OK builds the slices anew from the table and the value is not carried over, so 55
        // becomes 0. Undo puts the former list back, value included.
        QCOMPARE(pie->m_sliceList.at(0).m_nValue, 0);
        QCOMPARE(pie->m_sliceList.at(0).m_color, QColor(Qt::red));
        QCOMPARE(pie->m_sliceList.at(1).m_nType, 2);
        scene()->m_history.undo();
        QCOMPARE(pie->m_sliceList.at(0).m_nValue, 55);
    }

    // With two columns selected the table starts empty and the maximum shows 100. OK then gives
    // both columns the same bars and maximum.
    void deleteRowAndSeveralColumns()
    {
        auto* a = new CArrangeColumn;
        auto* b = new CArrangeColumn;
        for (CArrangeColumn* c : {a, b}) {
            scene()->addItem(c);
            c->setSelected(true);
        }
        auto* dlg = new CDlgColumnSetting(window());
        dlg->loadFromSelection();
        QCOMPARE(dlg->rowCount(), 0);
        QCOMPARE(dlg->maximumBox()->value(), 100);
        // Deleting from an empty table must be harmless and leave the row count at 0, so the two
        // rows added next are rows 0 and 1.
        dlg->sl_deleteRow(); // nothing to delete
        dlg->sl_addRow();
        dlg->sl_addRow();
        dlg->model()->setData(dlg->model()->index(0, 0), QStringLiteral("green"));
        // An invalid index clears the current cell. The delete then falls back to the last row,
        // and the "green" in row 0 is the one that survives.
        dlg->table()->setCurrentIndex(QModelIndex());
        dlg->sl_deleteRow(); // no current cell: the last row goes
        QCOMPARE(dlg->rowCount(), 1);
        dlg->sl_okBtn();
        QCOMPARE(a->m_barList.size(), 1);
        QCOMPARE(b->m_barList.first().m_strColorName, QStringLiteral("green"));
        // The text is resolved as a named web colour, where green is (0, 128, 0). Qt::green is a
        // different colour, (0, 255, 0), so the two must not be swapped here.
        QCOMPARE(b->m_barList.first().m_color, QColor(0, 128, 0)); // the named "green"
        QCOMPARE(a->m_nMaxNum, 100);
        QCOMPARE(lastStep(), QStringLiteral("Column Item Setting"));
    }

    // An unknown or empty caption gives 0, the same as the first entry. Callers therefore cannot
    // tell a miss from a real match at index 0.
    void captionIndex_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << g_dynamicTypeNames.value(0) << 0;
        QTest::newRow("last") << g_dynamicTypeNames.value(19) << 19;
        QTest::newRow("unknown") << QStringLiteral("no such caption") << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void captionIndex()
    {
        QFETCH(QString, caption);
        QFETCH(int, index);
        QCOMPARE(CChartSettingDialog::captionIndex(caption), index);
    }

    // -- seat id and rename ------------------------------------------------------

    // An id another seat holds is taken only when the operator says so; a
    // no keeps the dialog open for another number.
    void seatIdDialog_data()
    {
        QTest::addColumn<int>("newId");
        QTest::addColumn<int>("answer"); // the button pressed if asked: 0 take, 1 cancel
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("seatAfter");
        QTest::addColumn<int>("holderAfter");
        // In each row the seat under edit starts with id 5 and the holder with 9. Asking for 40 is
        // free and raises no question. Asking for 9 and taking it leaves the holder with 0, while
        // cancelling leaves 5 and 9 as they were.
        QTest::newRow("free id") << 40 << 1 << false << 40 << 9;
        QTest::newRow("held id, taken") << 9 << 0 << true << 9 << 0;
        QTest::newRow("held id, kept") << 9 << 1 << true << 5 << 9;
        // Zero is not applied as an id and raises no question: the seat stays at 5, yet OK still
        // completes and records a step.
        QTest::newRow("zero keeps the id") << 0 << 1 << false << 5 << 9;
        QTest::newRow("own id") << 5 << 1 << false << 5 << 9;
    }
    void seatIdDialog()
    {
        QFETCH(int, newId);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, seatAfter);
        QFETCH(int, holderAfter);
        CArrangeSeat* holder = scene()->addSeat(QPointF(100, 100));
        CArrangeSeat* seat = scene()->addSeat(QPointF(300, 100));
        scene()->setSeatId(9, holder);
        scene()->setSeatId(5, seat);
        seat->setSelected(true);
        // The highest id is a global that outlives a single row, so the check below compares with
        // its value before the dialog instead of a fixed number.
        const int maxBefore = g_nMaxSeatId;
        QPointer<CDlgSetSeatId> dlg = new CDlgSetSeatId(window());
        dlg->loadFromSelection();
        QCOMPARE(dlg->seatIdBox()->value(), 5);
        dlg->seatIdBox()->setValue(newId);
        const int start = steps();
        QStringList questions;
        const Prompts::BoxHandler previous =
            KelTest::answerBoxes([&questions, answer](const QString&, const QString& text, const QStringList&) {
                questions << text;
                return answer;
            });
        dlg->okClicked();
        // Put back before the checks. A failing check returns from the function at once, and the
        // handler refers to the local question list, which would then be gone.
        Prompts::setBoxHandler(previous);
        QCOMPARE(questions.size(), asked ? 1 : 0);
        if (asked)
            QVERIFY2(questions.first().contains(QLatin1String("9")), qPrintable(questions.first()));
        QCOMPARE(seat->m_nSeatId, seatAfter);
        QCOMPARE(holder->m_nSeatId, holderAfter);
        // After a cancel the dialog is still open with no result and nothing is recorded. It has
        // not closed itself, so it is deleted by hand, and the undo checks below are skipped
        // because there is no step to undo.
        if (asked && answer != 0) {
            QCOMPARE(steps(), start);
            QVERIFY(dlg && !dlg->result());
            delete dlg;
            return;
        }
        QCOMPARE(steps(), start + 1);
        QCOMPARE(lastStep(), QStringLiteral("Change Seat ID"));
        // The highest id only grows. Taking 40 raises it to at least 40, while 0, 5 or 9 cannot
        // lower it.
        QCOMPARE(g_nMaxSeatId.load(), qMax(maxBefore, newId));
        scene()->m_history.undo();
        // One undo restores both seats, so taking an id from its holder and giving it to the other
        // seat form a single step.
        QCOMPARE(seat->m_nSeatId, 5);
        QCOMPARE(holder->m_nSeatId, 9);
    }

    void renameChecksOtherMeetingPages()
    {
        window()->loadMeetingProject();
        CMem_OneProject* project = window()->meetingProject();
        QVERIFY(project);
        // This page is added to the project but not through the tab widget. A clash with it can be
        // found only by checking the project's page list, not the visible tabs.
        project->newPage(QStringLiteral("Vote"), PAGE_VOTE);
        CTaskTab* pages = window()->meetingTabWidget();
        pages->addScene(QStringLiteral("Shown"));
        pages->setCurrentIndex(pages->count() - 1);
        window()->enterMode(USER_EDIT);
        // The user manager keeps its own mode, so it is set along with the window's.
        g_pUserMgr->m_nCurrentMode = USER_EDIT;
        QApplication::processEvents();
        QTabBar* bar = pages->tabBar();
        QStringList warnings;
        const Prompts::BoxHandler previous = Prompts::setBoxHandler([&](const Prompts::Box& box) {
            warnings.append(box.text);
            return 0;
        });

        // The first attempt uses the taken name: one warning, the tab unchanged, no step, and the
        // dialog still open. The same dialog is then used again for the valid name.
        QPointer<CDlgRename> dup = new CDlgRename(window(), bar);
        QCOMPARE(dup->nameEdit()->text(), QStringLiteral("Shown"));
        dup->nameEdit()->setText(QStringLiteral("Vote"));
        const int start = steps();
        dup->sl_ensure();
        QCOMPARE(warnings, QStringList{QStringLiteral("Appear duplicate name or illegal character,please check again!")});
        QVERIFY(dup);
        QCOMPARE(bar->tabText(bar->currentIndex()), QStringLiteral("Shown"));
        QCOMPARE(steps(), start);
        // Outer blanks go, inner ones stay.
        dup->nameEdit()->setText(QStringLiteral("  New  name "));
        dup->sl_ensure();
        QCOMPARE(bar->tabText(bar->currentIndex()), QStringLiteral("New  name"));
        // The name is held both on the tab and on the scene, and a rename has to update the two
        // together.
        QCOMPARE(scene()->m_strName, QStringLiteral("New  name"));
        QCOMPARE(steps(), start + 1);
        QCOMPARE(lastStep(), QStringLiteral("Item ReName"));
        QTRY_VERIFY(!dup);
        // Blanks only: nothing changes, and the operator is told why.
        QPointer<CDlgRename> blank = new CDlgRename(window(), bar);
        blank->nameEdit()->setText(QStringLiteral("   "));
        // The dialog is shown because the next step sends a real key press to the edit field,
        // which tests the Return key path instead of calling the slot.
        blank->show();
        // The spy must exist before the key press, since it records only what is emitted after it
        // was made. Unlike a duplicate, a blank name closes the dialog, and the reason arrives as
        // a notice instead of a warning box.
        QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
        QTest::keyClick(blank->nameEdit(), Qt::Key_Return);
        QCOMPARE(bar->tabText(bar->currentIndex()), QStringLiteral("New  name"));
        QCOMPARE(steps(), start + 1);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toString(),
                 QStringLiteral("The page keeps its name \"New  name\": a page's name cannot be empty."));
        QTRY_VERIFY(!blank);
        Prompts::setBoxHandler(previous);
    }

    // -- dynamic text and rich text ----------------------------------------------

    void dynamicTextOnSeveralItemsAppliesOnlyChanges()
    {
        CArrangeDynamicText* a = scene()->addDynamicText(QPointF(10, 10));
        CArrangeDynamicText* b = scene()->addDynamicText(QPointF(300, 10));
        a->m_strText = QStringLiteral("Yes: ");
        b->m_strText = QStringLiteral("No: ");
        a->m_nDynamicType = 7;
        b->m_nDynamicType = 9;
        a->setSelected(true);
        b->setSelected(true);
        auto* dlg = new CDlgDynamicText(window());
        // The captions differ, so the field is shown empty. As it is not edited, OK must not write
        // that empty text over "Yes: " and "No: "; only the type chosen in the box reaches both
        // items.
        QCOMPARE(dlg->captionEdit()->text(), QString());
        dlg->typeBox()->setCurrentIndex(4);
        const int start = steps();
        dlg->sl_ok();
        QCOMPARE(a->m_nDynamicType, 4);
        QCOMPARE(b->m_nDynamicType, 4);
        QCOMPARE(a->m_strText, QStringLiteral("Yes: "));
        QCOMPARE(steps(), start + 1);
        QCOMPARE(lastStep(), QStringLiteral("Set DynamicText"));
        scene()->m_history.undo();
        QCOMPARE(a->m_nDynamicType, 7);
        QCOMPARE(b->m_nDynamicType, 9);
    }

    // With one item both fields are loaded from it and both are written on OK. An emptied caption
    // is therefore a real value here and clears the text, whereas an empty field over several
    // items means no change.
    void dynamicTextOneItemAppliesBoth()
    {
        CArrangeDynamicText* a = scene()->addDynamicText(QPointF(10, 10));
        a->m_nDynamicType = 3;
        a->m_strText = QStringLiteral("Signed: ");
        a->setSelected(true);
        auto* dlg = new CDlgDynamicText(window());
        QCOMPARE(dlg->typeBox()->currentIndex(), 3);
        QCOMPARE(dlg->captionEdit()->text(), QStringLiteral("Signed: "));
        dlg->captionEdit()->setText(QString());
        dlg->sl_ok();
        QCOMPARE(a->m_strText, QString());
        QCOMPARE(a->m_nDynamicType, 3);
    }

    void richTextEditsACopyUntilOk()
    {
        CArrangeStaticText* text = scene()->addStaticText(QPointF(10, 10));
        text->m_strText = QStringLiteral("Hello");
        text->m_fillColor = QColor(0, 0, 255);
        QTextCharFormat format;
        // Size 7 is chosen because the size list has no such entry: the box shows index -1. The
        // check after OK makes sure this missing choice does not replace the item's own size.
        format.setFont(QFont(QStringLiteral("Serif"), 7));
        format.setFontPointSize(7);
        text->m_charFormat = format;
        text->setSelected(true);
        {
            auto* dlg = new CDlgSetText(window());
            QCOMPARE(dlg->editor()->toPlainText(), QStringLiteral("Hello"));
            QCOMPARE(dlg->sizeBox()->currentIndex(), -1);
            // Bold changes the dialog's working format only. Closing without OK drops it, which
            // the comparison of font weights after this block confirms.
            dlg->boldButton()->click();
            dlg->close();
            QApplication::processEvents();
        }
        // Closed without OK: the item's format is untouched.
        QCOMPARE(text->m_charFormat.fontWeight(), format.fontWeight());
        auto* dlg = new CDlgSetText(window());
        // Connected before OK so that the emission is counted. The signal must come once and carry
        // the new plain text.
        QSignalSpy spy(dlg, &CDlgSetText::si_setText);
        dlg->editor()->setPlainText(QStringLiteral("World"));
        const int start = steps();
        dlg->sl_OK();
        QCOMPARE(text->m_strText, QStringLiteral("World"));
        QCOMPARE(text->m_fillColor, QColor(0, 0, 255));
        // A size the list does not hold is kept.
        QCOMPARE(text->m_font.pointSize(), 7);
        QCOMPARE(steps(), start + 1);
        QCOMPARE(lastStep(), QStringLiteral("Set Item StaticTex"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QStringLiteral("World"));
        scene()->m_history.undo();
        QCOMPARE(text->m_strText, QStringLiteral("Hello"));
    }

    // Unlike the single item, which kept its blue fill, a group takes the colour the dialog
    // displays. The 25 changes share one step, so a single undo brings back the text the items
    // were created with, "StaticText".
    void richTextOnSeveralItemsIsOneStep()
    {
        QList<CArrangeStaticText*> texts;
        for (int i = 0; i < 25; ++i) {
            texts.append(scene()->addStaticText(QPointF(10 + 40 * i, 10)));
            texts.last()->setSelected(true);
        }
        auto* dlg = new CDlgSetText(window());
        QCOMPARE(dlg->editor()->toPlainText(), QString());
        dlg->editor()->setPlainText(QStringLiteral("Same"));
        const int start = steps();
        dlg->sl_OK();
        QCOMPARE(steps(), start + 1);
        // With no colour chosen the items take the red the dialog shows.
        for (CArrangeStaticText* t : texts) {
            QCOMPARE(t->m_strText, QStringLiteral("Same"));
            QCOMPARE(t->m_fillColor, QColor(Qt::red));
        }
        scene()->m_history.undo();
        QCOMPARE(texts.last()->m_strText, QStringLiteral("StaticText"));
    }

    // -- jump view and the settings rows' actions ----------------------------------

    void jumpViewWithoutPagesShowsTheError()
    {
        auto* button = new CArrangeSign;
        scene()->addItem(button);
        button->setSelected(true);
        button->m_strJumpView = QStringLiteral("Old");
        QStringList errors;
        const Prompts::BoxHandler previous = Prompts::setBoxHandler([&](const Prompts::Box& box) {
            errors << box.title << box.text;
            return 0;
        });
        // loadPages() is not called here, so no page is on offer to choose from. OK must report
        // that, stay open and leave the stored page name as it was.
        QPointer<CDlgJumpView> dlg = new CDlgJumpView(window(), scene());
        dlg->sl_OK();
        QCOMPARE(errors, (QStringList{QStringLiteral("Error Tips"), QStringLiteral("Cann't find view object")}));
        QVERIFY(dlg);
        QCOMPARE(button->m_strJumpView, QStringLiteral("Old"));
        dlg->close();
        Prompts::setBoxHandler(previous);
    }

    void jumpViewStoresTheChosenPage()
    {
        window()->loadMeetingProject();
        CMem_OneProject* project = window()->meetingProject();
        project->newPage(QStringLiteral("Results"), PAGE_VOTESTAT);
        auto* a = new CArrangeSign;
        auto* b = new CArrangeVote;
        // The two classes are cast to their common base because a braced list needs one element
        // type. Using two kinds of item also shows that the dialog writes to both.
        for (CArrangeItem* i : {static_cast<CArrangeItem*>(a), static_cast<CArrangeItem*>(b)}) {
            scene()->addItem(i);
            i->setSelected(true);
        }
        a->m_strJumpView = QStringLiteral("Results");
        b->m_strJumpView = QStringLiteral("Results");
        auto* shown = new CDlgJumpView(window(), scene());
        shown->loadPages();
        // The combo has one entry for each project page. Both items point to "Results", so that
        // page is preselected.
        QCOMPARE(shown->pageCombo()->count(), project->m_pageList.size());
        QCOMPARE(shown->pageCombo()->currentText(), QStringLiteral("Results"));
        shown->close();
        a->m_strJumpView = QStringLiteral("Gone");
        b->m_strJumpView = QStringLiteral("Gone");
        auto* dlg = new CDlgJumpView(window(), scene());
        dlg->loadPages();
        // With a stored name that matches no page, index -1 shows nothing. Falling back to index 0
        // would suggest a page that neither item points to.
        QCOMPARE(dlg->pageCombo()->currentIndex(), -1); // the buttons' page is gone
        dlg->pageCombo()->setCurrentIndex(dlg->pageCombo()->findText(QStringLiteral("Results")));
        dlg->sl_OK();
        QCOMPARE(a->m_strJumpView, QStringLiteral("Results"));
        QCOMPARE(b->m_strJumpView, QStringLiteral("Results"));
    }

    void settingsRowsOpenTheirDialogs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("okSlot");
        QTest::addColumn<QString>("step");
        // Each row ties a settings kind to the dialog class it opens, the slot that accepts it and
        // the undo text that slot records. A renamed class or slot breaks the row at run time,
        // since both are matched as strings.
        QTest::newRow("frame") << 3 << QStringLiteral("CDlgInstallRect") << QStringLiteral("sl_ok") << QStringLiteral("Set Item BordAndColor");
        QTest::newRow("column") << 7 << QStringLiteral("CDlgColumnSetting") << QStringLiteral("sl_okBtn") << QStringLiteral("Column Item Setting");
        QTest::newRow("pie") << 8 << QStringLiteral("CDlgPieSetting") << QStringLiteral("sl_okBtn") << QStringLiteral("Pie Setting");
        QTest::newRow("rich text") << 46 << QStringLiteral("CDlgSetText") << QStringLiteral("sl_OK") << QStringLiteral("Set Item StaticTex");
    }
    void settingsRowsOpenTheirDialogs()
    {
        QFETCH(int, kind);
        QFETCH(QString, dialog);
        QFETCH(QString, okSlot);
        QFETCH(QString, step);
        CArrangeItem* item = nullptr;
        if (kind == 7)
            item = new CArrangeColumn;
        else if (kind == 8)
            item = new CArrangePrjPie;
        else if (kind == 46)
            item = new CArrangeStaticText;
        else
            item = new CArrangeRect;
        scene()->addItem(item);
        item->setSelected(true);
        QString seen;
        bool answered = false;
        // Answers the dialog once it is the modal window, whether it was run
        // with exec or shown.
        auto answer = std::make_shared<std::function<void()>>();
        *answer = [&, answer]() {
            // No modal window yet means the dialog has not opened, so the check is repeated every
            // 10 ms until it has.
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                QTimer::singleShot(10, *answer);
                return;
            }
            seen = QString::fromLatin1(modal->metaObject()->className());
            // The slot is found by name through the meta-object, so one answerer serves four
            // unrelated dialog classes. The method has to be a slot or otherwise invokable.
            QMetaObject::invokeMethod(modal, okSlot.toLatin1().constData());
            answered = true;
        };
        // Scheduled before the action runs: if the dialog uses exec, the call below blocks, and
        // only a timer firing in the nested event loop can answer it.
        QTimer::singleShot(0, *answer);
        const int start = steps();
        const Prompts::DialogRunner runner = Prompts::setDialogRunner({}); // modal dialogs run as in the program
        PropertySeams::runSettingsAction(kind);
        // Restored straight after the call, ahead of the checks, so a failure below cannot leave
        // other tests with the changed runner.
        Prompts::setDialogRunner(runner);
        // A dialog that is merely shown lets the action return before it is answered, so this
        // waits with the event loop running.
        QTRY_VERIFY(answered);
        // The answerer holds itself to re-arm; let it go.
        *answer = nullptr;
        QCOMPARE(seen, dialog);
        QCOMPARE(steps(), start + 1);
        QCOMPARE(lastStep(), step);
    }

    // An opener registered for a kind runs once per call, and a kind with no action, 99 here, is
    // ignored.
    void settingsOpenersAreCalledByKind()
    {
        QList<int> opened;
        PropertySeams::setSettingsOpener(9, [&] { opened.append(9); });
        PropertySeams::runSettingsAction(9);
        PropertySeams::runSettingsAction(99); // no action for this kind
        QCOMPARE(opened, QList<int>{9});
        // Clearing the opener is needed beyond the check that follows: the function refers to the
        // local list, which ends with this test, while the registration would live on.
        PropertySeams::setSettingsOpener(9, nullptr);
        PropertySeams::runSettingsAction(9);
        QCOMPARE(opened, QList<int>{9});
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc output
// is included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestItemDialogs)
#include "tst_itemdialogs.moc"
