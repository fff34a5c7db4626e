#include "app/MainWindow.h"

#include "app/CIni_LanguageSetting.h"
#include "app/CMem_OneProject.h"
#include "app/CTree_Project.h"
#include "app/Globals.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "host/CHost.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/UnreadableDatabase.h"
#include "tools/CCentralWidget.h"

#include <QDir>
#include <QDockWidget>
#include <QProgressDialog>

#include <QIcon>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_pCentralWidget(new CCentralWidget(nullptr))
    , m_pProjectTree(nullptr)
    , m_pMemProject(nullptr)
{
    setCentralWidget(m_pCentralWidget);
    auto* sceneDock = new QDockWidget(tr("Scene list"), this);
    sceneDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_pProjectTree = new CTree_Project(sceneDock);
    sceneDock->setWidget(m_pProjectTree);
    addDockWidget(Qt::RightDockWidgetArea, sceneDock);
    resize(1280, 800);
    setWindowIcon(QIcon(QStringLiteral(":/images/kel.svg")));
}

MainWindow::~MainWindow()
{
    // The pages are torn down after this body, and freeing their undo steps
    // looks for the current pages through the global; it must not find a
    // window that is half gone.
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
    delete m_pMemProject;
    if (g_pHost)
        g_pHost->saveSettings();
    if (!g_strLanguageDir.isEmpty()) {
        CIni_LanguageSetting setting(g_strLanguageDir + QStringLiteral("KelSoftConfigure.ini"));
        setting.writeKey(0, g_nLanguage);
    }
}

CTaskTab* MainWindow::sceneTabWidget() const
{
    return m_pCentralWidget->m_pSceneTab;
}

CTaskTab* MainWindow::meetingTabWidget() const
{
    return m_pCentralWidget->m_pMeetingTab;
}

// Until the mode tool bars and docks exist, a mode's face is its tab widget.
void MainWindow::enterMode(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    const bool layout = mode == 1;
    m_pCentralWidget->m_pSceneTab->setVisible(layout);
    m_pCentralWidget->m_pMeetingTab->setVisible(!layout);
}

void MainWindow::loadInstallProject()
{
    UnreadableDatabase::setAside(g_strInstallDir + QStringLiteral("Install.db"));
    CDatabaseProject db(g_strInstallDir + QStringLiteral("Install.db"));
    const QList<CArrangeView*> views = db.loadScenes();
    for (CArrangeView* view : views) {
        if (view->arrangeScene())
            db.loadSceneItems(view->arrangeScene());
    }
    CTaskTab* tabs = sceneTabWidget();
    for (CArrangeView* view : views) {
        if (!view->arrangeScene())
            continue;
        tabs->addTab(view, view->arrangeScene()->m_strName);
        view->applyZoomAndCenter();
    }
    if (views.isEmpty()) {
        CArrangeView* view = tabs->addScene(tr("Template"));
        view->arrangeScene()->m_nSceneId = 0;
        view->arrangeScene()->m_nPageKind = PAGE_MAIN;
    }
    QDir().mkpath(g_strInstallImageDir);
}

void MainWindow::loadMeetingProject()
{
    // Its pages belong to the meeting tabs; the object itself is not read again.
    delete m_pMemProject;
    m_pMemProject = new CMem_OneProject(nullptr);
    m_pProjectTree->clearPages();
    UnreadableDatabase::setAside(g_strProjectDir + QStringLiteral("project.db"));
    m_pMemProject->load();
}

bool MainWindow::saveInstallProject()
{
    QProgressDialog progress(this);
    progress.setFixedWidth(400);
    progress.setLabelText(tr("processing..."));
    progress.setRange(0, 10);
    progress.setModal(true);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(0);
    progress.show();
    CDatabaseProject db(g_strInstallDir + QStringLiteral("Install.db"));
    db.clearTables();
    progress.setValue(1);
    progress.setValue(2);
    CArrangeView* first = sceneTabWidget()->count() > 0 ? sceneTabWidget()->viewAt(0) : nullptr;
    if (first && first->arrangeScene()) {
        progress.setValue(3);
        progress.setValue(4);
        db.saveSceneRow(first->arrangeScene());
        progress.setValue(5);
        db.saveSceneItems(first->arrangeScene());
    }
    progress.setValue(10);
    return db.commit();
}

static void switchMainPageSeats(CTaskTab* pages, int mode)
{
    if (!pages)
        return;
    for (int i = 0; i < pages->count(); ++i) {
        CArrangeView* view = pages->viewAt(i);
        CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
        if (!scene || scene->m_nPageKind != PAGE_MAIN)
            continue;
        const QList<QGraphicsItem*> items = scene->items();
        for (QGraphicsItem* gi : items) {
            auto* item = dynamic_cast<CArrangeItem*>(gi);
            if (item && item->m_nType == ITEM_SEAT) {
                static_cast<CArrangeSeat*>(item)->m_nDisplayMode = mode;
                item->update();
            }
        }
        return;
    }
}

void MainWindow::switchSeatsToSignMode()
{
    switchMainPageSeats(meetingTabWidget(), SEAT_DISPLAY_SIGN);
}

void MainWindow::switchSeatsToVoteMode()
{
    switchMainPageSeats(meetingTabWidget(), SEAT_DISPLAY_VOTE);
}

void MainWindow::switchSeatsToMicMode()
{
    switchMainPageSeats(meetingTabWidget(), SEAT_DISPLAY_MIC);
}
