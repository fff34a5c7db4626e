// The "Run" menu of meeting control numbers the page's run buttons as the
// operator reads them: rows from the top, each from the left, where a row set
// by hand is a few pixels out of line. Each key starts the run of the button
// the operator reads under that number.

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "meeting/RunButtonState.h"
#include "scene/CArrangeScene.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Lays four run buttons on a meeting page at the places a data row gives, refreshes the window's
// run menu and compares its labels and shortcuts with the expected reading order. It then presses
// each shortcut in turn and checks which button's run began. The window and the program's globals
// are shared between rows, so cleanup() takes both back after each one.
class TestRunMenuOrder : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        KelTest::answerBoxes([](const QString&, const QString&, const QStringList&) { return 1; });
    }

    void cleanup()
    {
        // Cleared before the window is destroyed, so the global never points at a dead window.
        g_pMainWindow = nullptr;
        m_window.reset();
        // The test leaves the mode at USER_CONSUMER; the next row starts from USER_PROJECT again.
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        MeetingTest::resetMeetingState();
    }

    void keysFollowTheReadingOrder_data()
    {
        // Where the sign-in, vote, election and rating buttons stand (each
        // 100 x 40), and the runs in the order the keys take them.
        QTest::addColumn<QList<QPointF>>("places");
        QTest::addColumn<QStringList>("order");
        // Far enough down to make a row of its own, so the first three cases turn on sign-in and
        // vote alone.
        const QPointF away(0, 600);
        QTest::newRow("the left one a pixel lower")
            << QList<QPointF>{{0, 1}, {150, 0}, away, away + QPointF(150, 0)}
            << QStringList{"Sign-in", "Vote", "Elect", "Rate"};
        QTest::newRow("the left one lower by just under half a button")
            << QList<QPointF>{{0, 19}, {150, 0}, away, away + QPointF(150, 0)}
            << QStringList{"Sign-in", "Vote", "Elect", "Rate"};
        // Half of the 40 pixel height is 20, and a difference of exactly 20 still counts as the
        // same row; 21, in the next case, does not.
        QTest::newRow("the left one lower by half a button, still the row")
            << QList<QPointF>{{0, 20}, {150, 0}, away, away + QPointF(150, 0)}
            << QStringList{"Sign-in", "Vote", "Elect", "Rate"};
        QTest::newRow("the left one lower by more than half a button, the next row")
            << QList<QPointF>{{0, 21}, {150, 0}, away, away + QPointF(150, 0)}
            << QStringList{"Vote", "Sign-in", "Elect", "Rate"};
        // Sorting by height alone would give Rate, Vote, Elect, Sign-in.
        QTest::newRow("a row of four, each a pixel or two off, the highest last")
            << QList<QPointF>{{0, 3}, {120, 1}, {240, 2}, {360, 0}}
            << QStringList{"Sign-in", "Vote", "Elect", "Rate"};
        // Heights 0 and 1 make the first row, 99 and 100 the second; in both, the button at x = 0
        // comes first though it is lower.
        QTest::newRow("two rows, the left ones lower")
            << QList<QPointF>{{150, 0}, {150, 99}, {0, 1}, {0, 100}}
            << QStringList{"Elect", "Sign-in", "Rate", "Vote"};
    }

    void keysFollowTheReadingOrder()
    {
        QFETCH(QList<QPointF>, places);
        QFETCH(QStringList, order);
        CArrangeScene* page = MeetingTest::openMeetingEditWithSeats(m_window, {});
        QVERIFY(page);
        g_pUserMgr->switchMode(USER_CONSUMER);
        QCOMPARE(currentScene(), page);
        MeetingTest::addMember(1, QStringLiteral("A"), 1);
        QMap<QString, CArrangeItem*> byRun{{"Sign-in", new CArrangeSign}, {"Vote", new CArrangeVote},
                                           {"Elect", new CArrangeElect}, {"Rate", new CArrangeRate}};
        // A QMap runs by key, Elect first, so this list holds the order in which places is
        // indexed.
        const QStringList runs{"Sign-in", "Vote", "Elect", "Rate"};
        for (int i = 0; i < runs.size(); ++i) {
            CArrangeItem* button = byRun.value(runs.at(i));
            page->addItem(button);
            button->setWidth(100);
            button->setHeight(40);
            button->setPos(places.at(i));
        }

        // Refreshed only after the last setPos(), since the numbers depend on where the buttons
        // stand.
        m_window->refreshRunMenu();
        QStringList entries;
        for (QAction* a : m_window->m_pRunMenu->actions())
            entries << a->text() + QLatin1Char('|') + a->shortcut().toString();
        QStringList expected;
        // With Vote first, the first entry is "Start Vote|Ctrl+1"; an extra or missing action
        // fails the comparison too.
        for (int i = 0; i < order.size(); ++i)
            expected << QStringLiteral("Start %1|Ctrl+%2").arg(order.at(i)).arg(i + 1);
        QCOMPARE(entries, expected);

        // Each key clicks the button under its number.
        m_window->show();
        // Qt delivers a window's shortcuts only while that window is active.
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        for (int i = 0; i < order.size(); ++i) {
            // Reset before each key, with the member added again, so that a run begun by the
            // previous key does not carry over.
            MeetingTest::resetMeetingState();
            MeetingTest::addMember(1, QStringLiteral("A"), 1);
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
            QTest::keyClick(target, Qt::Key(Qt::Key_1 + i), Qt::ControlModifier);
            // Compared without waiting: the run must have begun by the time keyClick() returns.
            QCOMPARE(g_nRunningButtonId, byRun.value(order.at(i))->m_nItemId);
        }
    }
};

QTEST_MAIN(TestRunMenuOrder)
#include "tst_runmenuorder.moc"
