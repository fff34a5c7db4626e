#include "app/MainWindow.h"

#include "app/CIni_LanguageSetting.h"
#include "app/Globals.h"
#include "host/CHost.h"
#include "scene/CTaskTab.h"
#include "tools/CCentralWidget.h"

#include <QIcon>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_pCentralWidget(new CCentralWidget(nullptr))
{
    setCentralWidget(m_pCentralWidget);
    resize(1280, 800);
    setWindowIcon(QIcon(QStringLiteral(":/images/kel.svg")));
}

MainWindow::~MainWindow()
{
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
