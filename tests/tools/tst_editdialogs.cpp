/*
 * Operates two dialogs through their widgets or their OK slot and checks what happens to items,
 * pages and undo histories. The text tests work on the selection of a page in project mode. The
 * import tests first call setUpMeetingPages(), which makes B the target and fills C as the source,
 * then pick an entry and accept. Questions raised by the program go to a handler the test
 * installs, and init() puts the default one back. Since dialogs can delete themselves, several
 * tests watch them through a QPointer.
 */
#include "support/PromptAnswers.h"
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "tools/CAction_SeatType.h"
#include "tools/CDlgLoadScene.h"
#include "tools/CDlgStaticTextChange.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace KelTest;

// The static text dialog and the scene import dialog on a shown main window.
class TestEditDialogs : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<EditingWindow> m_win;

    CArrangeScene* scene() const { return m_win->scene(); }
    MainWindow* window() const { return m_win->window(); }
    CTaskTab* meetingTabs() const { return window()->meetingTabWidget(); }

    // Writes the text straight into the item, which records no undo step; textDialogEdgeCases
    // relies on the history still being empty after this.
    CArrangeStaticText* addText(const QString& text, const QPointF& at)
    {
        CArrangeStaticText* item = scene()->addStaticText(at);
        item->m_strText = text;
        return item;
    }

    // Takes the scene as a parameter because the import tests look at page B's history, not at
    // that of the page from init().
    QStringList undoTexts(CArrangeScene* s) const
    {
        QStringList texts;
        s->m_history.undoTexts(texts);
        return texts;
    }

    // Searches child widgets at any depth for an exact caption, including any mnemonic ampersand.
    // The result is null when nothing matches, and callers hand it straight to mouseClick(), so
    // the caption must exist.
    static QPushButton* button(QWidget* dlg, const QString& text)
    {
        for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

    // Three meeting pages A, B, C with B current, shown in meeting edit; C
    // holds a seat numbered 5 and a rectangle, B one rectangle and one undo step.
    void setUpMeetingPages()
    {
        // Takes the first tab until none is left. Removing a tab does not delete its page widget,
        // hence the separate delete.
        while (meetingTabs()->count() > 0) {
            QWidget* w = meetingTabs()->widget(0);
            meetingTabs()->removeTab(0);
            delete w;
        }
        // The order fixes the indexes used throughout the import tests: A is 0, B is 1 and C is 2.
        for (const char* name : {"A", "B", "C"})
            meetingTabs()->addScene(QString::fromLatin1(name));
        window()->enterMode(USER_EDIT);
        meetingTabs()->setCurrentIndex(1);
        // Lets events queued by the change of mode and tab run before the pages are filled.
        QApplication::processEvents();

        CArrangeScene* b = page(1);
        CArrangeRect* old = b->addRect(QPointF(500, 500));
        // Any step will do: it names an item that the import deletes.
        new CAction_SeatType(QMap<QGraphicsItem*, int>{{old, 1}}, QMap<QGraphicsItem*, int>{{old, 2}});
        // Makes sure the step really exists; otherwise the later checks that it was kept or
        // dropped would mean nothing.
        QCOMPARE(undoTexts(b).size(), 1);

        CArrangeScene* c = page(2);
        CArrangeSeat* seat = c->addSeat(QPointF(100, 100));
        // Number 5 is the mark the import tests look for: B has no seat of its own, so seatById(5)
        // finding one there means C was copied.
        c->setSeatId(5, seat);
        c->addRect(QPointF(300, 100));
    }

    // The index is a tab position counted from zero and must exist, because the view is
    // dereferenced unchecked.
    CArrangeScene* page(int i) const { return meetingTabs()->viewAt(i)->arrangeScene(); }

    // Keeps the order of the combo box, which is also the order of the dialog's m_views.
    static QStringList entries(CDlgLoadScene* dlg)
    {
        QStringList out;
        for (int i = 0; i < dlg->m_pSceneBox->count(); ++i)
            out.append(dlg->m_pSceneBox->itemText(i));
        return out;
    }

private Q_SLOTS:
    void initTestCase() { m_win = std::make_unique<EditingWindow>(m_dir); }

    void cleanupTestCase()
    {
        // The last test's handler goes before the window does, so a question raised while closing
        // can't reach it.
        KelTest::answerPromptsByDefault();
        m_win.reset();
    }

    void init()
    {
        // A handler a test left names that test's locals.
        KelTest::answerPromptsByDefault();
        resetEditingState();
        // Import tests leave the window in meeting edit, so the mode is set back before the page
        // is added.
        window()->enterMode(USER_PROJECT);
        m_win->addPage(QStringLiteral("page"));
    }

    void textDialogOnOneText()
    {
        CArrangeStaticText* text = addText(QStringLiteral("Hello"), {100, 100});
        text->setSelected(true);
        // The call returns while the dialog is still open, unlike exec(), so the test can go on to
        // use it. The QPointer turns null once the dialog has been deleted.
        QPointer<CDlgStaticTextChange> dlg = CDlgStaticTextChange::openModal(window());
        QVERIFY(dlg->isVisible());
        QVERIFY(dlg->isModal());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Text Settings"));
        QCOMPARE(dlg->m_pEdit->toPlainText(), QStringLiteral("Hello"));

        dlg->m_pEdit->setPlainText(QStringLiteral("World"));
        QTest::mouseClick(button(dlg, QStringLiteral("OK")), Qt::LeftButton);
        QCOMPARE(text->m_strText, QStringLiteral("World"));
        // The step's name is compared exactly, so the spelling here has to follow the program's
        // own text.
        QCOMPARE(undoTexts(scene()), QStringList{"Set Item StaticTex"});
        // The dialog need not be gone when the click returns, so this keeps processing events
        // until it is. The undo and redo below therefore run without the dialog.
        QTRY_VERIFY(dlg.isNull());

        scene()->m_history.undo();
        QCOMPARE(text->m_strText, QStringLiteral("Hello"));
        scene()->m_history.redo();
        QCOMPARE(text->m_strText, QStringLiteral("World"));
    }

    void textDialogOnTwoTexts()
    {
        CArrangeStaticText* first = addText(QStringLiteral("one"), {100, 100});
        CArrangeStaticText* second = addText(QStringLiteral("two"), {100, 200});
        first->setSelected(true);
        second->setSelected(true);
        // This dialog is built directly and not shown; the click on its OK button is delivered all
        // the same.
        auto* dlg = new CDlgStaticTextChange(window());
        // With two texts selected the editor opens empty, since there is no single text to show.
        QVERIFY(dlg->m_pEdit->toPlainText().isEmpty());
        dlg->m_pEdit->setPlainText(QStringLiteral("both"));
        QTest::mouseClick(button(dlg, QStringLiteral("OK")), Qt::LeftButton);

        QCOMPARE(first->m_strText, QStringLiteral("both"));
        QCOMPARE(second->m_strText, QStringLiteral("both"));
        // One press of OK records a step for each selected text, both under the same name.
        QCOMPARE(undoTexts(scene()), (QStringList{"Set Item StaticTex", "Set Item StaticTex"}));
        // The second step holds both items: one undo restores both texts.
        scene()->m_history.undo();
        QCOMPARE(first->m_strText, QStringLiteral("one"));
        QCOMPARE(second->m_strText, QStringLiteral("two"));
        // Both texts are already back, so the second undo changes nothing visible. It still uses
        // up a step, which is why two redos follow.
        scene()->m_history.undo();
        QCOMPARE(first->m_strText, QStringLiteral("one"));
        QCOMPARE(second->m_strText, QStringLiteral("two"));
        scene()->m_history.redo();
        scene()->m_history.redo();
        QCOMPARE(first->m_strText, QStringLiteral("both"));
        QCOMPARE(second->m_strText, QStringLiteral("both"));
    }

    void textDialogStoresPlainText()
    {
        CArrangeStaticText* text = addText(QStringLiteral("<b>bold</b> words"), {100, 100});
        text->setSelected(true);
        auto* dlg = new CDlgStaticTextChange(window());
        // The editor reads the stored text as rich text, so the tags turn into formatting and are
        // missing from the plain text.
        QCOMPARE(dlg->m_pEdit->toPlainText(), QStringLiteral("bold words"));
        // OK is pressed without typing anything, and still the item changes: its markup is
        // replaced by the plain text.
        QTest::mouseClick(button(dlg, QStringLiteral("OK")), Qt::LeftButton);
        QCOMPARE(text->m_strText, QStringLiteral("bold words"));
    }

    void textDialogEdgeCases()
    {
        CArrangeStaticText* text = addText(QStringLiteral("keep"), {100, 100});
        auto* box = scene()->addRect(QPointF(300, 300));
        text->setSelected(true);

        // Closed by the title bar: nothing changes.
        QPointer<CDlgStaticTextChange> dlg = new CDlgStaticTextChange(window());
        dlg->show();
        dlg->m_pEdit->setPlainText(QStringLiteral("changed"));
        dlg->close();
        // Waits for the closed dialog to be deleted before the same pointer is given a new one.
        QTRY_VERIFY(dlg.isNull());
        QCOMPARE(text->m_strText, QStringLiteral("keep"));
        QVERIFY(undoTexts(scene()).isEmpty());

        // A mixed selection: only the static text takes the text.
        box->setSelected(true);
        dlg = new CDlgStaticTextChange(window());
        // The rectangle counts towards the selection, so the dialog treats it as more than one
        // item and starts empty.
        QVERIFY(dlg->m_pEdit->toPlainText().isEmpty());
        QTest::mouseClick(button(dlg, QStringLiteral("OK")), Qt::LeftButton);
        // Accepting the empty editor overwrites "keep" with an empty text; an empty and a null
        // QString compare equal.
        QCOMPARE(text->m_strText, QString());
        // Two items are selected but one step is recorded: the rectangle adds none.
        QCOMPARE(undoTexts(scene()), QStringList{"Set Item StaticTex"});

        // No selection: OK records nothing.
        scene()->clearSelection();
        dlg = new CDlgStaticTextChange(window());
        QTest::mouseClick(button(dlg, QStringLiteral("OK")), Qt::LeftButton);
        // The one step left is that of the mixed selection above.
        QCOMPARE(undoTexts(scene()).size(), 1);
    }

    void importListSkipsTheCurrentPage()
    {
        setUpMeetingPages();
        QPointer<CDlgLoadScene> dlg = CDlgLoadScene::openModeless(window());
        QVERIFY(dlg->isVisible());
        QVERIFY(!dlg->isModal());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Import Scene"));
        // The project page comes first, listed as "Page 1" although init() named it "page". The
        // meeting pages follow in tab order without B, the current one.
        QCOMPARE(entries(dlg), (QStringList{"Page 1", "A", "C"}));
        // m_views runs parallel to the list, not to the tabs: once B is skipped, entry 2 stands
        // for tab 2 but entry 1 for tab 0.
        QCOMPARE(dlg->m_views.value(0).data(), window()->sceneTabWidget()->currentView());
        QCOMPARE(dlg->m_views.value(1).data(), meetingTabs()->viewAt(0));
        QCOMPARE(dlg->m_views.value(2).data(), meetingTabs()->viewAt(2));
        dlg->close();

        meetingTabs()->setCurrentIndex(0);
        // A dialog constructed directly has to be filled by hand, whereas openModeless() delivers
        // the list ready. It is not shown either, so the test deletes it itself.
        auto* first = new CDlgLoadScene(window());
        first->fillSceneList();
        QCOMPARE(entries(first), (QStringList{"Page 1", "B", "C"}));
        QCOMPARE(first->m_views.value(1).data(), meetingTabs()->viewAt(1));
        delete first;

        // In scene layout the layout page is the current scene: not offered.
        window()->enterMode(USER_PROJECT);
        auto* layout = new CDlgLoadScene(window());
        layout->fillSceneList();
        // A, still the current tab of the meeting pages, is left out too, so two pages are missing
        // from the list here.
        QCOMPARE(entries(layout), (QStringList{"B", "C"}));
        delete layout;
    }

    void importCopiesTheChosenPage()
    {
        setUpMeetingPages();
        CArrangeScene* b = page(1);
        CArrangeScene* c = page(2);
        // Counted before the import, so the same number can also show afterwards that the source
        // lost nothing.
        const int sourceCount = int(c->items().size());
        CArrangeSeat* sourceSeat = c->seatById(5);
        int asked = 0;
        Prompts::setBoxHandler([&asked](const Prompts::Box&) {
            ++asked;
            return 0; // Yes
        });

        QPointer<CDlgLoadScene> dlg = CDlgLoadScene::openModeless(window());
        // The list reads "Page 1", A, C, so index 2 picks C.
        dlg->m_pSceneBox->setCurrentIndex(2);
        QTest::mouseClick(dlg->m_pOkButton, Qt::LeftButton);

        QCOMPARE(asked, 1);
        // Equal counts show that B's own rectangle was replaced: appending would leave B with more
        // items than C.
        QCOMPARE(int(b->items().size()), sourceCount);
        QVERIFY(b->seatById(5));
        // The seat must be a new object with the same number; a seat moved over from C would be
        // the same pointer.
        QVERIFY(b->seatById(5) != sourceSeat);
        QCOMPARE(c->seatById(5), sourceSeat);
        QCOMPARE(int(c->items().size()), sourceCount);
        // The history named the deleted items: it is gone, and no step is added.
        QVERIFY(undoTexts(b).isEmpty());
        QVERIFY(!b->m_history.canRedo());
        // Copies: moving one leaves the source alone.
        b->seatById(5)->setPos(900, 900);
        QVERIFY(sourceSeat->pos() != QPointF(900, 900));
        QTRY_VERIFY(dlg.isNull());
    }

    void importAnsweredNoChangesNothing()
    {
        setUpMeetingPages();
        CArrangeScene* b = page(1);
        const QList<QGraphicsItem*> before = b->items();
        Prompts::setBoxHandler([](const Prompts::Box&) { return 1; }); // No
        auto* dlg = CDlgLoadScene::openModeless(window());
        dlg->m_pSceneBox->setCurrentIndex(2);
        dlg->sl_ok();
        // The lists hold pointers, so equality means the same item objects in the same order, not
        // just similar ones.
        QCOMPARE(b->items(), before);
        // The step set up on B is still there, so refusing keeps the history as well as the items.
        QCOMPARE(undoTexts(b).size(), 1);
    }

    void importOfAClosedPageChangesNothing()
    {
        setUpMeetingPages();
        CArrangeScene* b = page(1);
        const QList<QGraphicsItem*> before = b->items();
        int asked = 0;
        Prompts::setBoxHandler([&asked](const Prompts::Box&) {
            ++asked;
            return 0; // Yes
        });
        auto* dlg = CDlgLoadScene::openModeless(window());
        dlg->m_pSceneBox->setCurrentIndex(2);
        // The page is fetched before its tab is removed, since index 2 no longer leads to it
        // afterwards.
        QWidget* c = meetingTabs()->widget(2);
        meetingTabs()->removeTab(2);
        delete c;
        dlg->sl_ok();
        // A source that no longer exists is noticed before the question, so the user isn't asked
        // in vain.
        QCOMPARE(asked, 0);
        QCOMPARE(b->items(), before);
    }

    void importOfAPageClosedDuringTheQuestion()
    {
        setUpMeetingPages();
        CArrangeScene* b = page(1);
        const QList<QGraphicsItem*> before = b->items();
        // The page disappears while the question is open and the answer is still Yes. A view
        // looked up before the question can't be relied on after it; it has to be looked at again.
        Prompts::setBoxHandler([this](const Prompts::Box&) {
            QWidget* c = meetingTabs()->widget(2);
            meetingTabs()->removeTab(2);
            delete c;
            return 0; // Yes
        });
        auto* dlg = CDlgLoadScene::openModeless(window());
        dlg->m_pSceneBox->setCurrentIndex(2);
        dlg->sl_ok();
        QCOMPARE(b->items(), before);
    }

    void importIntoItselfChangesNothing()
    {
        setUpMeetingPages();
        CArrangeScene* c = page(2);
        const QList<QGraphicsItem*> before = c->items();
        Prompts::setBoxHandler([](const Prompts::Box&) { return 0; }); // Yes
        auto* dlg = CDlgLoadScene::openModeless(window());
        dlg->m_pSceneBox->setCurrentIndex(2);
        // The chosen page became the current one while the dialog was open.
        meetingTabs()->setCurrentIndex(2);
        dlg->sl_ok();
        QCOMPARE(c->items(), before);
        QVERIFY(c->seatById(5));
    }

    void importQuestionBox_data()
    {
        // The key travels as an int column and is cast back to Qt::Key where it is pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("imported");
        QTest::newRow("Escape counts as No") << int(Qt::Key_Escape) << false;
        // The page's items and history go for good: Return keeps them.
        QTest::newRow("Return takes the default No") << int(Qt::Key_Return) << false;
        QTest::newRow("Y answers Yes") << int(Qt::Key_Y) << true;
    }

    // The other import tests replace the question by a handler. This one opens the real message
    // box to check its texts, its default button and its keys.
    void importQuestionBox()
    {
        QFETCH(int, key);
        QFETCH(bool, imported);
        setUpMeetingPages();
        CArrangeScene* b = page(1);
        const QList<QGraphicsItem*> before = b->items();
        const Prompts::BoxHandler previous = Prompts::setBoxHandler(nullptr); // the real message box
        // Restores the handler on any way out, including a failed check that returns early.
        const auto restore = qScopeGuard([&previous] { Prompts::setBoxHandler(previous); });

        QString title;
        QString informative;
        // Has to be queued before sl_ok(), which does not return until the box is answered; the
        // timer then fires in the box's own event loop. Capturing by reference works because this
        // function is still running then.
        QTimer::singleShot(0, [&]() {
            // The box may not be up when the timer fires, so this waits until a message box is the
            // active modal widget. The import dialog is modeless and can't be mistaken for it.
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Title and text are copied out before the key press, because the box closes on it.
            // They are compared later in the test body, where a failed check ends the test.
            title = box->windowTitle();
            informative = box->informativeText();
            QTest::keyClick(box, Qt::Key(key));
        });
        auto* dlg = CDlgLoadScene::openModeless(window());
        dlg->m_pSceneBox->setCurrentIndex(2);
        dlg->sl_ok();

        QCOMPARE(title, QStringLiteral("Tips"));
        // Compared character by character, including the full-width question mark at the end.
        QCOMPARE(informative, QStringLiteral("It will recover the old scene,isn't still import it？"));
        if (imported)
            QVERIFY(b->items() != before && b->seatById(5));
        else
            QCOMPARE(b->items(), before);
    }
};

QTEST_MAIN(TestEditDialogs)
#include "tst_editdialogs.moc"
