// With one screen there is no mirror: "Open Shadow" and "Close Shadow" do
// nothing and the repaints after host events reach only the current scene.

#include "support/KelTestSupport.h"

#include "app/CProjectionExpandScreen.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "tools/CToolButton.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each data row builds a fresh main window in one work mode, clicks that mode's own pair of
// buttons, and checks after each click which top-level windows are visible and which scenes are
// listed for repaint. A failed check in initTestCase, such as a screen count other than one, makes
// Qt Test skip the rows. The globals outlive a row, so each row resets them on leaving.
class TestMirrorOneScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QWidgetList visibleWindows()
    {
        QWidgetList shown;
        // Qt also lists hidden top-level widgets here, so they are filtered out before the
        // comparison.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                shown.append(w);
        }
        return shown;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        QCOMPARE(QGuiApplication::screens().size(), 1);
    }

    void buttonsDoNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("scene layout") << int(USER_PROJECT);
        QTest::newRow("meeting control") << int(USER_CONSUMER);
    }

    void buttonsDoNothing()
    {
        QFETCH(int, mode);
        // The rows share these directories, so databases left by an earlier row go before the
        // projects are loaded.
        QFile::remove(g_strProjectDir + "project.db");
        QFile::remove(g_strInstallDir + "Install.db");
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        auto window = std::make_unique<MainWindow>();
        g_pMainWindow = window.get();
        // A failed QVERIFY or QCOMPARE returns early, and the guard still runs then. Being
        // declared after the window, it clears the pointer before the window is destroyed.
        const auto reset = qScopeGuard([] {
            g_pMainWindow = nullptr;
            g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        });
        window->loadInstallProject();
        window->loadMeetingProject();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        g_pUserMgr->switchMode(mode);
        // The meeting control row adds its own page, so that there is a current scene to compare
        // with.
        if (mode != USER_PROJECT) {
            auto* page = new CArrangeView(nullptr);
            window->meetingTabWidget()->setCurrentIndex(window->meetingTabWidget()->addTab(page, "Page"));
        }
        QGraphicsScene* current = currentScene();
        QVERIFY(current);

        QAbstractButton* open = mode == USER_CONSUMER ? window->m_pViewBtnOutput : window->m_pBtnOutput;
        QAbstractButton* close = mode == USER_CONSUMER ? window->m_pViewBtnCloseOutput : window->m_pBtnCloseOutput;
        QVERIFY(open->isVisible());
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(g_pProjectionScreen->view(), nullptr);
        QCOMPARE(g_pProjectionScreen->shownScene(), nullptr);
        // A mirror window would show up here as a second entry.
        QCOMPARE(visibleWindows(), QWidgetList{window.get()});
        QCOMPARE(currentSceneViews(), QList<QGraphicsScene*>{current});
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(visibleWindows(), QWidgetList{window.get()});
        QCOMPARE(currentSceneViews(), QList<QGraphicsScene*>{current});
    }
};

int main(int argc, char** argv)
{
    // The plain offscreen platform has one screen, whatever the caller set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable must be set
    // before it.
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMirrorOneScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mirror_onescreen.moc"
