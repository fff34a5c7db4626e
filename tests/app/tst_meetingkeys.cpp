// Meeting control driven from the keyboard alone: quitting and saving by the
// standard keys, and every run of the current page started and stopped from
// the "Run" menu's keys, with the reason in the status line whenever a start
// cannot take effect.

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/TestHelpers.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "meeting/RunButtonState.h"
#include "meeting/RunRecordStore.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Plays the host's side without a link: the hex text becomes raw bytes, goes into the receive
// buffer and is parsed at once, so the caller can check the new state on its next line. A failed
// QCOMPARE leaves only this helper; the calling test runs on.
void hostReports(const char* text)
{
    const QByteArray bytes = KelTest::hex(text);
    QCOMPARE(g_pHost->appendReceived(bytes.constData(), int(bytes.size())), int(bytes.size()));
    g_pHost->parseReceived();
}

// A "project.db" with one main seat page named "Agenda".
void writeOnePage(const QString& path)
{
    // Starts from an empty file, so rectangles saved by an earlier test can't be counted again. A
    // missing file is fine, as the result is ignored.
    QFile::remove(path);
    auto* view = new CArrangeView(nullptr);
    {
        // The inner block ends the database object before the view, which the saved scene comes
        // from, is deleted and before a window opens the same file.
        CDatabaseProject db(path);
        CArrangeScene* scene = view->arrangeScene();
        scene->m_strName = QStringLiteral("Agenda");
        scene->m_nPageKind = PAGE_MAIN;
        db.saveSceneRow(scene);
        db.saveSceneItems(scene);
        QVERIFY(db.commit());
    }
    delete view;
}

QStringList menuTitles(MainWindow* w)
{
    QStringList titles;
    for (QAction* a : w->menuBar()->actions())
        titles << a->text();
    return titles;
}

// Rebuilds the menu first, so the list reflects the page as it is now. Each entry reads
// "text|shortcut", such as "Start Sign-in|Ctrl+1"; an action without a shortcut ends in a bare
// "|".
QStringList runEntries(MainWindow* w)
{
    w->refreshRunMenu();
    QStringList entries;
    for (QAction* a : w->m_pRunMenu->actions())
        entries << a->text() + QLatin1Char('|') + a->shortcut().toString();
    return entries;
}

}

// Qt Test calls initTestCase() once, then init() and cleanup() around each test. The tests share
// the globals and one "project.db", so init() resets the state and meetingControlPage() writes the
// file anew.
class TestMeetingKeys : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owns the window; g_pMainWindow is a plain pointer to the same object and is cleared before
    // this one is reset.
    std::unique_ptr<MainWindow> m_window;
    // What the file choosers were asked, in order; its size tells how often one was opened.
    QStringList m_choosers;
    QString m_saveAsAnswer;

    MainWindow* window() { return m_window.get(); }

    // The window in meeting control with the page "Agenda" shown, the
    // keyboard focus on the page.
    CArrangeView* meetingControlPage()
    {
        // Has to be on disk before loadMeetingProject() reads it further down.
        writeOnePage(g_strProjectDir + "project.db");
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        window()->show();
        QApplication::setActiveWindow(window());
        // QVERIFY can't be used in a function that returns a value, so a window that never became
        // active is told by a null view, which each caller checks.
        if (!QTest::qWaitForWindowActive(window()))
            return nullptr;
        g_pUserMgr->switchMode(USER_CONSUMER);
        CArrangeView* view = window()->meetingTabWidget()->viewAt(0);
        window()->meetingTabWidget()->setCurrentIndex(0);
        view->setFocus();
        QCoreApplication::processEvents();
        return view;
    }

    // A save's progress window takes the activation while it shows; the
    // desktop hands it back to the window when it goes, the offscreen
    // platform does not.
    void backToThePage(CArrangeView* view)
    {
        QApplication::setActiveWindow(window());
        // A widget gets the keyboard focus only in the active window, so the activation is awaited
        // before the focus is set.
        QVERIFY(QTest::qWaitForWindowActive(window()));
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
    }

    // Sends a key to whatever has the focus, as the keyboard would.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        // With no focus widget the key goes to the window itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window();
        QTest::keyClick(target, k, mods);
    }

    QString status() { return window()->statusBar()->currentMessage(); }

    // Rectangles the working "project.db" holds.
    int storedRects()
    {
        // -1 stands for a failed query, so it can't be mistaken for a table with no rows.
        int n = -1;
        {
            // The block destroys the query and the connection object before removeDatabase(); Qt
            // warns of a connection still in use otherwise.
            QSqlDatabase db = MeetingTest::openDatabase(g_strProjectDir + "project.db", "rects");
            QSqlQuery q(db);
            n = q.exec(QStringLiteral("SELECT COUNT(*) FROM CArrangeRect")) && q.next() ? q.value(0).toInt() : -1;
            db.close();
        }
        QSqlDatabase::removeDatabase("rects");
        return n;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        // Retrying every 20 ms lets a record that was held up be stored well within the 5 seconds
        // swallowedStartsAreTold() waits for it.
        RunRecordStore::setRetryMs(20);
        RunRecordStore::setWaitNoticeMs(0);
    }

    void init()
    {
        // Cleared before the window goes, so nothing run by its destruction finds a half-destroyed
        // window through the global.
        g_pMainWindow = nullptr;
        m_window.reset();
        MeetingTest::clearMembers();
        MeetingTest::resetMeetingState();
        // Sets the field directly: there is no window at this point, and switchMode() would do the
        // work of a real switch.
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        g_nLanguage = 0;
        m_choosers.clear();
        // Each message box gets the same answer, so none waits for a person.
        KelTest::answerBoxes([](const QString&, const QString&, const QStringList&) { return 1; });
        KelTest::answerFiles([this](const QString& caption, const QString&, const QString&) {
            m_choosers << caption;
            return m_saveAsAnswer;
        });
    }

    void cleanup()
    {
        g_pMainWindow = nullptr;
        m_window.reset();
        // Objects given to deleteLater() would otherwise outlive this test and be deleted in the
        // middle of the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        MeetingTest::resetMeetingState();
    }

    // Save, save as (F12 and the desktop's key) and quit, from the page.
    void saveAndQuitByKeys()
    {
        CArrangeView* view = meetingControlPage();
        QVERIFY(view);
        CArrangeScene* page = view->arrangeScene();
        page->addRect(QPointF(40, 40));
        // The new rectangle is in the scene only; the file has none until the save key is pressed.
        QCOMPARE(storedRects(), 0);

        key(Qt::Key_S);
        QVERIFY2(status().startsWith(QStringLiteral("Saved to ")), qPrintable(status()));
        QVERIFY(status().contains(QStringLiteral("project.db")));
        QCOMPARE(storedRects(), 1);

        // Replaces the answer set in init() so that the filter is recorded along with the caption.
        KelTest::answerFiles([this](const QString& caption, const QString&, const QString& filter) {
            m_choosers << caption + QLatin1Char('|') + filter;
            return m_saveAsAnswer;
        });
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}) {
            m_choosers.clear();
            // The key's number gives each round a file name of its own, so a size above 0 can't
            // come from the round before.
            m_saveAsAnswer = m_dir.filePath(QStringLiteral("copy%1.kel").arg(keys[0].key()));
            backToThePage(view);
            QTest::keySequence(QApplication::focusWidget(), keys);
            QCOMPARE(m_choosers.size(), 1);
            QVERIFY2(m_choosers.at(0).startsWith(QStringLiteral("Save As|")), qPrintable(m_choosers.at(0)));
            QVERIFY2(QFileInfo(m_saveAsAnswer).size() > 0, qPrintable(keys.toString()));
        }

        // Left unsaved on purpose: the count of 2 after quitting shows that the quit itself saved
        // it.
        page->addRect(QPointF(80, 80));
        backToThePage(view);
        key(Qt::Key_Q);
        QTRY_VERIFY_WITH_TIMEOUT(!window()->isVisible(), 5000);
        QCOMPARE(storedRects(), 2);
    }

    void runMenuOnlyInMeetingControl()
    {
        CArrangeView* view = meetingControlPage();
        QVERIFY(view);
        QCOMPARE(menuTitles(window()), (QStringList{"Host[&E]", "Run[&R]", "Tool[&T]", "Modal Switch[&U]",
                                                     "View[&G]", "Help[&H]"}));
        // A page without run buttons still has one entry, with no shortcut after the bar.
        QCOMPARE(runEntries(window()), QStringList{"No run buttons on this page|"});
        key(Qt::Key_1);
        QCOMPARE(status(), QStringLiteral("This page has no run button 1."));

        // Added while the page is already shown; the rebuilt menu picks it up.
        view->arrangeScene()->addItem(new CArrangeSign);
        QCOMPARE(runEntries(window()), QStringList{"Start Sign-in|Ctrl+1"});
        key(Qt::Key_F5, Qt::AltModifier);
        QCOMPARE(g_pUserMgr->currentMode(), int(USER_EDIT));
        QVERIFY(!menuTitles(window()).contains(QStringLiteral("Run[&R]")));
        key(Qt::Key_1);
        QCOMPARE(g_nRunningButtonId, -1); // no run from meeting edit
    }

    // Each run of the page by its key, in the buttons' reading order; the
    // entries say whether the key starts or stops.
    void runsStartAndStopByKeys()
    {
        CArrangeView* view = meetingControlPage();
        QVERIFY(view);
        MeetingTest::addMember(1, QStringLiteral("A"), 1);
        CArrangeScene* page = view->arrangeScene();
        auto* rate = new CArrangeRate;
        auto* elect = new CArrangeElect;
        auto* vote = new CArrangeVote;
        auto* sign = new CArrangeSign;
        // Added in the reverse of the expected order, so the menu's order can't come from the
        // order of adding.
        for (CArrangeItem* item : QList<CArrangeItem*>{rate, elect, vote, sign})
            page->addItem(item);
        sign->setPos(0, 0);
        vote->setPos(150, 5); // the same row, a little lower
        elect->setPos(0, 100);
        rate->setPos(150, 100);
        QCOMPARE(runEntries(window()), (QStringList{"Start Sign-in|Ctrl+1", "Start Vote|Ctrl+2",
                                                     "Start Elect|Ctrl+3", "Start Rate|Ctrl+4"}));

        struct Run {
            CArrangeItem* button;
            Qt::Key key;
            const char* started;
            const char* stopped;
            QString stopEntry;
        };
        // The sign-in's reports differ from the other three runs' in the second byte, 03 against
        // 02; a start differs from a stop in the third, 02 against 01.
        const QList<Run> runs = {
            {sign, Qt::Key_1, "FE 03 02 00 FC", "FE 03 01 00 FC", "Stop Sign-in|Ctrl+1"},
            {vote, Qt::Key_2, "FE 02 02 00 FC", "FE 02 01 00 FC", "Stop Vote|Ctrl+2"},
            {elect, Qt::Key_3, "FE 02 02 00 FC", "FE 02 01 00 FC", "Stop Elect|Ctrl+3"},
            {rate, Qt::Key_4, "FE 02 02 00 FC", "FE 02 01 00 FC", "Stop Rate|Ctrl+4"},
        };
        for (const Run& run : runs) {
            key(run.key);
            // The button counts as running from the key press on, before the host has reported
            // anything.
            QCOMPARE(g_nRunningButtonId, run.button->m_nItemId);
            QCOMPARE(g_pResultScene, page);
            // The host's answer has to come before the next key; a start left unanswered blocks
            // other buttons, as swallowedStartsAreTold() shows.
            hostReports(run.started);
            QVERIFY(runEntries(window()).contains(run.stopEntry));
            key(run.key);
            // Cleared by the stop key, again ahead of the host's report.
            QCOMPARE(g_nRunningButtonId, -1);
            QVERIFY(status().startsWith(QStringLiteral("The stop of the ")));
            hostReports(run.stopped);
            // Both flags must be down before the next run in the list can start.
            QVERIFY(!g_pSignOpt->running && !g_pVoteOpt->running);
        }
    }

    // What keeps a start from taking effect is said at once.
    void swallowedStartsAreTold()
    {
        CArrangeView* view = meetingControlPage();
        QVERIFY(view);
        MeetingTest::addMember(1, QStringLiteral("A"), 1);
        CArrangeScene* page = view->arrangeScene();
        auto* sign = new CArrangeSign;
        auto* vote = new CArrangeVote;
        auto* elect = new CArrangeElect;
        page->addItem(sign);
        page->addItem(vote);
        page->addItem(elect);
        sign->setPos(0, 0);
        vote->setPos(150, 0);
        elect->setPos(300, 0);

        // No link: the start could not go out.
        key(Qt::Key_1);
        QCOMPARE(status(), QStringLiteral("The sign-in was not started: there is no link to the host %1.")
                               .arg(g_pHost->linkAddress()));
        // The host never answered that start: another button stays still.
        key(Qt::Key_3);
        QVERIFY2(status().startsWith(QStringLiteral("The election was not started: the host has not answered")),
                 qPrintable(status()));
        // The start that found no link still holds the running button, which is why the election
        // was refused.
        QCOMPARE(g_nRunningButtonId, sign->m_nItemId);
        // The host runs the sign-in: a vote cannot start.
        hostReports("FE 03 02 00 FC");
        key(Qt::Key_2);
        QCOMPARE(status(), QStringLiteral("The vote was not started: a sign-in is running. Stop it first."));
        // A refused start leaves the vote's state untouched.
        QCOMPARE(g_pVoteOpt->runState, 0);

        // The run's record cannot be stored while another program holds the
        // file: the next start says that it still waits.
        {
            QSqlDatabase holder = MeetingTest::openDatabase(g_strProjectDir + "project.db", "holder");
            // An exclusive SQLite transaction on a second connection keeps the program from
            // writing to the file until the rollback.
            QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE"));
            // The sign-in is running, so this same key now stops it; the host's report then ends
            // the run and its record is left pending.
            key(Qt::Key_1);
            hostReports("FE 03 01 00 FC");
            QVERIFY(RunRecordStore::instance().pendingCount() > 0);
            key(Qt::Key_2);
            QVERIFY2(status().endsWith(QStringLiteral(
                         "The result of an earlier run still waits to be stored in the project; it is kept until "
                         "then.")),
                     qPrintable(status()));
            // Frees the file, so that a later retry can store the record.
            QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
            holder.close();
        }
        QSqlDatabase::removeDatabase("holder");
        // Polls with the event loop turning, which gives the retries time to run.
        QTRY_COMPARE_WITH_TIMEOUT(RunRecordStore::instance().pendingCount(), 0, 5000);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestMeetingKeys)
#include "tst_meetingkeys.moc"
