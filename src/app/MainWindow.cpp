#include "app/MainWindow.h"

#include "app/CIni_LanguageSetting.h"
#include "app/Globals.h"
#include "host/CHost.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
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
    // The pages are torn down after this body, and freeing their undo steps
    // looks for the current pages through the global; it must not find a
    // window that is half gone.
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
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
