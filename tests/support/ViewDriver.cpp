/*
 * Runs tests against the whole main window: the constructor sets up the globals, shows the window,
 * waits until it is exposed and adds a first page. resetEditingState() works through the global
 * tool and user managers, so those must exist before it is called.
 */
#include "ViewDriver.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "tools/CToolMgr.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "support/KelTestSupport.h"

namespace KelTest {

EditingWindow::EditingWindow(QTemporaryDir& programDir)
{
    initGlobals(programDir);
    m_window = std::make_unique<MainWindow>(nullptr);
    g_pMainWindow = m_window.get();
    m_window->resize(1280, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    addPage(QStringLiteral("Page 1"));
}

EditingWindow::~EditingWindow()
{
    // Cleared before the window is destroyed, so code that runs during the teardown finds null
    // here and not a half-destroyed window.
    g_pMainWindow = nullptr;
    m_window.reset();
}

CArrangeView* EditingWindow::view() const
{
    return currentView();
}

CArrangeScene* EditingWindow::scene() const
{
    return view() ? view()->arrangeScene() : nullptr;
}

CArrangeView* EditingWindow::addPage(const QString& name)
{
    return addFixedPage(m_window->sceneTabWidget(), name);
}

void resetEditingState()
{
    g_pToolMgr->setTool(TOOL_SELECT);
    g_pToolMgr->m_copiedItems.clear();
    g_pToolMgr->m_nPasteDx = 0;
    g_pToolMgr->m_nPasteDy = 0;
    g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    g_nEscapeCount = 0;
}

}
