/*
 * Opens the program's real main window for a test and brings one prepared seat page to the front.
 * The window is made and published as g_pMainWindow before either project is loaded, and the page
 * is filled only after the switch to edit. A null result tells the test that the setup did not
 * succeed.
 */
#include "MeetingTestSupport.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"

// The meeting support's part that opens the program's window; built only
// with the whole program.
namespace MeetingTest {

CArrangeScene* openMeetingEditWithSeats(std::unique_ptr<MainWindow>& window, const QList<int>& seatIds)
{
    window = std::make_unique<MainWindow>();
    g_pMainWindow = window.get();
    window->loadInstallProject();
    window->loadMeetingProject();
    window->show();
    g_pUserMgr->switchMode(USER_EDIT);
    CArrangeView* view = window->meetingProject()->m_pageList.at(0);
    CArrangeScene* page = view->arrangeScene();
    if (page->m_nPageKind != int(PAGE_MAIN))
        return nullptr;
    // x grows before it is used, so three seats land at 60, 120 and 180.
    int x = 0;
    for (int id : seatIds)
        page->setSeatId(id, page->addSeat(QPointF(x += 60, 0)));
    window->meetingTabWidget()->addTab(view, QStringLiteral("Hall"));
    window->meetingTabWidget()->setCurrentWidget(view);
    return currentScene() == page ? page : nullptr;
}

}
