// A large member step is undone and redone in slices between the window's
// events; the host's report that a sign-in or a vote started arrives in
// that time through the real link and switches the main page's seats to
// the run. The seats follow the hall and record no step, the history keeps
// its index and its steps, and the next Undo and Redo work. A package
// opening lets the window's events run too, while the meeting is half
// replaced: a report that comes then waits for the meeting opened.

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "members/CMember.h"
#include "members/CMemberAction.h"
#include "members/CMemberMgr.h"
#include "members/MemberDeletion.h"
#include "members/MemberGlobals.h"
#include "members/MemberPhotoCopies.h"
#include "members/MemberPhotoImport.h"
#include "peers/CTestHost.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/WorkProgress.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"

#include <QDir>
#include <QImage>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Used for both ends: the test host listens here, and the ini file read by g_pHost names it as the
// host.
const QString kHostAddress = KelTest::loopbackAddress(163);
// With the slices of one item set in init(), a step over this many members is cut into many slices
// and turns the event loop between them.
constexpr int kMembers = 300;

// Start and stop of a run differ in the third byte, sign-in and vote in the second.
const QByteArray kSignInStarted = QByteArray::fromHex("FE030200FC");
const QByteArray kSignInStopped = QByteArray::fromHex("FE030100FC");
const QByteArray kVoteStarted = QByteArray::fromHex("FE020200FC");
const QByteArray kVoteStopped = QByteArray::fromHex("FE020100FC");

// In the order of the ids, so a test can compare with a list of three equal modes. The seats 1 to
// 3 must exist, as the result of seatById is used unchecked; writeMeeting puts them on the page.
QList<int> displayModes(CArrangeScene* scene)
{
    QList<int> modes;
    for (int id = 1; id <= 3; ++id)
        modes << scene->seatById(id)->m_nDisplayMode;
    return modes;
}

// What the report found while it was handled.
struct During
{
    // The defaults are values no handled report leaves behind, so a lambda that never ran shows in
    // the checks.
    bool handled = false;
    bool stepRunning = false;
    int index = -1;
    int count = -1;
};

} // namespace

class TestUndoDuringReports : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The window is made anew for each test row in init(), while the host and its link last for
    // the whole test program.
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<CTestHost> m_host;

    // Looked up on each call, because a new window or an opened package brings other page objects.
    CArrangeScene* mainPage() { return m_window->meetingProject()->m_pageList.at(0)->arrangeScene(); }

    // Runs the page's undo (or redo) with the report sent by the host once
    // the step's work turns the event loop; the report is handled there,
    // before the step returns.
    During stepWithReport(bool undo, const QByteArray& report, bool sign)
    {
        During during;
        CActionHistory& history = mainPage()->m_history;
        // A timer of zero fires the next time events are handled, which is inside undo() or redo()
        // below. The lambda refers to locals of this method, so it depends on the step turning the
        // event loop before it returns.
        QTimer::singleShot(0, m_window.get(), [&] {
            // The spy has to exist before the report is sent, or the signal could pass unseen.
            // wait() then runs a nested event loop in which the report arrives, with the step
            // still unfinished beneath it.
            QSignalSpy started(g_pHost, sign ? &CHost::si_signRunStarted : &CHost::si_voteRunStarted);
            during.stepRunning = history.running() != nullptr;
            m_host->send(report);
            during.handled = started.wait(10000);
            during.index = history.index();
            during.count = history.count();
        });
        if (undo)
            history.undo();
        else
            history.redo();
        return during;
    }

    // The run the report started stops again, as the host reports it.
    void stopRun(const QByteArray& report, bool sign)
    {
        // A failing QVERIFY in this helper leaves only the helper; the calling test is marked as
        // failed but runs on.
        QSignalSpy stopped(g_pHost, sign ? &CHost::si_signRunStopped : &CHost::si_voteRunStopped);
        m_host->send(report);
        QVERIFY(stopped.wait(10000));
    }

    // A meeting of one main seat page with the seats 1 to 3.
    static void writeMeeting()
    {
        const QString path = g_strProjectDir + QStringLiteral("project.db");
        // init() calls this before each row, and the pages and seats of the row before must not
        // remain in the file.
        QFile::remove(path);
        CArrangeView view(nullptr);
        CArrangeScene* scene = view.arrangeScene();
        scene->m_strName = QStringLiteral("Hall");
        scene->m_nPageKind = PAGE_MAIN;
        for (int id = 1; id <= 3; ++id)
            scene->setSeatId(id, scene->addSeat(QPointF(60.0 * id, 40)));
        CDatabaseProject db(path);
        db.saveSceneRow(scene);
        db.saveSceneItems(scene);
        QVERIFY(db.commit());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        // The order matters: the ini file is written before loadSettings() reads it, and the host
        // listens before connectHost() tries to reach it.
        m_host = std::make_unique<CTestHost>();
        m_host->setLifetime(300000);
        KelTest::writeLoopbackHostIni(m_dir.path(), kHostAddress);
        g_pHost->loadSettings();
        QVERIFY(m_host->listen(kHostAddress));
        g_pHost->connectHost();
        QTRY_VERIFY_WITH_TIMEOUT(g_pHost->isLinkUp(), 10000);
    }

    void cleanupTestCase()
    {
        // The link is cut and the global pointer cleared before the window goes, so that no late
        // report is handled on a deleted window.
        g_pHost->m_socket.abort();
        g_pMainWindow = nullptr;
        m_window.reset();
        m_host.reset();
    }

    void init()
    {
        g_pMainWindow = nullptr;
        m_window.reset();
        // Objects given to deleteLater() wait for an event loop to delete them, so those left from
        // the last window are deleted here by hand before the members are cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MeetingTest::clearMembers();
        KelTest::answerPromptsByDefault();
        // The row before ended in edit mode; each window is loaded in this mode and only then
        // switched to USER_EDIT.
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        writeMeeting();
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
        m_window->loadInstallProject();
        m_window->loadMeetingProject();
        CArrangeScene* page = mainPage();
        m_window->show();
        // Meeting edit, the template question answered "No".
        g_pUserMgr->switchMode(USER_EDIT);
        m_window->meetingTabWidget()->setCurrentWidget(m_window->meetingProject()->m_pageList.at(0));
        QCOMPARE(currentScene(), page);
        // One item per slice gives the report the most chances to come in between; cleanup() sets
        // the value back to 0.
        WorkProgress::setSliceItems(1);
    }

    void cleanup()
    {
        WorkProgress::setSliceItems(0);
        // The history goes first, while the members its steps act on still exist.
        mainPage()->m_history.clear();
        MeetingTest::clearMembers();
        Prompts::setBoxHandler(nullptr);
    }

    void reportsWhileALargeStepRuns_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("sign"); // else a vote
        for (const char* step : {"deletion", "photo import"}) {
            QTest::addRow("%s, sign-in started", step) << step << true;
            QTest::addRow("%s, vote started", step) << step << false;
        }
    }

    void reportsWhileALargeStepRuns()
    {
        QFETCH(QString, step);
        QFETCH(bool, sign);
        CArrangeScene* page = mainPage();
        CActionHistory& history = page->m_history;
        if (step == "deletion") {
            for (int i = 1; i <= kMembers; ++i)
                MeetingTest::addMember(i, QStringLiteral("Member %1").arg(i), i);
            // Answers each box with 0 so that none waits for a click. The handler set before is
            // returned and put back after the deletion.
            const Prompts::BoxHandler before = Prompts::setBoxHandler([](const Prompts::Box&) { return 0; });
            MemberDeletion::deleteMembers(nullptr, g_pMemberMgr->m_listMembers);
            Prompts::setBoxHandler(before);
        } else {
            const QString pics = m_dir.path() + QStringLiteral("/pics/");
            QDir().mkpath(pics);
            QStringList pictures;
            QImage image(8, 10, QImage::Format_RGB32);
            for (int i = 1; i <= kMembers; ++i) {
                // A colour value ends at 255, so the red part wraps: picture 256 gets 0 and
                // picture 257 the colour of picture 1. The file names stay distinct.
                image.fill(QColor(i % 256, 40, 90));
                pictures << pics + QStringLiteral("Guest %1.png").arg(i);
                QVERIFY(image.save(pictures.constLast(), "PNG"));
            }
            MemberPhotoCopies copies;
            QHash<QString, int> copyOf;
            // Notes for each path the number add() gave its copy. apply() below takes this table
            // together with the copies, which run() has to have made by then.
            for (const QString& p : pictures)
                copyOf.insert(p, copies.add(p));
            QVERIFY(copies.run(nullptr, QString()));
            const MemberPhotoImport::Plan plan = MemberPhotoImport::plan(pictures, g_pMemberMgr->m_listMembers);
            MemberPhotoImport::apply(plan, true, QStringLiteral("Add Member Photo"), copies, copyOf);
        }
        // A deletion leaves 0 members and its undo brings 300 back. The import creates a member
        // for each of the 300 pictures, so there it is 300 when done and 0 when undone.
        const int doneCount = step == "deletion" ? 0 : kMembers;
        const int undoneCount = kMembers - doneCount;
        QCOMPARE(g_pMemberMgr->m_listMembers.size(), doneCount);
        QCOMPARE(history.count(), 1);
        QCOMPARE(history.index(), 1);

        const QByteArray started = sign ? kSignInStarted : kVoteStarted;
        const QByteArray stopped = sign ? kSignInStopped : kVoteStopped;
        const int runMode = sign ? SEAT_DISPLAY_SIGN : SEAT_DISPLAY_VOTE;
        During during = stepWithReport(true, started, sign);
        QVERIFY(during.handled);
        QVERIFY(during.stepRunning);
        QCOMPARE(during.count, 1);
        QCOMPARE(displayModes(page), QList<int>(3, runMode));
        // Still one step, now at index 0: switching the seats added none, and the undone step is
        // there for the redo below.
        QCOMPARE(history.count(), 1);
        QCOMPARE(history.index(), 0);
        QCOMPARE(g_pMemberMgr->m_listMembers.size(), undoneCount);
        // Ends the run before the redo, so that the next start report again finds no run going on.
        stopRun(stopped, sign);
        QCOMPARE(displayModes(page), QList<int>(3, SEAT_DISPLAY_MIC));
        QCOMPARE(history.count(), 1);

        during = stepWithReport(false, started, sign);
        QVERIFY(during.handled);
        QVERIFY(during.stepRunning);
        QCOMPARE(during.count, 1);
        QCOMPARE(history.count(), 1);
        QCOMPARE(history.index(), 1);
        QCOMPARE(g_pMemberMgr->m_listMembers.size(), doneCount);
        stopRun(stopped, sign);
        QCOMPARE(history.count(), 1);

        // The next Undo and Redo work on the same step.
        history.undo();
        QCOMPARE(history.index(), 0);
        QCOMPARE(g_pMemberMgr->m_listMembers.size(), undoneCount);
        history.redo();
        QCOMPARE(history.index(), 1);
        QCOMPARE(g_pMemberMgr->m_listMembers.size(), doneCount);
        // Only the one step in the history is still alive; the undos and redos left no further
        // action behind.
        QCOMPARE(CMemberAction::liveCount(), 1);
    }

    void aReportDuringAnOpeningWaitsForTheMeeting()
    {
        // A package of this meeting with a folder of photos, so the opening
        // takes its files in on its own thread.
        const QString source = m_dir.path() + QStringLiteral("/package-source/");
        QDir(source).removeRecursively();
        QVERIFY(QDir().mkpath(source + QStringLiteral("Photo")));
        QVERIFY(QFile::copy(g_strProjectDir + QStringLiteral("project.db"), source + QStringLiteral("project.db")));
        for (int i = 1; i <= 40; ++i) {
            QFile photo(source + QStringLiteral("Photo/Guest %1.JPG").arg(i));
            QVERIFY(photo.open(QIODevice::WriteOnly));
            photo.write(QByteArray(64, char(i)));
        }
        const QString package = m_dir.path() + QStringLiteral("/hall.kel");
        QFile::remove(package);
        QString error;
        QVERIFY2(g_pZipFileMgr->pack(source, package, &error) > 0, qPrintable(error));

        // The opening waits, partway through moving the package's files in,
        // until the report has reached this side of the link.
        QSemaphore reportArrived;
        // Holds the opening at the first file moved in. The limit of 20 seconds turns a report
        // that never arrives into a failed check instead of a hang.
        CZipFileMgr::setOpenStepHook([&](CZipFileMgr::OpenStep step, int count) {
            if (step == CZipFileMgr::OpenStep::MovedIn && count == 1)
                reportArrived.tryAcquire(1, 20000);
        });
        std::atomic_bool startedWhileOpening{false};
        bool started = false;
        QMetaObject::Connection seen = connect(g_pHost, &CHost::si_signRunStarted, this, [&] {
            started = true;
            // Asked at the moment the run starts; after the opening has returned, the answer would
            // no longer tell the order.
            startedWhileOpening = CZipFileMgr::isWorking();
        });
        bool sent = false;
        bool released = false;
        QTimer look;
        look.setInterval(2);
        // Ticks while openMeetingPackage() lets events run. The first stage sends the report once
        // the opening is at work, the second lets the opening go on once the report is here:
        // either as unread bytes in the socket, when it is held back, or as a run already started,
        // when it is not.
        connect(&look, &QTimer::timeout, this, [&] {
            if (!sent && CZipFileMgr::isWorking()) {
                m_host->send(kSignInStarted);
                sent = true;
            } else if (sent && !released && (started || g_pHost->m_socket.bytesAvailable() > 0)) {
                released = true;
                reportArrived.release();
            }
        });
        look.start();
        const Prompts::BoxHandler before = Prompts::setBoxHandler([](const Prompts::Box&) { return 0; });
        const bool opened = m_window->openMeetingPackage(package);
        Prompts::setBoxHandler(before);
        look.stop();
        // The hook refers to the semaphore of this method and must be gone before the method ends.
        CZipFileMgr::setOpenStepHook({});

        QVERIFY(opened);
        QVERIFY(sent);
        // If nothing was released, the opening only waited out its limit, and the check that
        // follows would prove nothing about the order.
        QVERIFY(released);
        QVERIFY2(!startedWhileOpening, "the run began while the meeting was being replaced");
        // The report held back must not be lost: once the opening is over and events run again,
        // the run has to start.
        QTRY_VERIFY_WITH_TIMEOUT(started, 10000);
        disconnect(seen);
        // Asks for the page again, as the opened meeting has replaced the one shown before.
        QCOMPARE(displayModes(mainPage()), QList<int>(3, int(SEAT_DISPLAY_SIGN)));
        stopRun(kSignInStopped, true);
    }
};

QTEST_MAIN(TestUndoDuringReports)
#include "tst_undoduringreports.moc"
