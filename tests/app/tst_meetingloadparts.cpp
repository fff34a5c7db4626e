// The meeting read at start in parts, the window answering between them:
// what the operator does meanwhile reaches nothing, a close meanwhile keeps
// the meeting whole, and the meeting read is the one on disk.
#include "support/KelTestSupport.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/InputHold.h"
#include "app/MainWindow.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberStore.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

constexpr int kSeats = 200;
constexpr int kMembers = 150;

// Runs `act` once, on the first turn of the event loop on which the window
// has begun reading the meeting and not yet ended its start-up steps; counts
// the turns the loop made while the reading lasted.
class DuringTheRead : public QObject
{
public:
    DuringTheRead(MainWindow* window, std::function<void()> act)
        : m_window(window)
        , m_act(std::move(act))
    {
        QObject::connect(&m_turns, &QTimer::timeout, this, [this] {
            if (!m_window->meetingProject() || !m_window->openingPending())
                return;
            ++turnsWhileReading;
            if (m_act) {
                const std::function<void()> act = std::move(m_act);
                m_act = nullptr;
                acted = true;
                act();
            }
        });
        m_turns.start(0);
    }

    int turnsWhileReading = 0;
    bool acted = false;

private:
    MainWindow* m_window;
    std::function<void()> m_act;
    QTimer m_turns;
};

int seatCount(CArrangeScene* scene)
{
    int seats = 0;
    for (QGraphicsItem* item : scene->items()) {
        if (dynamic_cast<CArrangeSeat*>(item))
            ++seats;
    }
    return seats;
}

int seatsOnDisk()
{
    CDatabaseProject db(g_strProjectDir + QStringLiteral("project.db"));
    QSqlQuery* query = db.query();
    if (!query->exec(QStringLiteral("SELECT COUNT(*) FROM CArrangeSeat")) || !query->next())
        return -1;
    return query->value(0).toInt();
}

} // namespace

class TestMeetingLoadParts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        KelTest::initGlobals(m_programDir);
    }

    void init()
    {
        // A meeting on disk: a page of seats, members bound to them.
        QFile::remove(g_strProjectDir + "project.db");
        g_pMemberMgr->clear();
        newWindow(true);
        m_window->loadMeetingProject();
        CMem_OneProject* project = m_window->meetingProject();
        CArrangeScene* hall = project->m_pageList.first()->arrangeScene();
        hall->m_strName = QStringLiteral("Hall");
        // Stored ids start at 1: a page of a fresh program may still have 0.
        hall->m_nSceneId = 1;
        for (int i = 1; i <= kSeats; ++i)
            hall->setSeatId(i, hall->addSeat(QPointF(100 * (i % 20), 100 * (i / 20))));
        for (int i = 1; i <= kMembers; ++i) {
            auto* m = new CMember;
            m->m_nId = i;
            m->m_nSeatId = i;
            m->m_strName = QStringLiteral("Member %1").arg(i);
            g_pMemberMgr->appendMembers({m});
        }
        project->newPage(QStringLiteral("Vote"), PAGE_VOTE)->m_nSceneId = 2;
        QVERIFY(project->save());
        QCOMPARE(seatsOnDisk(), kSeats);
        g_pMemberMgr->clear();
        newWindow(true);
    }

    void cleanup()
    {
        g_pMainWindow = nullptr;
        m_window.reset();
    }

    // The window answers between the parts of the read, and the meeting it
    // ends with is the whole one on disk.
    void windowAnswersWhileReading()
    {
        bool done = false;
        DuringTheRead watch(m_window.data(), nullptr);
        m_window->openMeetingAfterFirstPaint([&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        // Unit settings, members, sign-ins, votes, the pages, each page's
        // items, the pages shown: more turns than one.
        QVERIFY2(watch.turnsWhileReading >= 4, qPrintable(QString::number(watch.turnsWhileReading)));
        QVERIFY(!m_window->openingPending());
        CMem_OneProject* project = m_window->meetingProject();
        QCOMPARE(project->m_pageList.size(), 2);
        QCOMPARE(seatCount(project->m_pageList.first()->arrangeScene()), kSeats);
        QCOMPARE(g_pMemberMgr->store().count(), kMembers);
        QCOMPARE(m_window->meetingTabWidget()->count(), 2);
    }

    // A key the window has a shortcut for, and a click, while the meeting is
    // being read reach nothing; the same key works once it is read.
    void operatorInputWhileReadingReachesNothing()
    {
        auto* action = new QAction(m_window.data());
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
        action->setShortcutContext(Qt::ApplicationShortcut);
        m_window->addAction(action);
        int triggered = 0;
        connect(action, &QAction::triggered, this, [&triggered] { ++triggered; });
        int clicksSeen = 0;
        bool done = false;
        DuringTheRead watch(m_window.data(), [&] {
            QTest::keyClick(m_window.data(), Qt::Key_F12, Qt::ControlModifier);
            QWidget* page = currentView() ? currentView()->viewport() : m_window.data();
            ClickCount clicks(page);
            QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(10, 10));
            clicksSeen = clicks.count;
        });
        m_window->openMeetingAfterFirstPaint([&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QVERIFY(watch.acted);
        QCOMPARE(triggered, 0);
        QCOMPARE(clicksSeen, 0);
        QTest::keyClick(m_window.data(), Qt::Key_F12, Qt::ControlModifier);
        QCOMPARE(triggered, 1);
    }

    // Closed while the meeting is being read: the close saves the meeting,
    // so it is read whole first, and the steps after the read do not run.
    void closedWhileReadingKeepsTheMeetingWhole()
    {
        bool done = false;
        DuringTheRead watch(m_window.data(), [this] { m_window->close(); });
        m_window->openMeetingAfterFirstPaint([&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(watch.acted, 10000);
        QTRY_VERIFY(!m_window->openingPending());
        QVERIFY(!done);
        QCOMPARE(seatsOnDisk(), kSeats);
        CMem_OneProject* project = m_window->meetingProject();
        QCOMPARE(project->m_pageList.size(), 2);
        QCOMPARE(seatCount(project->m_pageList.first()->arrangeScene()), kSeats);
        QCOMPARE(g_pMemberMgr->store().count(), kMembers);
        // What the late timer of the start would run finds nothing left.
        QTest::qWait(1100);
        QVERIFY(!done);
    }

    // Meeting control entered while the meeting is being read reads the
    // rest at once: the mode finds the whole meeting.
    void meetingModeWhileReadingReadsTheRest()
    {
        bool done = false;
        int pagesWhenEntered = -1;
        DuringTheRead watch(m_window.data(), [&] {
            g_pUserMgr->switchMode(USER_CONSUMER);
            pagesWhenEntered = m_window->meetingTabWidget()->count();
        });
        m_window->openMeetingAfterFirstPaint([&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(watch.acted, 10000);
        QVERIFY(done);
        QCOMPARE(pagesWhenEntered, 2);
        QCOMPARE(seatCount(m_window->meetingProject()->m_pageList.first()->arrangeScene()), kSeats);
        g_pUserMgr->switchMode(USER_PROJECT);
    }

    // A message shown while input is held (a part of the read that reports
    // a fault) is answered as ever.
    void messageWhileHeldIsAnswered()
    {
        InputHold hold;
        QDialog box(m_window.data());
        auto* ok = new QPushButton(QStringLiteral("OK"), &box);
        connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
        QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        // Should the click not reach it, the box ends anyway, refused.
        QTimer::singleShot(5000, &box, &QDialog::reject);
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        // The window behind it takes none.
        int triggered = 0;
        auto* action = new QAction(m_window.data());
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F11));
        action->setShortcutContext(Qt::ApplicationShortcut);
        m_window->addAction(action);
        connect(action, &QAction::triggered, this, [&triggered] { ++triggered; });
        QTest::keyClick(m_window.data(), Qt::Key_F11, Qt::ControlModifier);
        QCOMPARE(triggered, 0);
    }

private:
    // Counts the mouse presses a widget is given.
    class ClickCount : public QObject
    {
    public:
        explicit ClickCount(QWidget* widget) { widget->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonPress)
                ++count;
            return false;
        }
        int count = 0;
    };

    void newWindow(bool show)
    {
        g_pMainWindow = nullptr;
        m_window.reset(new MainWindow);
        g_pMainWindow = m_window.data();
        g_pUserMgr->switchMode(USER_PROJECT);
        if (show)
            m_window->show();
        m_window->loadInstallProject();
    }

    QTemporaryDir m_programDir;
    QScopedPointer<MainWindow> m_window;
};

QTEST_MAIN(TestMeetingLoadParts)
#include "tst_meetingloadparts.moc"
