// What the main window tells the operator and keeps for him: the status line
// after saves and opens, the title's file name and unsaved mark, the
// platform's redo and save-as keys, the host menu in meeting control, the
// title's link state after a language switch, and the geometry, docks and
// zoom across a restart (kept in a settings file of the test's own folder).

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/RecentProjects.h"
#include "host/CHost.h"
#include "host/CUnitDataOpt.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "peers/CTestHost.h"
#include "scene/ArrangeTypes.h"
#include "scene/CAction_Move.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/IActionBase.h"
#include "scene/SceneNotices.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGraphicsItem>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

const QString kHostAddress = KelTest::loopbackAddress(247);

// One undoable move of the page's first item, recorded on that page.
void moveFirstItem(CArrangeScene* scene)
{
    QGraphicsItem* item = scene->items().constLast();
    const QPointF at = item->pos();
    item->setPos(at + QPointF(7, 3));
    RecordOnScene onPage(scene);
    new CAction_Move({{item, at}}, {{item, at + QPointF(7, 3)}});
}

} // namespace

class TestWindowFeedback : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;

    MainWindow* window() { return m_window.get(); }

    void newWindow()
    {
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
        window()->loadInstallProject();
        window()->loadMeetingProject();
    }

    void dropWindow()
    {
        g_pMainWindow = nullptr;
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The page the mode works on, with one rectangle to move.
    CArrangeScene* workPage(int mode)
    {
        CArrangeScene* scene = mode == USER_PROJECT
            ? window()->sceneTabWidget()->viewAt(0)->arrangeScene()
            : window()->meetingProject()->m_pageList.at(0)->arrangeScene();
        scene->addRect(QPointF(100, 100));
        return scene;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    void init()
    {
        dropWindow();
        QFile::remove(MainWindow::windowStateFile());
        QFile::remove(RecentProjects::defaultFile()); // the title's file of an earlier test
        QFile::remove(g_strProjectDir + "project.db");
        QFile::remove(g_strInstallDir + "Install.db");
        MeetingTest::clearMembers();
        g_pUnitDataOpt->clear();
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        g_nLanguage = 0;
        // The template question is answered "No".
        KelTest::answerPromptsByDefault();
    }

    void cleanup()
    {
        dropWindow();
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        KelTest::answerPromptsByDefault();
    }

    // The title keeps one form from the start to the link's answers: only
    // the link's state in brackets changes, and it reads as a sentence.
    void titleKeepsOneForm()
    {
        newWindow();
        const QString form = QStringLiteral("[*] - Kel Conference System V3.929.1.7  (");
        QVERIFY2(window()->windowTitle().endsWith(form + "Connecting...)"), qPrintable(window()->windowTitle()));
        g_pHost->showLinkState(true);
        QVERIFY2(window()->windowTitle().endsWith(form + "Connected)"), qPrintable(window()->windowTitle()));
        g_pHost->showLinkState(false);
        QVERIFY2(window()->windowTitle().endsWith(form + "Disconnected, reconnecting...)"),
                 qPrintable(window()->windowTitle()));
    }

    // The title names the mode's file and carries Qt's unsaved mark from
    // an edit until the save (or an undo back to the saved step); the save
    // names the file it wrote in the status line.
    void titleMarksUnsavedWork_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("file");
        QTest::newRow("scene layout") << int(USER_PROJECT) << "Install.db";
        QTest::newRow("meeting edit") << int(USER_EDIT) << "project.db";
        QTest::newRow("meeting control") << int(USER_CONSUMER) << "project.db";
    }

    void titleMarksUnsavedWork()
    {
        QFETCH(int, mode);
        QFETCH(QString, file);
        newWindow();
        g_pUserMgr->switchMode(mode);
        CArrangeScene* page = workPage(mode);
        // No package opened or saved yet: the working database is not named.
        QVERIFY2(window()->windowTitle().startsWith("Untitled[*] - Kel Conference System "), qPrintable(window()->windowTitle()));
        QVERIFY(!window()->isWindowModified());

        moveFirstItem(page);
        QVERIFY(window()->isWindowModified());
        page->m_history.undo();
        QVERIFY(!window()->isWindowModified());
        page->m_history.redo();
        QVERIFY(window()->isWindowModified());

        window()->sl_clickToolSave();
        QVERIFY(!window()->isWindowModified());
        const QString message = window()->statusBar()->currentMessage();
        const QString base = mode == USER_PROJECT ? g_strInstallDir : g_strProjectDir;
        QVERIFY2(message.contains(QDir::toNativeSeparators(base + file)), qPrintable(message));
        QVERIFY(window()->statusBar()->isVisible() || !window()->isVisible());

        // Undone past the save: changed again.
        page->m_history.undo();
        QVERIFY(window()->isWindowModified());
    }

    // A step that cuts the saved step off (undo, then a new edit) leaves no
    // way back to the saved page: the mark stays until the next save.
    void savedStepCutOffStaysMarked()
    {
        newWindow();
        CArrangeScene* page = workPage(USER_PROJECT);
        moveFirstItem(page);
        window()->sl_clickToolSave();
        page->m_history.undo();
        moveFirstItem(page);
        QVERIFY(window()->isWindowModified());
        page->m_history.undo();
        QVERIFY(window()->isWindowModified());
    }

    // Members added or dropped mark the meeting; loading it anew clears it.
    void memberChangesMarkTheMeeting()
    {
        newWindow();
        g_pUserMgr->switchMode(USER_EDIT);
        QVERIFY(!window()->isWindowModified());
        auto* member = new CMember;
        member->m_nId = 5;
        member->m_strName = QStringLiteral("Zhang");
        g_pMemberMgr->appendMembers({member});
        QVERIFY(window()->isWindowModified());
        window()->sl_clickToolSave();
        QVERIFY(!window()->isWindowModified());
        g_pMemberMgr->linkMember(1, member);
        QVERIFY(window()->isWindowModified());
        window()->loadMeetingProject();
        QVERIFY(!window()->isWindowModified());
    }

    // An opened package: its name in the title and the status line, and a
    // save confirms the repack into it.
    void openedPackageIsNamed()
    {
        newWindow();
        const QString package = m_dir.filePath("hall.Ikel");
        QFile::remove(package);
        window()->saveInstallProject();
        QVERIFY(g_pZipFileMgr->save(g_strInstallDir, package));
        window()->openInstallPackage(package);
        QVERIFY2(window()->windowTitle().startsWith("hall.Ikel[*] - "), qPrintable(window()->windowTitle()));
        QVERIFY2(window()->statusBar()->currentMessage().contains(QDir::toNativeSeparators(package)),
                 qPrintable(window()->statusBar()->currentMessage()));
        window()->statusBar()->clearMessage();
        window()->sl_clickToolSave();
        QVERIFY2(window()->statusBar()->currentMessage().contains(QDir::toNativeSeparators(package)),
                 qPrintable(window()->statusBar()->currentMessage()));
    }

    // A notice from below the window reaches its status line.
    void noticesReachTheStatusLine()
    {
        newWindow();
        SceneNotices::tellOperator(QStringLiteral("Message sent to unit(s) 7."));
        QCOMPARE(window()->statusBar()->currentMessage(), QStringLiteral("Message sent to unit(s) 7."));
        QVERIFY(!window()->statusBar()->isHidden());
    }

    // Ctrl+Z undoes; Ctrl+Y and the platform's Ctrl+Shift+Z redo, pressed on
    // the page.
    void redoKeys_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("moved");
        QTest::newRow("Ctrl+Z") << int(Qt::ControlModifier) << int(Qt::Key_Z) << false;
        QTest::newRow("Ctrl+Y") << int(Qt::ControlModifier) << int(Qt::Key_Y) << true;
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z) << true;
    }

    void redoKeys()
    {
        QFETCH(int, modifiers);
        QFETCH(int, key);
        QFETCH(bool, moved);
        newWindow();
        window()->show();
        CArrangeView* view = window()->sceneTabWidget()->viewAt(0);
        CArrangeScene* page = view->arrangeScene();
        page->addRect(QPointF(100, 100));
        QGraphicsItem* item = page->items().constLast();
        const QPointF start = item->pos();
        moveFirstItem(page);
        const QPointF end = item->pos();
        // Undone first, so that a redo has something to do.
        if (moved)
            page->m_history.undo();
        QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(item->pos(), moved ? end : start);
    }

    // Save As answers F12 and Ctrl+Shift+S; the Part's keys stay first.
    void saveAsKeys_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("key");
        QTest::newRow("F12") << int(Qt::NoModifier) << int(Qt::Key_F12);
        QTest::newRow("Ctrl+Shift+S") << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_S);
    }

    void saveAsKeys()
    {
        QFETCH(int, modifiers);
        QFETCH(int, key);
        newWindow();
        window()->show();
        QApplication::setActiveWindow(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QCOMPARE(window()->m_pActSaveAs->shortcut(), QKeySequence(QStringLiteral("F12")));
        QStringList captions;
        KelTest::answerFiles([&](const QString& caption, const QString&, const QString&) {
            captions << caption;
            return QString();
        });
        QTest::keyClick(window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(captions, QStringList{"Save As"});
    }

    // Meeting control keeps the host settings within reach.
    void hostMenuInEveryMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("scene layout") << int(USER_PROJECT);
        QTest::newRow("meeting edit") << int(USER_EDIT);
        QTest::newRow("meeting control") << int(USER_CONSUMER);
    }

    void hostMenuInEveryMode()
    {
        QFETCH(int, mode);
        newWindow();
        g_pUserMgr->switchMode(mode);
        QVERIFY(window()->menuBar()->actions().contains(window()->m_pHostMenu->menuAction()));
        const QList<QAction*> host = window()->m_pHostMenu->actions();
        QCOMPARE(host, (QList<QAction*>{window()->m_pActNetwork, window()->m_pActParameters, window()->m_pActAdvance}));
    }

    // After a language switch the title keeps the link's state: the
    // connected form while the link is up, "Connecting..." only without it.
    void titleKeepsTheLinkAfterRetranslation()
    {
        newWindow();
        window()->retranslateUi();
        QVERIFY2(window()->windowTitle().endsWith("  (Connecting...)"), qPrintable(window()->windowTitle()));
        // "Save Card" without a link says it asked nobody.
        window()->sl_saveVFD();
        QCOMPARE(window()->statusBar()->currentMessage(),
                 QStringLiteral("The host was not asked to keep its settings: it is not connected."));

        CTestHost host;
        host.setLifetime(60000);
        KelTest::writeLoopbackHostIni(m_dir.path(), kHostAddress);
        g_pHost->loadSettings();
        QVERIFY(host.listen(kHostAddress));
        g_pHost->connectHost();
        QTRY_VERIFY_WITH_TIMEOUT(g_pHost->isLinkUp(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(window()->windowTitle().contains("(Connected)"), 10000);
        window()->retranslateUi();
        QVERIFY2(window()->windowTitle().contains("(Connected)"), qPrintable(window()->windowTitle()));
        QVERIFY(!window()->windowTitle().contains("onnecting..."));
        QVERIFY2(window()->windowTitle().startsWith(QCoreApplication::translate("MainWindow", "Untitled")
                                                    + "[*] - Kel Conference System "),
                 qPrintable(window()->windowTitle()));
        host.clearFrames();
        window()->sl_saveVFD();
        QCOMPARE(window()->statusBar()->currentMessage(), QStringLiteral("The host was asked to keep its settings."));
        QTRY_VERIFY_WITH_TIMEOUT(host.frameBytes().contains(QByteArray::fromHex("000600016108FCFC")), 10000);
        g_pHost->m_socket.abort();
    }

    void modeShownAtCloseIsKept_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("sceneDock"); // else the property dock
        QTest::newRow("meeting edit, properties closed") << int(USER_EDIT) << false;
        QTest::newRow("meeting edit, scene list closed") << int(USER_EDIT) << true;
        QTest::newRow("meeting control, scene list closed") << int(USER_CONSUMER) << true;
    }

    // The window closed in a meeting mode keeps what the operator made of
    // that mode's docks since entering it, not only what earlier mode
    // switches kept of it.
    void modeShownAtCloseIsKept()
    {
        QFETCH(int, mode);
        QFETCH(bool, sceneDock);
        auto dock = [&]() -> QDockWidget* { return sceneDock ? window()->m_pSceneDock : window()->m_pPropertyDock; };
        newWindow();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // The mode was visited before, as it was, so a state of it is kept.
        g_pUserMgr->switchMode(mode);
        g_pUserMgr->switchMode(USER_PROJECT);
        g_pUserMgr->switchMode(mode);
        QVERIFY(!dock()->isHidden());
        dock()->hide();
        QVERIFY(window()->close());
        dropWindow();

        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        newWindow();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        g_pUserMgr->switchMode(mode);
        QVERIFY(dock()->isHidden());
        QVERIFY(!(sceneDock ? window()->m_pPropertyDock : window()->m_pSceneDock)->isHidden()
                || mode == USER_CONSUMER);
    }

    // Geometry, the docks the operator set in a mode and the pages' zoom
    // come back with the next window; a mode never seen follows the table.
    void stateSurvivesARestart()
    {
        newWindow();
        window()->show();
        window()->resize(900, 640);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        g_pUserMgr->switchMode(USER_EDIT);
        QVERIFY(!window()->m_pPropertyDock->isHidden());
        window()->m_pPropertyDock->hide();
        g_pUserMgr->switchMode(USER_PROJECT);
        window()->sceneTabWidget()->viewAt(0)->arrangeScene()->addRect(QPointF(100, 100)); // something to zoom to
        window()->m_pScaleBox->setCurrentIndex(2);
        emit window()->m_pScaleBox->activated(2); // 150%
        const int zoom = window()->sceneTabWidget()->viewAt(0)->m_nZoom;
        QVERIFY(zoom != 150);
        // The docks of meeting edit may have made the window taller.
        const QSize size = window()->size();
        QCOMPARE(size.width(), 900);
        QVERIFY(window()->close());
        dropWindow();

        newWindow();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QCOMPARE(window()->size(), size);
        QCOMPARE(window()->sceneTabWidget()->viewAt(0)->m_nZoom, zoom);
        QVERIFY(window()->m_pSceneDock->isHidden()); // scene layout's table
        g_pUserMgr->switchMode(USER_EDIT);
        QVERIFY(window()->m_pPropertyDock->isHidden());  // kept from the last start
        QVERIFY(!window()->m_pSceneDock->isHidden());
        QVERIFY(!window()->m_pEditToolBar->isHidden());
        g_pUserMgr->switchMode(USER_CONSUMER);
        QVERIFY(window()->m_pPropertyDock->isHidden());
        QVERIFY(!window()->m_pSceneDock->isHidden());
        QVERIFY(!window()->m_pControlToolBar->isHidden());
        QVERIFY(window()->m_pEditToolBar->isHidden());
        dropWindow();

        // Without the settings file every mode follows the table.
        QFile::remove(MainWindow::windowStateFile());
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        newWindow();
        g_pUserMgr->switchMode(USER_EDIT);
        QVERIFY(!window()->m_pPropertyDock->isHidden());
    }
};

QTEST_MAIN(TestWindowFeedback)
#include "tst_windowfeedback.moc"
