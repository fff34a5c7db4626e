// The keypad, macro and button dialogs driven through their widgets, the
// placing of every keypad and button kind through the view, and the faces.

#include "support/PromptAnswers.h"
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "devices/CArrangeBtnEllipse.h"
#include "devices/CArrangeBtnPixmap.h"
#include "devices/CArrangeBtnRect.h"
#include "devices/CArrangeKBCamera.h"
#include "devices/CArrangeKBDvd.h"
#include "devices/CArrangeKBProjection.h"
#include "devices/CDlgButtonFont.h"
#include "devices/CDlgButtonText.h"
#include "devices/CDlgButtonTextColor.h"
#include "devices/CDlgCommandMacro.h"
#include "devices/CDlgKBCamera.h"
#include "devices/CDlgKBDvd.h"
#include "devices/CDlgKBProjection.h"
#include "devices/DeviceActions.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/PictureFiles.h"
#include "tools/CToolBackGround.h"
#include "tools/CToolCustomizeBtn.h"
#include "tools/CToolKeyBoard.h"
#include "tools/CToolMgr.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleOptionGraphicsItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace KelTest;

// Works the keypad, macro and button dialogs through their own widgets inside one editing window
// that the whole run shares. Before each test the editing state is reset and a fresh page added,
// so item counts and undo lists start from nothing. A test then puts items straight into the scene
// or clicks with a tool, selects some, opens a dialog through DeviceActions and presses its
// buttons. What it checks is the item fields afterwards and the list of undo texts, where one
// dialog must leave exactly one entry however many items it changed. The last two tests paint
// items into images and compare pixels instead.
class TestDeviceDialogs : public QObject
{
    Q_OBJECT
private:
    // Declared before the window, so it is destroyed after it: the folder has to outlast the
    // window that was built on it.
    QTemporaryDir m_dir;
    std::unique_ptr<EditingWindow> m_win;

    CArrangeScene* scene() const { return m_win->scene(); }

    // Adds the item to the scene directly, without a tool, so no undo entry arises and the tests
    // can expect the dialog's entry to be the only one. The scene owns the item from addItem on;
    // callers must not delete the pointer.
    template <class T>
    T* place(const QPointF& at)
    {
        auto* item = new T;
        scene()->addItem(item);
        item->setPos(at);
        return item;
    }

    // The dialogs work on the current selection, so the old one is dropped first. Otherwise an
    // item left selected from an earlier step would turn a single selection into a multiple one,
    // and the editors would start empty.
    void selectOnly(const QList<QGraphicsItem*>& items)
    {
        scene()->clearSelection();
        for (QGraphicsItem* i : items)
            i->setSelected(true);
    }

    // Comparing the whole list, not just its last entry, also proves that an action recorded
    // nothing extra.
    QStringList undoTexts() const
    {
        QStringList texts;
        scene()->m_history.undoTexts(texts);
        return texts;
    }

    // The cast leaves out graphics items in the scene that are not CArrangeItem. The order is the
    // scene's stacking order, so first() is only meaningful once the size is known to be 1.
    QList<CArrangeItem*> sceneItems() const
    {
        QList<CArrangeItem*> out;
        for (QGraphicsItem* gi : scene()->items())
            if (auto* i = dynamic_cast<CArrangeItem*>(gi))
                out.append(i);
        return out;
    }

    // Paints the item alone, without scene or view, so it also works for an item on the stack.
    // Image pixels equal item coordinates as long as the bounding rectangle starts at 0,0. The
    // white fill is needed because a new QImage holds undefined pixels, and the painter has to end
    // before the image is handed out.
    static QImage render(CArrangeItem* item)
    {
        QImage img(item->boundingRect().size().toSize(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        QStyleOptionGraphicsItem opt;
        item->paint(&p, &opt, nullptr);
        p.end();
        return img;
    }

private Q_SLOTS:
    void initTestCase() { m_win = std::make_unique<EditingWindow>(m_dir); }
    void cleanupTestCase() { m_win.reset(); }

    // Qt Test calls this before each data row as well as before each plain test, so every row of
    // placingEachKind finds an empty page.
    void init()
    {
        resetEditingState();
        m_win->addPage(QStringLiteral("page"));
    }

    void placingEachKind_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("made");
        QTest::addColumn<QSizeF>("size");
        // Each row gives the tool, the kind set on it, the class expected and that class's
        // starting size. Kinds 16 to 18 appear under two tools and must give the same keypad from
        // both.
        const QList<std::tuple<int, int, QByteArray, QSizeF>> rows = {
            {TOOL_KEYBOARD, 16, "CArrangeKBProjection", {225, 265}},
            {TOOL_KEYBOARD, 17, "CArrangeKBDvd", {226, 354}},
            {TOOL_KEYBOARD, 18, "CArrangeKBCamera", {225, 265}},
            {TOOL_BACKGROUND, 16, "CArrangeKBProjection", {225, 265}},
            {TOOL_BACKGROUND, 17, "CArrangeKBDvd", {226, 354}},
            {TOOL_BACKGROUND, 18, "CArrangeKBCamera", {225, 265}},
            {TOOL_CUSTOMIZEBTN, 23, "CArrangeBtnRect", {100, 50}},
            {TOOL_CUSTOMIZEBTN, 24, "CArrangeBtnPixmap", {100, 100}},
            {TOOL_CUSTOMIZEBTN, 25, "CArrangeBtnEllipse", {100, 100}},
        };
        for (const auto& r : rows)
            QTest::addRow("tool %d kind %d", std::get<0>(r), std::get<1>(r))
                << std::get<0>(r) << std::get<1>(r) << std::get<2>(r) << std::get<3>(r);
    }

    void placingEachKind()
    {
        QFETCH(int, tool);
        QFETCH(int, kind);
        QFETCH(QByteArray, made);
        QFETCH(QSizeF, size);
        CTool* t = g_pToolMgr->getTool(tool);
        // The kind is a field of each concrete tool class, not of CTool, so the cast finds out
        // which one the row named. A row with a tool of some other class needs its own branch
        // here.
        if (auto* k = qobject_cast<CToolKeyBoard*>(t))
            k->m_nKind = kind;
        else if (auto* b = qobject_cast<CToolBackGround*>(t))
            b->m_nKind = kind;
        else
            qobject_cast<CToolCustomizeBtn*>(t)->m_nKind = kind;
        g_pToolMgr->setTool(tool);
        // The click is a whole viewport pixel, so it may not map back to exactly 400,300. The
        // check below therefore compares with the mapped click, not with the starting point.
        const QPoint click = viewPoint(m_win->view(), QPointF(400, 300));
        QTest::mouseClick(m_win->view()->viewport(), Qt::LeftButton, Qt::NoModifier, click);
        QCOMPARE(sceneItems().size(), 1);
        CArrangeItem* item = sceneItems().first();
        QCOMPARE(QByteArray(item->metaObject()->className()), made);
        QCOMPARE(item->boundingRect().size(), size);
        // A new item is centred on the click. A 100 by 50 rectangle clicked at 400,300 gets its
        // position near 350,275, and adding half its size leads back to the click. Less than one
        // unit of difference is allowed for rounding.
        const QPointF centre = item->pos() + QPointF(item->width() / 2, item->height() / 2);
        QVERIFY((centre - m_win->view()->mapToScene(click)).manhattanLength() < 1);
        // The texts are compared letter for letter, odd capitals included. One undo must then take
        // the item off the scene again.
        QCOMPARE(undoTexts(), QStringList{"Add CarrangeItem"});
        scene()->m_history.undo();
        QVERIFY(sceneItems().isEmpty());
    }

    // A camera command keeps its press and release halves in one string with a comma between:
    // "P,R" fills the two editors with P and R, while "F" has no comma and leaves the release
    // editor empty. The All and Stop commands have a single editor each. The port index counts
    // from 0, so 1 shows as COM2.
    void cameraDialogFillsFromOneKeypad()
    {
        auto* k = place<CArrangeKBCamera>({0, 0});
        k->m_strUp = QStringLiteral("P,R");
        k->m_strFar = QStringLiteral("F");
        k->m_strAll = QStringLiteral("A");
        k->m_strStop = QStringLiteral("S");
        k->m_nComIndex = 1;
        selectOnly({k});
        // The dialog is modal, yet the call returns while it is open, which lets the test go on
        // working it. It deletes itself after closing; the QPointer then turns null, and that is
        // how the tests see the end.
        QPointer<CDlgKBCamera> dlg = DeviceActions::openKBCameraSettings();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Keyboard Settings"));
        QVERIFY(dlg->isModal());
        QCOMPARE(dlg->pressEdit(CDlgKBCamera::ROW_UP)->text(), QStringLiteral("P"));
        QCOMPARE(dlg->releaseEdit(CDlgKBCamera::ROW_UP)->text(), QStringLiteral("R"));
        QCOMPARE(dlg->pressEdit(CDlgKBCamera::ROW_FAR)->text(), QStringLiteral("F"));
        QVERIFY(dlg->releaseEdit(CDlgKBCamera::ROW_FAR)->text().isEmpty());
        QCOMPARE(dlg->allEdit()->text(), QStringLiteral("A"));
        QCOMPARE(dlg->stopEdit()->text(), QStringLiteral("S"));
        QCOMPARE(dlg->comBox()->currentText(), QStringLiteral("COM2"));
        // OK acts as soon as it goes down.
        QTest::mousePress(dlg->okButton(), Qt::LeftButton);
        // The deletion comes through the event loop, so the check has to be retried while events
        // are processed; a plain check right after the press could come too early.
        QTRY_VERIFY(!dlg);
        // OK joins both halves again for every row, touched or not. "F" with an empty release half
        // becomes "F,", whereas "P,R" comes back unchanged.
        QCOMPARE(k->m_strFar, QStringLiteral("F,"));
        QCOMPARE(k->m_strUp, QStringLiteral("P,R"));
        QCOMPARE(undoTexts(), QStringList{"Change KBCamera Cmd"});
    }

    void cameraDialogWritesThreeKeypadsInOneStep()
    {
        auto* a = place<CArrangeKBCamera>({0, 0});
        auto* b = place<CArrangeKBCamera>({300, 0});
        auto* c = place<CArrangeKBCamera>({600, 0});
        // A rectangle in the selection must neither keep the dialog from serving the three keypads
        // nor add an undo entry of its own.
        auto* other = place<CArrangeBtnRect>({0, 400});
        a->m_strStop = QStringLiteral("old");
        selectOnly({a, b, c, other});
        QPointer<CDlgKBCamera> dlg = DeviceActions::openKBCameraSettings();
        // With several keypads selected the editors show none of their values. That matters on OK,
        // because what stands in the editors, blank or not, replaces the commands of all three.
        QVERIFY(dlg->pressEdit(CDlgKBCamera::ROW_UP)->text().isEmpty());
        QCOMPARE(dlg->comBox()->currentIndex(), 0);
        dlg->pressEdit(CDlgKBCamera::ROW_UP)->setText(QStringLiteral("U1"));
        dlg->releaseEdit(CDlgKBCamera::ROW_UP)->setText(QStringLiteral("U0"));
        dlg->comBox()->setCurrentIndex(1);
        QTest::mousePress(dlg->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!dlg);
        for (CArrangeKBCamera* k : {a, b, c}) {
            QCOMPARE(k->m_strUp, QStringLiteral("U1,U0"));
            // This row was left blank, and two empty halves joined by the comma give ",".
            QCOMPARE(k->m_strDown, QStringLiteral(","));
            QCOMPARE(k->m_nComIndex, 1);
        }
        QCOMPARE(undoTexts(), QStringList{"Change KBCamera Cmd"});
        // A single undo has to bring all three back to their own former values. The "," expected
        // for Up is what a keypad holds from the start, as nothing here set it before the dialog.
        scene()->m_history.undo();
        for (CArrangeKBCamera* k : {a, b, c}) {
            QCOMPARE(k->m_strUp, QStringLiteral(","));
            QCOMPARE(k->m_nComIndex, 0);
        }
        QCOMPARE(a->m_strStop, QStringLiteral("old"));
    }

    // Editor 4 is hidden, so nobody can see or change its text in the dialog. With one keypad
    // selected, OK must still leave the stored Off command as it was.
    void projectorDialogKeepsTheHiddenOff()
    {
        auto* k = place<CArrangeKBProjection>({0, 0});
        k->m_strOff = QStringLiteral("OFF");
        k->m_strUp = QStringLiteral("UP");
        selectOnly({k});
        QPointer<CDlgKBProjection> dlg = DeviceActions::openKBProjectionSettings();
        QVERIFY(!dlg->edit(4)->isVisible());
        QVERIFY(dlg->edit(0)->isVisible());
        QTest::mousePress(dlg->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!dlg);
        QCOMPARE(k->m_strOff, QStringLiteral("OFF"));
        QCOMPARE(undoTexts(), QStringList{"Change KBProjection Cmd"});

        // Several selected: the editors start empty and OK empties Off too.
        auto* k2 = place<CArrangeKBProjection>({300, 0});
        // The first keypad still holds "UP", yet editor 0 must be empty as soon as two are
        // selected. Cancel then has to leave "UP" in place, and only the second opening, ended by
        // OK, writes the blanks.
        selectOnly({k, k2});
        dlg = DeviceActions::openKBProjectionSettings();
        QVERIFY(dlg->edit(0)->text().isEmpty());
        QTest::mousePress(dlg->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!dlg);
        QCOMPARE(k->m_strUp, QStringLiteral("UP"));
        dlg = DeviceActions::openKBProjectionSettings();
        QTest::mousePress(dlg->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!dlg);
        // A blank projector command is stored as a really empty string, not as the lone comma that
        // the camera keypad uses.
        QVERIFY(k->m_strOff.isEmpty());
        QVERIFY(k->m_strUp.isEmpty());
    }

    void dvdDialogRowsAndOk()
    {
        auto* k = place<CArrangeKBDvd>({0, 0});
        k->m_strCommands[DVD_CMD_PLAY] = QStringLiteral("PLAY");
        k->m_nComIndex = 1;
        selectOnly({k});
        QPointer<CDlgKBDvd> dlg = DeviceActions::openKBDvdSettings();
        // The dialog may need a turn of the event loop before its children count as visible, hence
        // the retrying check.
        QTRY_VERIFY(dlg->edit(DVD_CMD_PLAY)->isVisible());
        QCOMPARE(dlg->edit(DVD_CMD_PLAY)->text(), QStringLiteral("PLAY"));
        QCOMPARE(dlg->comBox()->currentText(), QStringLiteral("COM2"));
        // Pause stands above Stop; there is no Cancel.
        QVERIFY(dlg->edit(DVD_CMD_PAUSE)->mapTo(dlg, QPoint()).y() < dlg->edit(DVD_CMD_STOP)->mapTo(dlg, QPoint()).y());
        // Looks through all push buttons by their text, so a Cancel button added under whatever
        // name would be noticed.
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            QVERIFY(b->text() != QStringLiteral("Cancel"));
        // OK acts on a whole click only.
        dlg->edit(DVD_CMD_STOP)->setText(QStringLiteral("  "));
        QTest::mousePress(dlg->okButton(), Qt::LeftButton);
        // Unlike the camera and projector dialogs, this one must outlive the press; the release
        // below completes the click and closes it.
        QVERIFY(dlg);
        QTest::mouseRelease(dlg->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!dlg);
        // Commands are stored as typed: two spaces stay two spaces and are neither trimmed nor
        // taken for an empty row.
        QCOMPARE(k->m_strCommands[DVD_CMD_STOP], QStringLiteral("  "));
        QCOMPARE(k->m_strCommands[DVD_CMD_PLAY], QStringLiteral("PLAY"));
        QCOMPARE(undoTexts(), QStringList{"Change KBDvd Cmd"});
    }

    // A row is dropped only when both cells are empty, and such a row does not end the list, so
    // the eight rows here give six items. The delay must read as a whole number: an empty cell,
    // "x" and "1.5" all become 0. "-2" stays negative, and a delay of 3 without a command is kept.
    void macroRowParsing()
    {
        const QList<CCmdMacroItem> macro = CDlgCommandMacro::parseRows(
            {{"5", "A"}, {"", ""}, {"", "B"}, {"x", "C"}, {"3", ""}, {"1.5", "D"}, {"-2", "E"}, {"", ""}});
        QCOMPARE(macro, (QList<CCmdMacroItem>{{5, "A"}, {0, "B"}, {0, "C"}, {3, ""}, {0, "D"}, {-2, "E"}}));
    }

    void macroDialogRowsAndOk()
    {
        auto* a = place<CArrangeBtnRect>({0, 0});
        auto* b = place<CArrangeBtnEllipse>({200, 0});
        a->m_listMacro = {{1, "a1"}, {2, "a2"}, {3, "a3"}};
        // Twenty entries exceed the table's usual fifteen rows, which the second opening below
        // relies on.
        for (int i = 0; i < 20; ++i)
            b->m_listMacro.append({i, QStringLiteral("b%1").arg(i)});
        selectOnly({a});
        QPointer<CDlgCommandMacro> dlg = DeviceActions::openCommandMacro();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Commandline Setting"));
        // Three entries still give fifteen rows, the rest being blank, while the button with
        // twenty gets twenty. In the model column 0 is the delay and column 1 the command.
        QCOMPARE(dlg->rowCount(), 15);
        QCOMPARE(dlg->model()->index(2, 1).data().toString(), QStringLiteral("a3"));
        QCOMPARE(dlg->model()->index(2, 0).data().toString(), QStringLiteral("3"));
        // Insert Row below the current cell; Delete Row without one takes the last.
        dlg->table()->setCurrentIndex(dlg->model()->index(1, 0));
        QTest::mousePress(dlg->insertButton(), Qt::LeftButton);
        QCOMPARE(dlg->rowCount(), 16);
        // With the current cell in row 1 the new blank row becomes row 2, and "a3" moves from row
        // 2 to row 3.
        QVERIFY(dlg->model()->index(2, 1).data().toString().isEmpty());
        QCOMPARE(dlg->model()->index(3, 1).data().toString(), QStringLiteral("a3"));
        dlg->close();
        QTRY_VERIFY(!dlg);

        selectOnly({b});
        dlg = DeviceActions::openCommandMacro();
        QCOMPARE(dlg->rowCount(), 20);
        dlg->close();
        QTRY_VERIFY(!dlg);

        selectOnly({a, b});
        dlg = DeviceActions::openCommandMacro();
        QVERIFY(dlg->model()->index(0, 1).data().toString().isEmpty());
        // Clearing the current index is what puts Delete Row into its other case, where it takes
        // the last row and fifteen become fourteen.
        dlg->table()->setCurrentIndex(QModelIndex());
        QTest::mousePress(dlg->deleteButton(), Qt::LeftButton);
        QCOMPARE(dlg->rowCount(), 14);
        dlg->model()->setData(dlg->model()->index(0, 0), QStringLiteral("7"));
        dlg->model()->setData(dlg->model()->index(0, 1), QStringLiteral("X"));
        QTest::mousePress(dlg->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!dlg);
        // Only row 0 was filled in; the thirteen blank rows are left out, so each list shrinks to
        // one entry.
        QCOMPARE(a->m_listMacro, (QList<CCmdMacroItem>{{7, "X"}}));
        QCOMPARE(b->m_listMacro, (QList<CCmdMacroItem>{{7, "X"}}));
        QCOMPARE(undoTexts(), QStringList{"Change Item Command or Macro"});
        scene()->m_history.undo();
        // The two buttons had lists of different length, so undo must have kept each one's own
        // list and not a shared one.
        QCOMPARE(a->m_listMacro.size(), 3);
        QCOMPARE(b->m_listMacro.size(), 20);
    }

    // One button shows its text in the editor; three selected ones show an empty editor, even
    // though the first has a text. OK writes the same text to all of them as one undo step.
    void textDialogThreeButtonsOneStep()
    {
        auto* a = place<CArrangeBtnRect>({0, 0});
        auto* b = place<CArrangeBtnEllipse>({200, 0});
        auto* c = place<CArrangeBtnPixmap>({400, 0});
        a->m_strText = QStringLiteral("old a");
        selectOnly({a});
        QPointer<CDlgButtonText> dlg = DeviceActions::openButtonText();
        QCOMPARE(dlg->lineEdit()->text(), QStringLiteral("old a"));
        dlg->close();
        QTRY_VERIFY(!dlg);
        selectOnly({a, b, c});
        dlg = DeviceActions::openButtonText();
        QVERIFY(dlg->lineEdit()->text().isEmpty());
        dlg->lineEdit()->setText(QStringLiteral("Go"));
        QTest::mousePress(dlg->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!dlg);
        // The three pointers are of different classes, and the braced list needs one common type,
        // so each is cast to the shared base that holds the text.
        for (CArrangeDesignButton* x : {static_cast<CArrangeDesignButton*>(a), static_cast<CArrangeDesignButton*>(b),
                                        static_cast<CArrangeDesignButton*>(c)})
            QCOMPARE(x->m_strText, QStringLiteral("Go"));
        QCOMPARE(undoTexts(), QStringList{"Dlg TextSetting"});
        scene()->m_history.undo();
        QCOMPARE(a->m_strText, QStringLiteral("old a"));
        // This button never had a text set, so undo brings back the one it was created with.
        QCOMPARE(b->m_strText, QStringLiteral("Button"));
    }

    // Only the point size is changed in the dialog. The button must keep its own family name
    // whatever family the dialog happens to show for it, for instance where that font is not
    // installed.
    void fontDialogKeepsTheStoredFamily()
    {
        auto* a = place<CArrangeBtnRect>({0, 0});
        selectOnly({a});
        QPointer<CDlgButtonFont> dlg = DeviceActions::openButtonFont();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Set Font"));
        QFont shown = dlg->currentFont();
        shown.setPointSize(20);
        dlg->setCurrentFont(shown);
        // Ends the dialog as its accept button would, without having to find that button among the
        // dialog's widgets.
        dlg->done(QDialog::Accepted);
        QTRY_VERIFY(!dlg);
        QCOMPARE(a->m_font.family(), QStringLiteral("宋体"));
        QCOMPARE(a->m_font.pointSize(), 20);
        QCOMPARE(undoTexts(), QStringList{"Set Button Font"});

        // Cancelled: nothing changes, nothing is recorded.
        dlg = DeviceActions::openButtonFont();
        dlg->done(QDialog::Rejected);
        QTRY_VERIFY(!dlg);
        // The list still holds just the entry of the accepted round.
        QCOMPARE(undoTexts(), QStringList{"Set Button Font"});
    }

    // Colour and opacity are two separate fields. The colour comes from a second dialog behind the
    // colour button, the opacity from the spin box, and OK writes both to every selected button in
    // one step.
    void colourDialogSetsColourAndOpacity()
    {
        auto* a = place<CArrangeBtnRect>({0, 0});
        auto* b = place<CArrangeBtnPixmap>({200, 0});
        a->m_nTextOpacity = 40;
        selectOnly({a});
        QPointer<CDlgButtonTextColor> dlg = DeviceActions::openButtonTextColor();
        QCOMPARE(dlg->transparencyBox()->value(), 40);
        dlg->close();
        QTRY_VERIFY(!dlg);

        selectOnly({a, b});
        dlg = DeviceActions::openButtonTextColor();
        QTest::mousePress(dlg->colorButton(), Qt::LeftButton);
        QTRY_VERIFY(dlg->colorDialog()->isVisible());
        // The alpha of 90 is given on purpose: the colour taken over must be fully opaque, since
        // QColor comparison counts alpha and the expected value has 255. Opacity is ruled by the
        // box alone, here 128.
        dlg->colorDialog()->setCurrentColor(QColor(200, 10, 20, 90));
        dlg->colorDialog()->accept();
        // Accepting the inner dialog only recolours the text of the button that opened it; the
        // items are written by the outer OK.
        QCOMPARE(dlg->colorButton()->palette().color(QPalette::ButtonText), QColor(200, 10, 20));
        dlg->transparencyBox()->setValue(128);
        QTest::mousePress(dlg->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!dlg);
        for (CArrangeDesignButton* x : {static_cast<CArrangeDesignButton*>(a), static_cast<CArrangeDesignButton*>(b)}) {
            QCOMPARE(x->m_textColor, QColor(200, 10, 20));
            QCOMPARE(x->m_nTextOpacity, 128);
        }
        QCOMPARE(undoTexts(), QStringList{"Set Button TextColor"});
        scene()->m_history.undo();
        QCOMPARE(a->m_nTextOpacity, 40);
        QCOMPARE(a->m_textColor, QColor(0, 0, 0));
    }

    void pictureChooserCopiesIntoTheImageFolder()
    {
        auto* a = place<CArrangeBtnPixmap>({0, 0});
        auto* other = place<CArrangeBtnRect>({200, 0});
        // The rectangle has no picture; it is selected too, to show that the chooser serves the
        // picture button and still records one step.
        selectOnly({a, other});
        QTemporaryDir outside;
        const QString chosen = outside.filePath(QStringLiteral("logo.svg"));
        QFile f(chosen);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>");
        f.close();
        // Stands in for the user picking a file. The lambda holds the local path by reference, so
        // the answer must be replaced by cancelFileChoosers before this function ends.
        KelTest::answerFiles([&](const QString&, const QString&, const QString&) { return chosen; });
        const QString copy = DeviceActions::chooseButtonPicture();
        KelTest::cancelFileChoosers();
        // The folder string already ends in a separator, as the name is simply appended. The file
        // keeps its own name, and the button must point to the copy rather than to the chosen
        // file.
        QCOMPARE(copy, PictureFiles::currentImageFolder() + QStringLiteral("logo.svg"));
        QVERIFY(QFile::exists(copy));
        QCOMPARE(a->m_strPicture, copy);
        QCOMPARE(undoTexts(), QStringList{"Set Button Pixmap"});
        scene()->m_history.undo();
        // Undo is checked on the button's path only; whether the copied file stays in the folder
        // is not tested here.
        QCOMPARE(a->m_strPicture, CArrangeBtnPixmap::defaultPicture());

        KelTest::cancelFileChoosers();
        // A cancelled choice is told to the caller by an empty path.
        QVERIFY(DeviceActions::chooseButtonPicture().isEmpty());
    }

    void glossFlipsWhilePressed()
    {
        CArrangeBtnRect b;
        // Without its text no letters can cover the sampled column at x = 50. The button is 100 by
        // 50, so y = 6 and y = 46 lie near its top and bottom edges.
        b.m_strText.clear();
        const QImage up = render(&b);
        b.pressAt({});
        QVERIFY(b.m_bPressed);
        const QImage down = render(&b);
        b.releaseAt({});
        QVERIFY(!b.m_bPressed);
        // Red fill with white gloss: the brighter end has more green.
        QVERIFY(qGreen(up.pixel(50, 6)) > qGreen(up.pixel(50, 46)));
        QVERIFY(qGreen(down.pixel(50, 6)) < qGreen(down.pixel(50, 46)));
    }

    void keypadArtworkIsDrawn()
    {
        CArrangeKBCamera k;
        QImage rest = render(&k);
        // The panel's light grey between the keys and a key's rest grey.
        QCOMPARE(QColor(rest.pixel(112, 235)).name(), QStringLiteral("#efeeef"));
        // The point 100,20 and the pixel sampled at 110,14 lie in the same key, so the press must
        // recolour that pixel. The key is drawn pressed only until the release, hence the picture
        // is taken in between.
        k.pressAt({100, 20});
        QImage pressed = render(&k);
        k.releaseAt({100, 20});
        QCOMPARE(QColor(pressed.pixel(110, 14)).name(), QStringLiteral("#036eb7"));
        QCOMPARE(QColor(rest.pixel(110, 14)).name(), QStringLiteral("#bebbb5"));
    }
};

// Builds a program of its own with a main function and application object. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestDeviceDialogs)
#include "tst_devicedialogs.moc"
