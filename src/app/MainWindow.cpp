#include "app/MainWindow.h"

#include "app/Globals.h"
#include "host/CHost.h"
#include "scene/CTaskTab.h"
#include "tools/CCentralWidget.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_pCentralWidget(new CCentralWidget(nullptr))
{
    setCentralWidget(m_pCentralWidget);
    resize(1280, 800);
}

MainWindow::~MainWindow()
{
    if (g_pHost)
        g_pHost->saveSettings();
}

CTaskTab* MainWindow::sceneTabWidget() const
{
    return m_pCentralWidget->m_pSceneTab;
}

CTaskTab* MainWindow::meetingTabWidget() const
{
    return m_pCentralWidget->m_pMeetingTab;
}

// The working scene layout: until it can be read from "Install.db" the
// operator starts from one empty layout page.
void MainWindow::loadInstallProject()
{
    if (sceneTabWidget()->count() == 0)
        sceneTabWidget()->addScene(tr("Scene Layout"));
}

void MainWindow::loadMeetingProject()
{
}
