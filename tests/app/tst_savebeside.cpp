// "Save" of a meeting with a folder of photos writes its package on a
// thread of its own while the window answers. What reaches the window
// meanwhile must neither start a second save nor close the window under
// the first: a second Save (its tool button or its keys), Save As, a close
// and a quit. A close waits for the save's end and closes the window then,
// after its own saves; so does a close during a package opening. A report
// the host sends meanwhile waits for the package to be written, and is
// handled then.

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "peers/CTestHost.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/WorkProgress.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"

#include <QDir>
#include <QProgressDialog>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

const QString kHostAddress = KelTest::loopbackAddress(171);
constexpr int kPhotos = 40;

const QByteArray kSignInStarted = QByteArray::fromHex("FE030200FC");
const QByteArray kSignInStopped = QByteArray::fromHex("FE030100FC");

// The records each packing wrote, in the order they were told: packings
// one after the other give 1..n, 1..n; two at once would mix them.
struct Packings
{
    QMutex mutex;
    QList<int> counts;

    int started()
    {
        QMutexLocker lock(&mutex);
        return int(counts.count(1));
    }
    bool oneAfterTheOther()
    {
        QMutexLocker lock(&mutex);
        for (int i = 0; i < counts.size(); ++i) {
            if (counts.at(i) != (i == 0 || counts.at(i) == 1 ? 1 : counts.at(i - 1) + 1))
                return false;
            if (counts.at(i) == 1 && i > 0 && counts.at(i - 1) < kPhotos)
                return false;
        }
        return true;
    }
};

QString shownProgressTitle()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QProgressDialog*>(top);
        if (dialog && dialog->isVisible())
            return dialog->windowTitle();
    }
    return QString();
}

} // namespace

class TestSaveBeside : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<CTestHost> m_host;

    QString packagePath() const { return m_dir.path() + QStringLiteral("/hall.kel"); }

    // A meeting of one main seat page with three seats, and its photos.
    static void writeMeeting()
    {
        const QString path = g_strProjectDir + QStringLiteral("project.db");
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
        QVERIFY(QDir().mkpath(g_strPhotoDir));
        for (int i = 1; i <= kPhotos; ++i) {
            QFile photo(g_strPhotoDir + QStringLiteral("Guest %1.JPG").arg(i));
            QVERIFY(photo.open(QIODevice::WriteOnly));
            photo.write(QByteArray(2048, char(i)));
        }
    }

    // Runs a Save whose packing waits after its first record until during()
    // has run on the window's thread, meanwhile answering.
    void saveWith(Packings& packings, const std::function<void()>& during, QString* title = nullptr)
    {
        QSemaphore acted;
        std::atomic_bool first{true};
        CZipFileMgr::setPackHook([&](int count) {
            {
                QMutexLocker lock(&packings.mutex);
                packings.counts << count;
            }
            if (count == 1 && first.exchange(false))
                acted.tryAcquire(1, 20000);
        });
        bool done = false;
        QTimer look;
        look.setInterval(2);
        connect(&look, &QTimer::timeout, this, [&] {
            if (done || !CZipFileMgr::isWorking() || packings.started() == 0)
                return;
            done = true;
            if (title)
                *title = shownProgressTitle();
            during();
            acted.release();
        });
        look.start();
        m_window->sl_clickToolSave();
        look.stop();
        // A packing that comes after this one (a close that waited, done
        // after it) is counted still, but holds on nothing of this call's.
        CZipFileMgr::setPackHook([&packings](int count) {
            QMutexLocker lock(&packings.mutex);
            packings.counts << count;
        });
        QVERIFY(done);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        QLoggingCategory::setFilterRules(QStringLiteral("kel.*.warning=false"));
        KelTest::initGlobals(m_dir);
        m_host = std::make_unique<CTestHost>();
        m_host->setLifetime(300000);
        KelTest::writeLoopbackHostIni(m_dir.path(), kHostAddress);
        g_pHost->loadSettings();
        QVERIFY(m_host->listen(kHostAddress));
        g_pHost->connectHost();
        QTRY_VERIFY_WITH_TIMEOUT(g_pHost->isLinkUp(), 10000);
        WorkProgress::setShowDelay(0);
    }

    void cleanupTestCase()
    {
        g_pHost->m_socket.abort();
        g_pMainWindow = nullptr;
        m_window.reset();
        m_host.reset();
    }

    void init()
    {
        g_pMainWindow = nullptr;
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MeetingTest::clearMembers();
        KelTest::answerPromptsByDefault();
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        writeMeeting();
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
        m_window->loadInstallProject();
        m_window->loadMeetingProject();
        m_window->show();
        // Meeting edit, the template question answered "No".
        g_pUserMgr->switchMode(USER_EDIT);
        QFile::remove(packagePath());
        m_window->m_strProjectFile = packagePath();
    }

    void cleanup()
    {
        CZipFileMgr::setPackHook({});
        Prompts::setBoxHandler(nullptr);
        KelTest::answerPromptsByDefault();
    }

    void whatComesDuringASaveNeitherSavesAgainNorClosesUnderIt_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("closes");
        // The close's own save comes after the first, never beside it.
        QTest::addColumn<int>("packings");
        QTest::addRow("Save again") << "save" << false << 1;
        QTest::addRow("Save As") << "save as" << false << 1;
        QTest::addRow("Ctrl+S") << "ctrl+s" << false << 1;
        QTest::addRow("F12") << "f12" << false << 1;
        QTest::addRow("close") << "close" << true << 2;
        QTest::addRow("close twice") << "close twice" << true << 2;
        // Exit saves, then closes the window, which saves again.
        QTest::addRow("Exit") << "quit" << true << 3;
    }

    void whatComesDuringASaveNeitherSavesAgainNorClosesUnderIt()
    {
        QFETCH(QString, what);
        QFETCH(bool, closes);
        QFETCH(int, packings);
        // A Save As that did start would write here.
        const QString other = m_dir.path() + QStringLiteral("/other.kel");
        QFile::remove(other);
        const auto previous =
            KelTest::answerFiles([&](const QString&, const QString&, const QString&) { return other; });
        const auto restore = qScopeGuard([&] { Prompts::setFileHandler(previous); });

        Packings packed;
        bool shownMeanwhile = false;
        bool closedMeanwhile = false;
        QString title;
        saveWith(
            packed,
            [&] {
                if (what == "save")
                    m_window->sl_clickToolSave();
                else if (what == "save as")
                    m_window->sl_clickToolASave();
                else if (what == "ctrl+s")
                    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
                else if (what == "f12")
                    QTest::keyClick(m_window.get(), Qt::Key_F12);
                else if (what == "close")
                    closedMeanwhile = m_window->close();
                else if (what == "close twice")
                    closedMeanwhile = m_window->close() || m_window->close();
                else if (what == "quit")
                    m_window->sl_ClickToolQuit();
                shownMeanwhile = m_window->isVisible();
            },
            &title);
        QCOMPARE(title, QStringLiteral("Save"));
        QVERIFY(shownMeanwhile);
        QVERIFY(!closedMeanwhile);
        QVERIFY(m_window->isVisible());
        QVERIFY(QFileInfo(packagePath()).size() > kPhotos * 2048);
        if (closes)
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 20000);
        else
            QTest::qWait(50); // a queued second save would start here
        QVERIFY(!CZipFileMgr::isWorking());
        QCOMPARE(packed.started(), packings);
        QVERIFY2(packed.oneAfterTheOther(), "two packings ran at once");
        QVERIFY(!QFileInfo::exists(other));
        QCOMPARE(m_window->isVisible(), !closes);
    }

    // A close during a package opening waits for it too, and then closes
    // the window after its saves: nothing is packed while the folder's
    // files move.
    void aCloseDuringAnOpeningWaitsForIt()
    {
        const QString package = m_dir.path() + QStringLiteral("/day.kel");
        QFile::remove(package);
        QString error;
        QVERIFY2(g_pZipFileMgr->pack(g_strProjectDir, package, &error) > 0, qPrintable(error));
        m_window->m_strProjectFile.clear();
        QSemaphore acted;
        CZipFileMgr::setOpenStepHook([&](CZipFileMgr::OpenStep step, int count) {
            if (step == CZipFileMgr::OpenStep::MovedIn && count == 1)
                acted.tryAcquire(1, 20000);
        });
        std::atomic_int packedMeanwhile{0};
        std::atomic_bool opening{false};
        CZipFileMgr::setPackHook([&](int) {
            if (opening)
                ++packedMeanwhile;
        });
        bool closedMeanwhile = true;
        bool done = false;
        QTimer look;
        look.setInterval(2);
        connect(&look, &QTimer::timeout, this, [&] {
            if (done || !CZipFileMgr::isWorking())
                return;
            done = true;
            closedMeanwhile = m_window->close();
            acted.release();
        });
        look.start();
        const Prompts::BoxHandler before = Prompts::setBoxHandler([](const Prompts::Box&) { return 0; });
        opening = true;
        const bool opened = m_window->openMeetingPackage(package);
        opening = false;
        Prompts::setBoxHandler(before);
        look.stop();
        CZipFileMgr::setOpenStepHook({});

        QVERIFY(done);
        QVERIFY(opened);
        QVERIFY(!closedMeanwhile);
        QCOMPARE(packedMeanwhile.load(), 0);
        QVERIFY(m_window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 20000);
        // The close saved the meeting opened into its package.
        QCOMPARE(m_window->m_strProjectFile, package);
    }

    void aReportDuringASaveWaitsForThePackage()
    {
        std::atomic_bool startedWhileSaving{false};
        bool started = false;
        QMetaObject::Connection seen = connect(g_pHost, &CHost::si_signRunStarted, this, [&] {
            started = true;
            startedWhileSaving = CZipFileMgr::isWorking();
        });
        Packings packed;
        bool arrived = false;
        saveWith(packed, [&] {
            m_host->send(kSignInStarted);
            // The report reaches this side of the link while the save runs,
            // and waits there.
            QTRY_VERIFY_WITH_TIMEOUT(started || g_pHost->m_socket.bytesAvailable() > 0, 10000);
            arrived = true;
        });
        QVERIFY(arrived);
        QVERIFY2(!startedWhileSaving, "the run began while the package was being written");
        QTRY_VERIFY_WITH_TIMEOUT(started, 10000);
        disconnect(seen);
        QSignalSpy stopped(g_pHost, &CHost::si_signRunStopped);
        m_host->send(kSignInStopped);
        QVERIFY(stopped.wait(10000));
    }
};

QTEST_MAIN(TestSaveBeside)
#include "tst_savebeside.moc"
