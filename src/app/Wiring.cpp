#include "app/Wiring.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "devices/CEtextHost.h"
#include "devices/DeviceCommands.h"
#include "devices/DeviceStore.h"
#include "host/CDlgDisposeTea.h"
#include "host/CHost.h"
#include "host/CMicOpt.h"
#include "scene/COneRenderManager.h"
#include "scene/COneRenderTemp.h"
#include "host/CTeaOpt.h"
#include "host/CThreadCheckUnit.h"
#include "host/CUnitDataOpt.h"
#include "host/CUnitEnableOpt.h"
#include "host/CUnitTypeOpt.h"
#include "host/HostCommands.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "meeting/MeetingCommands.h"
#include "meeting/RunButtonStore.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberDeletion.h"
#include "members/MemberCommands.h"
#include "members/MemberPhotos.h"
#include "properties/PropertyCommands.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeTabBar.h"
#include "scene/CArrangeView.h"
#include "scene/CFindData.h"
#include "scene/CTaskTab.h"
#include "scene/ChartFigures.h"
#include "scene/SceneCommands.h"
#include "scene/SceneErrors.h"
#include "scene/SceneHooks.h"
#include "scene/SceneNotices.h"
#include "scene/WindowHooks.h"
#include "tools/CCentralWidget.h"
#include "tools/CToolCusor.h"
#include "tools/CToolMgr.h"
#include "tools/ToolCommands.h"
#include "tools/ToolHooks.h"

namespace {

// Each subsystem's commands and item classes, registered from its own
// folder, and the hooks the lower folders call.
void registerCommands()
{
    setSceneErrorReporter(&reportError);
    setSceneInformationReporter(&reportInformation);
    // The window, looked up when asked: a later window is found as well.
    SceneHooks::setPagesSource([](bool layout) -> CTaskTab* {
        if (!g_pMainWindow)
            return nullptr;
        return layout ? g_pMainWindow->sceneTabWidget() : g_pMainWindow->meetingTabWidget();
    });
    // A page zoomed in the background (loading, the mirror) must not show
    // its zoom for the page in front: the box reads the current page's.
    SceneHooks::setScaleDisplay([](double) {
        if (g_pMainWindow)
            g_pMainWindow->refreshScaleBox();
    });
    SceneHooks::setHelpOpener([] {
        if (g_pMainWindow)
            g_pMainWindow->sl_openHelpFile();
    });
    SceneHooks::setCursorReset([] {
        if (g_pMainWindow && g_pMainWindow->centralArea())
            g_pMainWindow->centralArea()->setCursor(Qt::ArrowCursor);
    });
    WindowHooks::setWindowSource([]() -> QWidget* { return g_pMainWindow; });
    WindowHooks::setMeetingPagesSource([]() -> const QList<CArrangeView*>* {
        CMem_OneProject* project = g_pMainWindow ? g_pMainWindow->meetingProject() : nullptr;
        return project ? &project->m_pageList : nullptr;
    });
    WindowHooks::setPageTreeItemSource([](CArrangeView* view) -> QTreeWidgetItem* {
        CMem_OneProject* project = g_pMainWindow ? g_pMainWindow->meetingProject() : nullptr;
        return project ? project->treeItemOfView(view) : nullptr;
    });
    ToolHooks::setCentralAreaSource([]() -> CCentralWidget* {
        return g_pMainWindow ? g_pMainWindow->centralArea() : nullptr;
    });
    // The item classes the scene loads and adds without knowing them.
    registerDeviceItems();
    registerRunButtonItems();
    registerPropertyCommands();
    registerToolCommands();
    registerHostCommands();
    registerMeetingCommands();
    registerMemberCommands();
    registerDeviceCommands();
    // The background picture of the meeting page shown.
    SceneCommands::setCommand(ESceneCommand::ScenePicture, [](CArrangeScene*) {
        CTaskTab* pages = g_pMainWindow ? g_pMainWindow->meetingTabWidget() : nullptr;
        CArrangeTabBar* bar = pages ? pages->arrangeTabBar() : nullptr;
        if (bar && currentView())
            bar->changeBGPicOf(currentView());
    });
}

// A member's photo is a file of the photo folder; a stored name that points
// elsewhere is not followed.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String("..") && name != QLatin1String(".");
}

CArrangeSeat::State seatState(const CArrangeSeat& seat)
{
    CArrangeSeat::State s;
    const int id = seat.m_nSeatId;
    s.workMode = g_pUserMgr ? int(g_pUserMgr->currentMode()) : int(USER_PROJECT);
    s.displayMode = seat.m_nDisplayMode;
    s.hasTemplate = g_pRenderMgr && g_pRenderMgr->templateAt(0);
    if (g_pUnitEnableOpt) {
        s.unitEnabled = g_pUnitEnableOpt->isUnitEnabled(id);
        s.micEnabled = g_pUnitEnableOpt->isMicEnabled(id);
    } else {
        s.unitEnabled = s.micEnabled = false;
    }
    s.micState = g_pMicOpt ? int(g_pMicOpt->micState(id)) : 1;
    // Scene layout shows the microphone picture alone: a page of thousands
    // of seats asks for nothing more.
    if (s.workMode == USER_PROJECT)
        return s;
    if (g_pUnitEnableOpt) {
        s.signEnabled = g_pUnitEnableOpt->isSignEnabled(id);
        s.voteEnabled = g_pUnitEnableOpt->isVoteEnabled(id);
        s.teaEnabled = g_pUnitEnableOpt->isTeaEnabled(id);
    } else {
        s.signEnabled = s.voteEnabled = s.teaEnabled = false;
    }
    s.unitType = g_pUnitTypeOpt ? int(g_pUnitTypeOpt->unitType(id)) : 0;
    s.teaState = g_pTeaOpt ? int(g_pTeaOpt->teaState(id)) : 0;
    s.isSigned = g_pSignOpt && g_pSignOpt->isSigned(id);
    s.voteKey = g_pVoteOpt ? int(g_pVoteOpt->voteKey(id)) : 0;
    if (g_pHost) {
        s.secretVote = g_pHost->m_bSceretVote;
        s.voteMode = g_pHost->m_nVoteMode;
    }
    s.micOverlay = seat.m_bMicOverlay;
    s.teaOverlay = seat.m_bTeaOverlay;
    if (g_pMainWindow && g_pMainWindow->meetingTabWidget()) {
        CArrangeView* view = g_pMainWindow->meetingTabWidget()->currentView();
        s.showSeatIdInMeeting = view && view->m_bShowSeatId;
    }
    return s;
}

CMember* seatedMember(int seatId)
{
    return g_pMemberMgr ? g_pMemberMgr->memberBySeat(seatId) : nullptr;
}

CArrangeSeat::Feed seatFeed()
{
    CArrangeSeat::Feed feed;
    feed.state = seatState;
    feed.theme = []() -> COneRenderTemp* { return g_pRenderMgr ? g_pRenderMgr->templateAt(0) : nullptr; };
    feed.photoPath = [](int seatId) {
        CMember* member = seatedMember(seatId);
        if (member && isPlainFileName(member->m_strPhotoName)) {
            // Imported photos are written ".jpg" and recorded ".JPG".
            const QString found = MemberPhotos::findPhotoFile(member->m_strPhotoName);
            return found.isEmpty() ? g_strPhotoDir + member->m_strPhotoName : found;
        }
        return g_strSeatTemplateDir + QStringLiteral("defaultMember.png");
    };
    feed.name = [](int seatId) {
        if (CMember* member = seatedMember(seatId))
            return member->m_strName;
        return g_pUnitDataOpt ? g_pUnitDataOpt->name(seatId) : QString();
    };
    feed.memberTexts = [](int seatId) {
        CArrangeSeat::MemberTexts texts;
        if (CMember* member = seatedMember(seatId)) {
            texts.name = member->m_strName;
            texts.career = member->m_strCareer;
            texts.other = member->m_strOther;
        }
        return texts;
    };
    feed.showNames = [] { return g_pMemberMgr && g_pMemberMgr->m_bShowName; };
    return feed;
}

// The live figure of a statistic kind; 0 for a kind outside 0..19.
int liveFigure(int kind)
{
    switch (kind) {
    case 0:
        return g_pMemberMgr ? int(g_pMemberMgr->m_listMembers.size()) : 0;
    case 1:
        return g_pSignOpt ? g_pSignOpt->expectedCount() : 0;
    case 2:
        return g_pSignOpt ? g_pSignOpt->signedCount : 0;
    case 3:
        return g_pSignOpt ? g_pSignOpt->absentCount() : 0;
    case 4:
        return g_pVoteOpt ? g_pVoteOpt->expectedCount() : 0;
    case 5:
        return g_pVoteOpt ? g_pVoteOpt->votedCount : 0;
    case 6:
        return g_pVoteOpt ? g_pVoteOpt->notVotedCount() : 0;
    default:
        break;
    }
    if (kind < 7 || kind > 19 || !g_pVoteOpt)
        return 0;
    // Vote (7..9), election (10..14) and rating (15..19) read the same five
    // key counters.
    int key;
    if (kind <= 9)
        key = kind - 7;
    else if (kind <= 14)
        key = kind - 10;
    else
        key = kind - 15;
    return g_pVoteOpt->keyCounts[key];
}

// Charts show the tallies as they stand only on the result page in meeting
// control.
bool chartFollows(const CArrangeItem* chart)
{
    const bool meetingControl = currentWorkMode() == USER_CONSUMER;
    return meetingControl && chart && chart->scene() && chart->scene() == g_pResultScene;
}

// What a seat and the live items show, read from the subsystems that keep it.
void connectFeeds()
{
    CArrangeSeat::setFeed(seatFeed());
    CFindData::setFigureFeed(liveFigure);
    setChartFollowFeed(chartFollows);
    // Deleting a seated member asks the louder when the seat's sign-in or
    // vote of the meeting's runs names whoever sits there.
    MemberDeletion::setSeatHistory([](int seatId) {
        return (g_pSignOpt && g_pSignOpt->isSigned(seatId)) || (g_pVoteOpt && g_pVoteOpt->voteKey(seatId) != 0);
    });
}

// The pages on show: the current page and the one mirrored to the
// projection screen.
void repaintShownScenes()
{
    for (QGraphicsScene* scene : currentSceneViews())
        scene->update();
}

// A tally counted a seat's report: the live items and the seat on every
// view of the current page show it.
void showSeatChange(int nSeatId)
{
    const QList<QGraphicsScene*> scenes = currentSceneViews();
    for (QGraphicsScene* s : scenes) {
        if (auto* scene = qobject_cast<CArrangeScene*>(s)) {
            scene->updateLiveItems();
            scene->updateSeat(nSeatId);
        }
    }
}

void showMicChange(int nID, EMicState nState)
{
    for (QGraphicsScene* s : currentSceneViews()) {
        auto* scene = qobject_cast<CArrangeScene*>(s);
        CArrangeSeat* seat = scene ? scene->seatById(nID) : nullptr;
        if (!seat)
            break;
        if (nState == MIC_OPEN)
            seat->m_bMicOverlay = true;
        else if (nState == MIC_CLOSED || nState == MIC_OPEN_EXCLUSIVE)
            seat->m_bMicOverlay = false;
        scene->updateSeat(nID);
    }
}

void showTeaChange(int nID, ETeaRequestMode nState)
{
    if (g_pMainWindow) {
        if (nState == TEA_REQUESTED)
            g_pMainWindow->teaList()->addRequest(nID);
        else if (nState == TEA_NONE || nState == TEA_WITHDRAWN) {
            // No list yet: no request to take back.
            if (CDlgDisposeTea* list = g_pMainWindow->teaListIfMade())
                list->removeRequest(nID);
        }
    }
    for (QGraphicsScene* s : currentSceneViews()) {
        auto* scene = qobject_cast<CArrangeScene*>(s);
        CArrangeSeat* seat = scene ? scene->seatById(nID) : nullptr;
        if (!seat)
            break;
        if (nState == TEA_NONE || nState == TEA_WITHDRAWN)
            seat->m_bTeaOverlay = false;
        else if (nState == TEA_REQUESTED)
            seat->m_bTeaOverlay = true;
        scene->updateSeat(nID);
    }
}

void showUnitType(int nID)
{
    for (QGraphicsScene* s : currentSceneViews()) {
        if (auto* scene = qobject_cast<CArrangeScene*>(s))
            scene->updateSeat(nID);
    }
}

void showSeatMember(int seatId)
{
    for (QGraphicsScene* s : currentSceneViews()) {
        if (auto* scene = qobject_cast<CArrangeScene*>(s)) {
            scene->updateSeat(seatId);
            scene->updateSeatToolTip(seatId);
        }
    }
}

// A stored meeting's members all took their seats: one repaint of the pages
// on show. No tooltip may name who sat there before; each seat builds its
// own again when the pointer comes over it.
void showSeatMembersLoaded()
{
    for (QGraphicsScene* s : currentSceneViews()) {
        auto* scene = qobject_cast<CArrangeScene*>(s);
        if (!scene)
            continue;
        for (int id = 1; id < CArrangeScene::kSeatTableSize; ++id) {
            if (!g_pMemberMgr->memberBySeat(id))
                continue;
            if (CArrangeSeat* seat = scene->seatById(id))
                seat->setToolTip(QString());
        }
        scene->update();
    }
}

// A card read at a unit binds its member to the seat; outside a sign-in the
// unit is also told that it counts as signed in.
void memberCardRead(int id, int cardNo)
{
    if (g_pMemberMgr)
        g_pMemberMgr->linkMemberById(id, cardNo);
    if (g_pSignOpt && !g_pSignOpt->running)
        g_pHost->sendSignInUnit(id);
}

// The unit check's progress shows in the main window.
void showUnitCheckProgress(CThreadCheckUnit* walk)
{
    MainWindow* window = g_pMainWindow;
    if (!window)
        return;
    QObject::connect(walk, &CThreadCheckUnit::si_showProc, window, &MainWindow::sl_checkProcShow);
    QObject::connect(walk, &CThreadCheckUnit::si_hideProc, window, &MainWindow::sl_checkProcHide);
    QObject::connect(walk, &CThreadCheckUnit::si_procNext, window, &MainWindow::sl_checkProcNext);
}

// The seats of the main page show a run that started (through show), or
// the microphones again once it stopped.
void showRunOnSeats(bool running, void (MainWindow::*show)())
{
    if (!g_pMainWindow)
        return;
    if (running)
        (g_pMainWindow->*show)();
    else
        g_pMainWindow->switchSeatsToMicMode();
}

// The subsystems' reactions to each other's changes. The host's reports
// reach their receivers in the order connected here, all at once while the
// report is handled: the table that keeps a report first, then the pages.
void connectReactions()
{
    CHost* host = g_pHost;

    QObject::connect(host, &CHost::si_AddOneMic, g_pMicOpt, &CMicOpt::sl_addOneMic);
    QObject::connect(host, &CHost::si_HostConf, g_pMicOpt, &CMicOpt::sl_closeAll);
    QObject::connect(host, &CHost::si_AddOneTea, g_pTeaOpt, &CTeaOpt::sl_addOneTea);
    QObject::connect(host, &CHost::si_AddOneSign, g_pSignOpt, &CSignOpt::sl_addOneSign);
    QObject::connect(host, &CHost::si_AddOneVote, g_pVoteOpt, &CVoteOpt::sl_addOneVote);
    QObject::connect(host, &CHost::si_AddOneType, g_pUnitTypeOpt, &CUnitTypeOpt::sl_addOneUnitType);
    QObject::connect(host, &CHost::si_micListsReported, g_pMicOpt,
                     [](const QList<int>& open, const QList<int>& wait) {
                         g_pMicOpt->setOpenList(open);
                         g_pMicOpt->setWaitList(wait);
                     });
    QObject::connect(host, &CHost::si_memberCardRead, host, memberCardRead);

    // A run's start or stop reaches its tally before the pages are
    // repainted (the host emits the repaint after the run's report).
    QObject::connect(host, &CHost::si_signRunStarted, g_pSignOpt, &CSignOpt::sl_hostRunStarted,
                     Qt::DirectConnection);
    QObject::connect(host, &CHost::si_signRunStopped, g_pSignOpt, &CSignOpt::sl_hostRunStopped,
                     Qt::DirectConnection);
    QObject::connect(host, &CHost::si_voteRunStarted, g_pVoteOpt, &CVoteOpt::sl_hostRunStarted,
                     Qt::DirectConnection);
    QObject::connect(host, &CHost::si_voteRunStopped, g_pVoteOpt, &CVoteOpt::sl_hostRunStopped,
                     Qt::DirectConnection);
    QObject::connect(host, &CHost::si_seatsChanged, host, repaintShownScenes, Qt::DirectConnection);

    // What the tables changed, shown on the pages.
    QObject::connect(g_pSignOpt, &CSignOpt::si_seatChanged, g_pSignOpt, showSeatChange);
    QObject::connect(g_pVoteOpt, &CVoteOpt::si_seatChanged, g_pVoteOpt, showSeatChange);
    QObject::connect(g_pMicOpt, &CMicOpt::si_micChanged, g_pMicOpt, showMicChange);
    QObject::connect(g_pMicOpt, &CMicOpt::si_allMicsChanged, g_pMicOpt, repaintShownScenes);
    QObject::connect(g_pTeaOpt, &CTeaOpt::si_teaChanged, g_pTeaOpt, showTeaChange);
    QObject::connect(g_pUnitTypeOpt, &CUnitTypeOpt::si_unitTypeChanged, g_pUnitTypeOpt, showUnitType);
    QObject::connect(g_pMemberMgr, &CMemberMgr::si_seatMemberChanged, g_pMemberMgr, showSeatMember);
    QObject::connect(g_pMemberMgr, &CMemberMgr::si_seatMembersLoaded, g_pMemberMgr, showSeatMembersLoaded);

    // What the scene's items and views hear.
    SceneNotices* notices = SceneNotices::instance();
    QObject::connect(host, &CHost::si_notifyChangeSignType, notices, &SceneNotices::signTypeChanged);
    QObject::connect(host, &CHost::si_notifyChangeSignCustomNum, notices, &SceneNotices::signCustomNumChanged);
    QObject::connect(host, &CHost::si_notifyChangeVoteType, notices, &SceneNotices::voteTypeChanged);
    QObject::connect(host, &CHost::si_notifyChangeVoteCustomNum, notices, &SceneNotices::voteCustomNumChanged);

    // What the main window shows of the link and the unit check.
    QObject::connect(host, &CHost::si_linkTitleChanged, host, [](const QString& title) {
        if (g_pMainWindow)
            g_pMainWindow->setLinkTitle(title);
    });
    QObject::connect(host, &CHost::si_linkNoticeChanged, host, [](const QString& notice) {
        if (g_pMainWindow)
            g_pMainWindow->setLinkNotice(notice);
    });
    QObject::connect(host, &CHost::si_linkUp, host, [] {
        if (g_pMainWindow)
            g_pMainWindow->sl_checkUnitType();
    }, Qt::DirectConnection);
    CThreadCheckUnit::setProgressHook(showUnitCheckProgress);

    // A run started or stopped from its button: the seats show it right
    // after the host was told.
    QObject::connect(g_pSignOpt, &CSignOpt::si_seatsShowRun, g_pSignOpt, [](bool running) {
        showRunOnSeats(running, &MainWindow::switchSeatsToSignMode);
    }, Qt::DirectConnection);
    QObject::connect(g_pVoteOpt, &CVoteOpt::si_seatsShowRun, g_pVoteOpt, [](bool running) {
        showRunOnSeats(running, &MainWindow::switchSeatsToVoteMode);
    }, Qt::DirectConnection);
}


// What the window tells the operator of work done below it: the floors
// confirm writes and sends through the notice, and every page history move
// or member change may set or clear the title's unsaved mark.
void connectOperatorFeedback()
{
    // The notices outlive every set of global objects: connected once.
    static bool noticesConnected = false;
    if (!noticesConnected) {
        noticesConnected = true;
        SceneNotices* notices = SceneNotices::instance();
        for (const auto signal : {&SceneNotices::operatorNotice, &SceneNotices::failureNotice}) {
            QObject::connect(notices, signal, notices, [](const QString& text) {
                if (g_pMainWindow)
                    g_pMainWindow->showStatusMessage(text);
            });
        }
        QObject::connect(notices, &SceneNotices::pageHistoryChanged, notices, [] {
            if (g_pMainWindow)
                g_pMainWindow->refreshTitle();
        });
    }
    QObject::connect(g_pMemberMgr, &CMemberMgr::si_membersChanged, g_pMemberMgr, [] {
        if (g_pMainWindow)
            g_pMainWindow->markMeetingChanged();
    });
    QObject::connect(g_pMemberMgr, &CMemberMgr::si_seatMemberChanged, g_pMemberMgr, [] {
        if (g_pMainWindow)
            g_pMainWindow->markMeetingChanged();
    });
}

} // namespace

void wireSubsystems()
{
    registerCommands();
    connectFeeds();
    connectReactions();
    connectOperatorFeedback();
}

void wireMainWindow(MainWindow* window)
{
    if (g_pEtextHost)
        QObject::connect(g_pEtextHost, &CEtextHost::si_report, window, &MainWindow::showStatusMessage);
    if (g_pToolMgr) {
        // The tool set shows on the window's tool buttons.
        QObject::connect(g_pToolMgr, &CToolMgr::si_setTool, window, &MainWindow::sl_loadTool);
        if (auto* cursor = qobject_cast<CToolCusor*>(g_pToolMgr->getTool(TOOL_CUSOR)))
            QObject::connect(cursor, &CToolCusor::si_nextSeatIdChanged, window, &MainWindow::sl_clickToolCusor);
    }
}
