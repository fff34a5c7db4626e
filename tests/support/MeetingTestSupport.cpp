#include "MeetingTestSupport.h"
#include "TestHelpers.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/RunButtonState.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/PhotoFolder.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"

#include <QDir>
#include <QSqlQuery>

namespace MeetingTest {

QSqlDatabase openDatabase(const QString& path, const QString& connection)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    db.open();
    return db;
}

void createMeetingTables(QSqlDatabase& db)
{
    KelTest::createProjectTables(db, {QStringLiteral("CSignResult"), QStringLiteral("CSignDetail"),
                                      QStringLiteral("CVoteResult"), QStringLiteral("CVoteDetail"),
                                      QStringLiteral("CArrangeSign"), QStringLiteral("CArrangeVote")});
}

void clearMembers()
{
    g_pMemberMgr->store().clear();
}

void emptyPhotoFolder()
{
    PhotoFolder::instance().recover();
    PhotoFolder::instance().waitForRemovals();
    QDir(g_strPhotoDir).removeRecursively();
    QDir().mkpath(g_strPhotoDir);
    PhotoFolder::instance().rescan();
}

void addMember(int id, const QString& name, int seatId)
{
    auto* m = new CMember;
    m->m_nId = id;
    m->m_strName = name;
    m->m_nSeatId = seatId;
    g_pMemberMgr->appendMembers({m});
    g_pMemberMgr->linkMember(seatId, m);
}

void resetMeetingState()
{
    g_pSignOpt->reset();
    g_pSignOpt->running = false;
    g_pSignOpt->runState = 0;
    g_pVoteOpt->reset();
    g_pVoteOpt->running = false;
    g_pVoteOpt->runState = 0;
    g_pSignResults->clear();
    g_pVoteResults->clear();
    g_pHost->m_nSignInType = 0;
    g_pHost->m_nSignInSum = 1;
    g_pHost->m_nVoteType = 0;
    g_pHost->m_nVoteSum = 1;
    g_pHost->m_nVoteMode = 0;
    g_pHost->m_bSceretVote = false;
    g_pHost->m_bCheckinBeforeVote = false;
    g_nRunningButtonId = -1;
    g_pResultScene = nullptr;
    clearMembers();
}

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
    int x = 0;
    for (int id : seatIds)
        page->setSeatId(id, page->addSeat(QPointF(x += 60, 0)));
    window->meetingTabWidget()->addTab(view, QStringLiteral("Hall"));
    window->meetingTabWidget()->setCurrentWidget(view);
    return currentScene() == page ? page : nullptr;
}

}
