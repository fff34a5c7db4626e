/*
 * Stands up a window around the central area without the main window, and points at it the hooks
 * that supply the current view, the central area and the parent window. The constructor installs
 * these sources before the window is shown and adds the first page once it is exposed; the
 * destructor clears them before the widgets go.
 */
#include "ToolDesk.h"

#include "SceneTestSupport.h"
#include "ViewEvents.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneHooks.h"
#include "scene/WindowHooks.h"
#include "tools/CCentralWidget.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"
#include "tools/ToolHooks.h"

#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QtTest>

namespace KelTest {

ToolDesk::ToolDesk(QTemporaryDir& programDir)
{
    initScene(programDir);
    // Made once and kept in the global, so a later desk reuses it. resetToolDesk() dereferences it
    // and so needs a desk to have been built first.
    if (!g_pToolMgr)
        g_pToolMgr = new CToolMgr(nullptr);
    SceneHooks::setToolsSource([]() -> ISceneTools* { return g_pToolMgr; });
    m_desk = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(m_desk.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_pCentral = new CCentralWidget(nullptr);
    // The layout makes the central area a child of the desk window, which deletes it; m_pCentral
    // does not own it.
    layout->addWidget(m_pCentral);
    CCentralWidget* central = m_pCentral;
    SceneHooks::setViewSource([central] { return central->currentView(); });
    ToolHooks::setCentralAreaSource([central] { return central; });
    QWidget* desk = m_desk.get();
    WindowHooks::setWindowSource([desk] { return desk; });
    m_desk->resize(1280, 900);
    m_desk->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_desk.get()));
    addPage(QStringLiteral("Page 1"));
}

ToolDesk::~ToolDesk()
{
    // These sources captured raw widget pointers, so they are dropped first. The tools source
    // stays, since the tool manager outlives the desk.
    SceneHooks::setViewSource(nullptr);
    ToolHooks::setCentralAreaSource(nullptr);
    WindowHooks::setWindowSource(nullptr);
    m_desk.reset();
}

CArrangeView* ToolDesk::view() const
{
    return currentView();
}

CArrangeScene* ToolDesk::scene() const
{
    return view() ? view()->arrangeScene() : nullptr;
}

CArrangeView* ToolDesk::addPage(const QString& name)
{
    return addFixedPage(m_pCentral->m_pSceneTab, name);
}

void resetToolDesk()
{
    g_pToolMgr->setTool(TOOL_SELECT);
    g_pToolMgr->m_copiedItems.clear();
    g_pToolMgr->m_nPasteDx = 0;
    g_pToolMgr->m_nPasteDy = 0;
    setWorkMode(USER_PROJECT);
    g_nEscapeCount = 0;
}

}
