// The page tabs and their tab bar: tabs that only hide their pages, and the
// page-level edits (background colour and picture, seat numbers) with their
// undo steps.

#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeTabBar.h"
#include "scene/CArrangeView.h"
#include "scene/IActionBase.h"
#include "scene/CTaskTab.h"
#include "tools/CCentralWidget.h"

#include <QColorDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

// Works on a real MainWindow shared by the tests. Before each test init() gives the tab widget two
// fresh pages, A and B, with A current, because page edits record their undo step in the history
// of the current page, whichever page they change.
class TestTabBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The globals have to exist before the window is built; g_pMainWindow is then set by hand
        // to the window under test.
        KelTest::initGlobals(m_dir);
        m_window.reset(new MainWindow);
        g_pMainWindow = m_window.data();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    }

    void cleanupTestCase()
    {
        // Cleared before the window is destroyed, so the global never points to a window that is
        // gone.
        g_pMainWindow = nullptr;
        m_window.reset();
    }

    void init()
    {
        m_tabs = m_window->sceneTabWidget();
        m_tabs->clear();
        // The last test changes the mode, so it is put back here before the pages are made.
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        m_window->enterMode(USER_PROJECT);
        m_a = m_tabs->addScene(QStringLiteral("A"));
        m_b = m_tabs->addScene(QStringLiteral("B"));
        m_tabs->setCurrentWidget(m_a);
        // Empties the history, so tests can count steps from 0 whatever the set-up recorded.
        m_a->arrangeScene()->m_history.clear();
    }

    void cleanup()
    {
        // QtTest calls this after a failed test as well, so answers prepared for one test don't
        // have to be withdrawn in the test itself.
        KelTest::cancelFileChoosers();
    }

    void tabsHoldViewsAndHideThem()
    {
        QVERIFY(qobject_cast<CArrangeTabBar*>(m_tabs->tabBar()));
        QCOMPARE(m_tabs->tabBar(), m_tabs->arrangeTabBar());
        CArrangeView* t = m_tabs->addScene(QStringLiteral("Template"));
        QCOMPARE(t->arrangeScene()->m_strName, QStringLiteral("Template"));
        QCOMPARE(m_tabs->count(), 3);
        QCOMPARE(m_tabs->widget(2), t);
        QCOMPARE(m_tabs->tabText(2), QStringLiteral("Template"));
        // The list follows the order of the tabs, and a page whose tab is closed drops out of it.
        QCOMPARE(m_tabs->scenes(),
                 (QList<CArrangeScene*>{m_a->arrangeScene(), m_b->arrangeScene(), t->arrangeScene()}));

        // A close request takes the tab away, never the page.
        QPointer<CArrangeView> guard(m_b);
        // Emits the tab widget's own signal, as a click on the close button does. Index 1 is page
        // B.
        emit m_tabs->tabCloseRequested(1);
        QCOMPARE(m_tabs->count(), 2);
        // The guard turns null if the page is deleted, so this shows that closing only hid it.
        QVERIFY(guard);
        QCOMPARE(m_tabs->scenes(), (QList<CArrangeScene*>{m_a->arrangeScene(), t->arrangeScene()}));
        QCOMPARE(m_tabs->indexOfScene(m_b->arrangeScene()), -1);
        // The page returns at the end, so B is now at index 2 behind A and the template, not at
        // its old place 1.
        m_tabs->addTab(m_b, QStringLiteral("B"));
        QCOMPARE(m_tabs->indexOfScene(m_b->arrangeScene()), 2);
    }

    void longNamesAreCutOnTheTabOnly()
    {
        const QString name(100000, QLatin1Char('x'));
        CArrangeView* view = m_tabs->addScene(name);
        QCOMPARE(view->arrangeScene()->m_strName, name);
        // The scene keeps the full 100000 characters; only the label is shortened, to 257
        // characters at most.
        QVERIFY(m_tabs->tabText(m_tabs->indexOf(view)).size() <= 257);
    }

    void colourKeepsItsAlphaAndUndoes()
    {
        CArrangeTabBar* bar = m_tabs->arrangeTabBar();
        const QBrush before = m_a->arrangeScene()->backgroundBrush();
        // Returns while the dialog is still open, so the test can work it through m_pColorDialog.
        // The colour is applied on accept.
        bar->changeBGColorOf(m_a);
        QPointer<QColorDialog> dialog = bar->m_pColorDialog;
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        // An open dialog records nothing; the step comes only with acceptance.
        QCOMPARE(m_a->arrangeScene()->m_history.count(), 0);
        // The alpha of 128 has to differ from 255, or a loss of transparency on the way to the
        // brush would go unnoticed.
        dialog->setCurrentColor(QColor(10, 20, 30, 128));
        dialog->accept();
        // The dialog is deleted through the event loop after it closes, so the check waits and
        // retries.
        QTRY_VERIFY(!dialog);

        const QColor now = m_a->arrangeScene()->backgroundBrush().color();
        QCOMPARE(now, QColor(10, 20, 30, 128));
        CActionHistory& history = m_a->arrangeScene()->m_history;
        QCOMPARE(history.count(), 1);
        // The step's text is compared letter for letter, odd spelling included.
        QCOMPARE(history.actions().front()->m_strText, QStringLiteral("Set Item BackGroudColor"));
        history.undo();
        // Compares the whole brush, so undo must bring back its style as well as its colour.
        QCOMPARE(m_a->arrangeScene()->backgroundBrush(), before);
        history.redo();
        QCOMPARE(m_a->arrangeScene()->backgroundBrush().color(), QColor(10, 20, 30, 128));
    }

    void cancelledColourRecordsNothing()
    {
        CArrangeTabBar* bar = m_tabs->arrangeTabBar();
        bar->changeBGColorOf(m_a);
        QPointer<QColorDialog> dialog = bar->m_pColorDialog;
        dialog->setCurrentColor(Qt::red);
        dialog->reject();
        QTRY_VERIFY(!dialog);
        // White is the background a new page starts with, so the red chosen in the dialog has left
        // no trace.
        QCOMPARE(m_a->arrangeScene()->backgroundBrush().color(), QColor(Qt::white));
        QCOMPARE(m_a->arrangeScene()->m_history.count(), 0);
    }

    void clearingColourGivesOpaqueWhite()
    {
        // Set directly on the scene, which records no step. The only step in the history is then
        // the one made by deleteColorOf.
        m_b->arrangeScene()->setBackgroundBrush(QBrush(Qt::blue));
        m_tabs->arrangeTabBar()->deleteColorOf(m_b);
        QCOMPARE(m_b->arrangeScene()->backgroundBrush().color(), QColor(255, 255, 255, 255));
        // Clearing must leave a solid white brush. A default brush has no pattern and would paint
        // nothing.
        QCOMPARE(m_b->arrangeScene()->backgroundBrush().style(), Qt::SolidPattern);
        // The step lands on the current page's history and restores page B.
        CActionHistory& history = m_a->arrangeScene()->m_history;
        QCOMPARE(history.count(), 1);
        history.undo();
        // Undo on page A's history changes page B, so a step has to remember its own page and
        // can't rely on the current one.
        QCOMPARE(m_b->arrangeScene()->backgroundBrush().color(), QColor(Qt::blue));
    }

    void pictureStepsRestoreOnlyTheirPage()
    {
        QString answer;
        // Stands in for the file chooser. It holds a reference to answer, so assigning a new path
        // changes what the next call returns.
        KelTest::answerFiles([&answer](const QString& caption, const QString&, const QString& filter) {
            // On failure QCOMPARE leaves its function with a plain return, which can't compile
            // where a QString is to be returned. The inner lambda returns nothing and so gives it
            // a place to do that.
            [&] {
                QCOMPARE(caption, QStringLiteral("Open Config"));
                QCOMPARE(filter, QStringLiteral("Config Files (*.*)"));
            }();
            return answer;
        });
        CArrangeTabBar* bar = m_tabs->arrangeTabBar();
        answer = QStringLiteral("/pictures/a.png");
        bar->changeBGPicOf(m_a);
        answer = QStringLiteral("/pictures/b.png");
        bar->changeBGPicOf(m_b);
        QCOMPARE(m_a->m_strBackgroundPicture, QStringLiteral("/pictures/a.png"));
        QCOMPARE(m_b->m_strBackgroundPicture, QStringLiteral("/pictures/b.png"));

        CActionHistory& history = m_a->arrangeScene()->m_history;
        // Both steps are in A's history, the second one for page B.
        QCOMPARE(history.count(), 2);
        // Takes back the newer step only: B loses its picture while A keeps its own.
        history.undo();
        QCOMPARE(m_b->m_strBackgroundPicture, QString());
        QCOMPARE(m_a->m_strBackgroundPicture, QStringLiteral("/pictures/a.png"));

        // A cancelled choice still records a step that changes nothing.
        answer.clear();
        // After the undo one step is done and one undone. The new step replaces the undone one, so
        // the count stays 2 and the index goes from 1 back to 2.
        bar->changeBGPicOf(m_a);
        QCOMPARE(m_a->m_strBackgroundPicture, QStringLiteral("/pictures/a.png"));
        QCOMPARE(history.count(), 2);
        QCOMPARE(history.index(), 2);
        history.undo();
        QCOMPARE(m_a->m_strBackgroundPicture, QStringLiteral("/pictures/a.png"));

        bar->deletePicOf(m_a);
        QCOMPARE(m_a->m_strBackgroundPicture, QString());
        // The step undone just before is dropped when this one is recorded, so the last entry is
        // the deletion.
        QCOMPARE(history.actions().back()->m_strText, QStringLiteral("DeletePixMap"));
        history.undo();
        QCOMPARE(m_a->m_strBackgroundPicture, QStringLiteral("/pictures/a.png"));
    }

    void seatNumbersToggleWithoutAStep()
    {
        CArrangeTabBar* bar = m_tabs->arrangeTabBar();
        // Read rather than assumed, so the test holds whichever state a page starts in.
        const bool first = m_a->m_bShowSeatId;
        bar->displaySeatIDOf(m_a);
        QCOMPARE(m_a->m_bShowSeatId, !first);
        bar->displaySeatIDOf(m_a);
        QCOMPARE(m_a->m_bShowSeatId, first);
        // Showing seat numbers is a view setting and leaves nothing to undo.
        QCOMPARE(m_a->arrangeScene()->m_history.count(), 0);
    }

    void currentSceneNameFollowsTheMode()
    {
        // A second tab widget, used in the meeting modes. Its page is made here and deleted at the
        // end.
        CTaskTab* meeting = m_window->meetingTabWidget();
        meeting->clear();
        CArrangeView* page = meeting->addScene(QStringLiteral("Agenda"));
        CArrangeTabBar* bar = m_tabs->arrangeTabBar();

        // In USER_PROJECT the name goes to the current scene of m_tabs. The tab label keeps the
        // old text, so renaming the tab is a separate step.
        bar->setCurrentSceneName(QStringLiteral("Hall"));
        QCOMPARE(m_a->arrangeScene()->m_strName, QStringLiteral("Hall"));
        QCOMPARE(m_tabs->tabText(0), QStringLiteral("A"));
        QCOMPARE(page->arrangeScene()->m_strName, QStringLiteral("Agenda"));

        // The same tab bar now renames the current meeting page: the mode decides the target, not
        // the widget that owns the bar.
        g_pUserMgr->m_nCurrentMode = USER_EDIT;
        bar->setCurrentSceneName(QStringLiteral("Opening"));
        QCOMPARE(page->arrangeScene()->m_strName, QStringLiteral("Opening"));
        QCOMPARE(m_a->arrangeScene()->m_strName, QStringLiteral("Hall"));
        // Takes the page out of the tab widget first, so that nothing there refers to it when it
        // is deleted.
        meeting->clear();
        delete page;
    }

    void aDeletedPageEndsItsOpenColourDialog()
    {
        CArrangeView* extra = m_tabs->addScene(QStringLiteral("gone"));
        CArrangeTabBar* bar = m_tabs->arrangeTabBar();
        bar->changeBGColorOf(extra);
        QPointer<QColorDialog> dialog = bar->m_pColorDialog;
        // The page goes while its dialog is open. The dialog is used again right after, so it must
        // not be deleted with the page.
        delete extra;
        dialog->setCurrentColor(Qt::red);
        // Accepting must notice that the page is gone: it may neither touch it nor record a step
        // for page A, which is current.
        dialog->accept();
        QTRY_VERIFY(!dialog);
        QCOMPARE(m_a->arrangeScene()->m_history.count(), 0);
    }

private:
    QTemporaryDir m_dir;
    QScopedPointer<MainWindow> m_window;
    // Borrowed from the window, as are the pages below it; init() sets the three anew before each
    // test.
    CTaskTab* m_tabs = nullptr;
    CArrangeView* m_a = nullptr;
    CArrangeView* m_b = nullptr;
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestTabBar)
#include "tst_tabbar.moc"
