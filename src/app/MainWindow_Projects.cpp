// The main window's project steps: reading, opening, saving and packing the
// scene layout and the meeting project, and their templates.

#include "app/MainWindow.h"
#include "app/Wiring.h"

#include "app/CAction_LoadTemplate.h"
#include "app/CComboBox.h"
#include "app/CDlgAbout.h"
#include "app/CDlgAddTab.h"
#include "app/CDlgLanguage.h"
#include "app/CDlgNewPrj.h"
#include "app/CIni_LanguageSetting.h"
#include "app/CMem_OneProject.h"
#include "app/CProjectionExpandScreen.h"
#include "app/CTree_Project.h"
#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/DataPlaces.h"
#include "app/ErrorReport.h"
#include "app/InputHold.h"
#include "app/RecentProjects.h"
#include "app/Globals.h"
#include "app/Startup.h"
#include "devices/CArrangeEtextDialog.h"
#include "devices/CDlgEtextIP.h"
#include "devices/CEtextHost.h"
#include "devices/DeviceActions.h"
#include "host/CDlgDisposeTea.h"
#include "host/CHost.h"
#include "host/CThreadCheckUnit.h"
#include "host/CUnitDataOpt.h"
#include "host/CUnitEnableOpt.h"
#include "host/HostDialogs.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/ResultsBeforeOpen.h"
#include "meeting/RunRecordStore.h"
#include "members/CDlgExcelIn.h"
#include "members/CDlgExcelOut.h"
#include "members/CMemberMgr.h"
#include "members/MemberActions.h"
#include "platform/files/IniFile.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/PathWrap.h"
#include "properties/CPropertyList_General.h"
#include "properties/PropertySeams.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeTabBar.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"
#include "scene/DisplayText.h"
#include "scene/IActionBase.h"
#include "scene/UnreadableDatabase.h"
#include "tools/CAction_SeatIDDisplayState.h"
#include "tools/CCentralWidget.h"
#include "tools/CToolBtnAligning.h"
#include "tools/CToolBtnArc.h"
#include "tools/CToolBtnCustomBtn.h"
#include "tools/CToolBtnEquipment.h"
#include "tools/CToolBtnKB.h"
#include "tools/CToolBtnSeat.h"
#include "tools/CToolBtnSpacing.h"
#include "tools/CToolButton.h"
#include "tools/CToolCusor.h"
#include "tools/CToolMgr.h"
#include "tools/CToolRedoBtn.h"
#include "tools/CToolUndoBtn.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QPointer>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSettings>
#include <QLabel>
#include <QSet>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <cmath>

void MainWindow::markPagesSaved(bool layout)
{
    if (layout) {
        if (CTaskTab* tabs = sceneTabWidget()) {
            for (int i = 0; i < tabs->count(); ++i) {
                CArrangeView* view = tabs->viewAt(i);
                if (view && view->arrangeScene())
                    view->arrangeScene()->m_history.setClean();
            }
        }
    } else {
        m_bMeetingChanged = false;
        if (m_pMemProject) {
            for (CArrangeView* view : qAsConst(m_pMemProject->m_pageList)) {
                if (view && view->arrangeScene())
                    view->arrangeScene()->m_history.setClean();
            }
        }
    }
    refreshTitle();
}

CArrangeView* MainWindow::mainSeatPage() const
{
    if (!m_pMemProject)
        return nullptr;
    for (CArrangeView* view : qAsConst(m_pMemProject->m_pageList)) {
        if (view && view->arrangeScene() && view->arrangeScene()->m_nPageKind == PAGE_MAIN)
            return view;
    }
    return nullptr;
}

QString MainWindow::templateQuestion() const
{
    CTaskTab* layoutTabs = sceneTabWidget();
    CArrangeView* layoutView = layoutTabs ? layoutTabs->currentView() : nullptr;
    CArrangeScene* layoutScene = layoutView ? layoutView->arrangeScene() : nullptr;
    QStringList lines;
    if (!layoutScene) {
        lines << tr("There is no scene layout page to load.");
    } else {
        lines << tr("Load the scene layout \"%1\" into the meeting as its main seat page?")
                     .arg(displayText(layoutScene->m_strName));
        if (!m_pMemProject)
            return lines.join(QLatin1Char('\n'));
        CArrangeView* page = mainSeatPage();
        if (page) {
            int items = 0;
            const QList<QGraphicsItem*> all = page->arrangeScene()->items();
            for (QGraphicsItem* item : all)
                if (dynamic_cast<CArrangeItem*>(item))
                    ++items;
            lines << tr("The %n item(s) on the main seat page \"%1\" will be replaced.", nullptr, items)
                         .arg(displayText(page->arrangeScene()->m_strName));
        } else {
            lines << tr("The meeting has no main seat page: no page will change.");
        }
    }
    const int members = g_pMemberMgr ? int(g_pMemberMgr->m_listMembers.size()) : 0;
    if (members > 0)
        lines << tr("All %n member(s) of the meeting and the units' names, posts and seat information will be "
                    "removed.",
                    nullptr, members);
    else
        lines << tr("The units' names, posts and seat information will be removed; the meeting has no members.");
    lines << tr("Undo brings back everything \"Yes\" replaces.");
    return lines.join(QLatin1Char('\n'));
}

void MainWindow::loadLayoutIntoMeeting()
{
    CTaskTab* layoutTabs = sceneTabWidget();
    CArrangeView* layoutView = layoutTabs ? layoutTabs->currentView() : nullptr;
    CArrangeScene* layoutScene = layoutView ? layoutView->arrangeScene() : nullptr;
    if (layoutScene && !m_pMemProject)
        return;
    CArrangeView* page = layoutScene ? mainSeatPage() : nullptr;
    CArrangeScene* pageScene = page ? page->arrangeScene() : nullptr;
    // What the page held is kept for undo, not deleted; its history's
    // commands name those items, so they go first.
    CAction_LoadTemplate::PageContent before;
    bool emptyMeeting = true;
    if (pageScene) {
        pageScene->m_history.clear();
        before = CAction_LoadTemplate::takePage(pageScene);
        const QString name = layoutScene->m_strName;
        CTree_Project* tree = projectTree();
        tree->m_pTemplateItem->setText(0, name);
        m_pMemProject->mapTreeItem(tree->m_pTemplateItem, page);
        pageScene->copyFrom(layoutScene);
        pageScene->m_strName = name;
        if (CTaskTab* pages = meetingTabWidget()) {
            // A page loaded with the project is already a tab: it is renamed,
            // not added twice.
            const int index = pages->indexOf(page);
            if (index >= 0)
                pages->setTabText(index, displayText(name));
            else
                pages->addTab(page, displayText(name));
            pages->setCurrentWidget(page);
        } else {
            emptyMeeting = false;
        }
    }
    const CAction_LoadTemplate::People people =
        emptyMeeting ? CAction_LoadTemplate::takePeople() : CAction_LoadTemplate::People();
    // One step on the page that took the layout (the page shown otherwise).
    RecordOnScene onPage(pageScene);
    new CAction_LoadTemplate(pageScene, before, people);
}

// ---------------------------------------------------------------------------
// Projects

QList<CArrangeView*> MainWindow::readInstallPages()
{
    UnreadableDatabase::setAside(g_strInstallDir + QStringLiteral("Install.db"));
    CDatabaseProject db(g_strInstallDir + QStringLiteral("Install.db"));
    const QList<CArrangeView*> views = db.loadScenes();
    for (CArrangeView* view : views) {
        if (view->arrangeScene())
            db.loadSceneItems(view->arrangeScene());
    }
    // The first page is the one shown: its seats' numbers are drawn on other
    // threads while the window is built.
    if (!views.isEmpty() && views.first()->arrangeScene())
        views.first()->prepareSeatLabelsAhead();
    return views;
}

void MainWindow::showInstallPages(const QList<CArrangeView*>& pages)
{
    CTaskTab* tabs = sceneTabWidget();
    for (CArrangeView* view : pages) {
        if (!view->arrangeScene())
            continue;
        tabs->addTab(view, displayText(view->arrangeScene()->m_strName));
        view->applyZoomAndCenter();
    }
    if (pages.isEmpty()) {
        CArrangeView* view = tabs->addScene(tr("Template"));
        view->arrangeScene()->m_nSceneId = 0;
        view->arrangeScene()->m_nPageKind = PAGE_MAIN;
    }
    QDir().mkpath(g_strInstallImageDir);
}

void MainWindow::loadInstallProject()
{
    showInstallPages(readInstallPages());
}

namespace {

// Calls `after` once the watched widget has painted: the filter sees the
// paint event before the widget does, so the call is queued behind it.
class FirstPaintWatcher : public QObject
{
public:
    FirstPaintWatcher(QWidget* watched, std::function<void()> after)
        : QObject(watched)
        , m_after(std::move(after))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_after) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> after = std::move(m_after);
                m_after = nullptr;
                deleteLater();
                after();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_after;
};

} // namespace

void MainWindow::openMeetingAfterFirstPaint(std::function<void()> done)
{
    m_pendingOpening = [this, done = std::move(done)] {
        if (CArrangeView* view = currentView())
            view->updatePropertyPanel();
        // Only now: a host report finds the meeting it belongs to.
        if (g_pHost)
            g_pHost->connectHost();
        finishStartup();
        if (done)
            done();
    };
    m_eMeetingLoad = MeetingLoad::Waiting;
    QWidget* page = currentView() ? currentView()->viewport() : static_cast<QWidget*>(this);
    new FirstPaintWatcher(page, [this] { beginOpening(); });
    QTimer::singleShot(1000, this, [this] { beginOpening(); });
}

void MainWindow::openAtStart(const QList<CArrangeView*>& installPages, std::function<void()> afterMeeting)
{
    if (keptGeometry())
        show();
    else
        showMaximized();
    showInstallPages(installPages);
    openMeetingAfterFirstPaint(std::move(afterMeeting));
}

void MainWindow::beginOpening()
{
    if (m_eMeetingLoad != MeetingLoad::Waiting)
        return;
    // Read whole in one turn, a hall of thousands of seats and members kept
    // the window from answering for a long moment right after its first
    // paint; each part now takes a turn of its own.
    if (!m_pInputHold)
        m_pInputHold = new InputHold(this);
    beginMeetingLoad();
    m_eMeetingLoad = MeetingLoad::Reading;
    queueOpeningTurn();
}

void MainWindow::queueOpeningTurn()
{
    if (m_bOpeningTurnQueued)
        return;
    m_bOpeningTurnQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_bOpeningTurnQueued = false;
        openingTurn();
    });
}

bool MainWindow::readMeetingPart()
{
    if (!m_pMemProject)
        return false;
    // A part that shows a message runs the event loop under it: the part
    // must not run again inside itself, the turn after it goes on.
    m_bReadingMeetingPart = true;
    const bool more = m_pMemProject->loadPart();
    m_bReadingMeetingPart = false;
    return more;
}

void MainWindow::openingTurn()
{
    if (m_eMeetingLoad != MeetingLoad::Reading || m_bReadingMeetingPart)
        return;
    if (readMeetingPart()) {
        queueOpeningTurn();
        return;
    }
    endMeetingLoad();
    endOpening();
}

void MainWindow::endOpening()
{
    m_eMeetingLoad = MeetingLoad::None;
    delete m_pInputHold;
    m_pInputHold = nullptr;
    const std::function<void()> steps = std::move(m_pendingOpening);
    m_pendingOpening = nullptr;
    if (steps)
        steps();
}

void MainWindow::finishOpening()
{
    switch (m_eMeetingLoad) {
    case MeetingLoad::None:
        return;
    case MeetingLoad::Waiting:
        beginMeetingLoad();
        break;
    case MeetingLoad::Reading:
        break;
    }
    // Asked for inside a part that shows a message: the rest comes after it.
    if (m_bReadingMeetingPart)
        return;
    m_eMeetingLoad = MeetingLoad::Reading;
    readRestOfMeeting();
    endOpening();
}

void MainWindow::readRestOfMeeting()
{
    while (readMeetingPart()) {
    }
    endMeetingLoad();
}

void MainWindow::dropOpeningForClose()
{
    if (m_eMeetingLoad == MeetingLoad::Reading && !m_bReadingMeetingPart)
        readRestOfMeeting();
    m_pendingOpening = nullptr;
    endOpening();
}

void MainWindow::loadMeetingProject()
{
    beginMeetingLoad();
    while (m_pMemProject->loadPart()) {
    }
    endMeetingLoad();
}

void MainWindow::beginMeetingLoad()
{
    // Its pages belong to the meeting tabs; the object itself is not read
    // again. A page it never showed (the main seat page of an empty project)
    // has no owner but the list.
    if (m_pMemProject) {
        for (CArrangeView* view : qAsConst(m_pMemProject->m_pageList)) {
            if (view && !view->parent())
                view->deleteLater();
        }
    }
    delete m_pMemProject;
    m_pMemProject = new CMem_OneProject(nullptr);
    projectTree()->clearPages();
    UnreadableDatabase::setAside(g_strProjectDir + QStringLiteral("project.db"));
    m_pMemProject->beginLoad();
}

void MainWindow::endMeetingLoad()
{
    // Runs the program's last end cut short come back as records.
    RunRecordStore::instance().recoverInterrupted();
    createSeatBindingDialog();
    m_bMeetingChanged = false;
    refreshTitle();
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

void MainWindow::sl_clickToolNew()
{
    const int mode = g_pUserMgr ? g_pUserMgr->currentMode() : int(USER_PROJECT);
    if (mode == USER_PROJECT) {
        runNewProjectDialog();
        refreshSeatBindingSeats();
    } else if (mode == USER_EDIT) {
        runAddPageDialog();
        if (CArrangeView* view = currentView())
            view->updatePropertyPanel();
    }
}

void MainWindow::sl_clickToolOpen()
{
    if (g_pUserMgr && g_pUserMgr->currentMode() == USER_PROJECT)
        sl_clickToolInstallOpen();
    else
        sl_clickToolEditOpen();
}

bool MainWindow::saveMayStart()
{
    // One save at a time: a second one would write the folder while the
    // first reads it, and into the same package.
    return !CZipFileMgr::isWorking();
}

void MainWindow::sl_clickToolSave()
{
    if (g_pUserMgr && g_pUserMgr->currentMode() == USER_PROJECT)
        sl_clickToolInstallSave();
    else
        sl_clickToolEditSave();
}

void MainWindow::sl_clickToolASave()
{
    if (g_pUserMgr && g_pUserMgr->currentMode() == USER_PROJECT)
        sl_clickToolInstallASave();
    else
        sl_clickToolEditASave();
}

void MainWindow::sl_ClickToolQuit()
{
    // The work dialog of package work running now takes no close: the exit
    // comes once the work has ended.
    if (CZipFileMgr::isWorking()) {
        CZipFileMgr::afterWork(this, [this] {
            if (isVisible())
                sl_ClickToolQuit();
        });
        return;
    }
    sl_clickToolSave();
    QApplication::closeAllWindows();
}

void MainWindow::sl_clickToolInstallOpen()
{
    openInstallPackage(Prompts::openFile(nullptr, tr("Open File"), Prompts::Place{QStringLiteral("layout")},
                                         tr("KEL Project(*.Ikel)")));
}

bool MainWindow::openInstallPackage(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    // A package without a layout would replace the working one with none.
    const QString lack = g_pZipFileMgr->lacksDatabase(file, QStringLiteral("Install.db"));
    if (!lack.isEmpty()) {
        reportError(tr("Open File"), tr("The package %1 was not opened, and the working scene layout was left as it "
                                        "was:\n\n%2")
                                         .arg(QDir::toNativeSeparators(file), lack));
        return false;
    }
    // A package that cannot be read whole leaves the layout's files as they
    // were (the package code reports why), and no later save writes into it.
    if (!g_pZipFileMgr->openPackage(file, g_strInstallDir, QStringLiteral("Install.db")))
        return false;
    m_strInstallFile = file;
    m_pCentralWidget->closeSceneTab();
    loadInstallProject();
    showStatusMessage(tr("Package %1 opened.").arg(QDir::toNativeSeparators(file)));
    keepProjectFile(true, file);
    return true;
}

void MainWindow::sl_clickToolEditOpen()
{
    openMeetingPackage(Prompts::openFile(nullptr, tr("Open File"), Prompts::Place{QStringLiteral("package")},
                                         tr("KEL Project(*.kel)")));
}

bool MainWindow::openMeetingPackage(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    // A package without a meeting would replace the working one with an
    // empty one: refused before anything is asked or replaced.
    const QString lack = g_pZipFileMgr->lacksDatabase(file, QStringLiteral("project.db"));
    if (!lack.isEmpty()) {
        reportError(tr("Open File"),
                    tr("The package %1 was not opened, and the working meeting was left as it was:\n\n%2")
                        .arg(QDir::toNativeSeparators(file), lack));
        return false;
    }
    // The working meeting goes for good: Return keeps it, as Escape does.
    if (!Prompts::askYesNo(this, tr("Warning"), tr("It will replace the old Meeting, Do you want to replace it?\n"),
                           tr("OK"), tr("Cancel"), false))
        return false;
    // Results stored since the working meeting was last packed would go
    // with it: the operator keeps them first, or lets them go.
    if (!ResultsBeforeOpen::keep(this, file, m_strProjectFile,
                                 [this](const QString& package) { return saveMeetingInto(package); }))
        return false;
    // The journal and any result still waiting to be stored belong to the
    // meeting being replaced; they must not reach the one opened.
    if (!RunRecordStore::instance().projectReplaced())
        return false;
    // The opening lets the window's events run while the meeting is half
    // gone: a run the host starts, a card read, a key pressed meanwhile
    // belong to the meeting opened, and reach it once it is loaded.
    const HostReportsHeld held;
    m_pCentralWidget->closeMeetingTabs();
    // The closed tabs' pages go with them once the opening lets the
    // window's events run; the old project must not reach them after.
    if (m_pMemProject)
        m_pMemProject->m_pageList.removeIf([](CArrangeView* view) { return view && view->parent(); });
    if (g_pUnitEnableOpt)
        g_pUnitEnableOpt->enableAll();
    if (g_pUnitDataOpt)
        g_pUnitDataOpt->clear();
    MemberActions::clearMembersForPackage();
    if (g_pVoteResults)
        g_pVoteResults->clear();
    if (g_pSignResults)
        g_pSignResults->clear();
    // A package that cannot be read whole leaves "project.db" untouched; the
    // meeting comes back from it, so a later save neither writes an emptied
    // meeting nor repacks into the bad file.
    const bool opened = g_pZipFileMgr->openPackage(file, g_strProjectDir, QStringLiteral("project.db"));
    RunRecordStore::instance().packageOpened(opened);
    if (opened)
        m_strProjectFile = file;
    loadMeetingProject();
    if (opened) {
        showStatusMessage(tr("Package %1 opened.").arg(QDir::toNativeSeparators(file)));
        keepProjectFile(false, file);
    }
    refreshTitle();
    return opened;
}

void MainWindow::tellDataPlaces(const DataPlaces& places)
{
    if (!places.inUserFolders)
        return;
    const QString shared = QDir::toNativeSeparators(places.shared);
    const QString data = QDir::toNativeSeparators(places.data);
    const QString config = QDir::toNativeSeparators(places.config);
    if (!places.writable) {
        reportError(tr("Data folders"),
                    tr("Neither the program's folder %1 nor your own folders %2 and %3 can be written. "
                       "Nothing you change will be kept.")
                        .arg(shared, data, config));
        return;
    }
    if (!places.firstStart)
        return;
    const QString why = places.forEveryUser
        ? tr("The program is installed for every user of this computer, its data in %1, so your work is kept "
             "in your own folders:\n"
             "scene layout, meeting project and working files in %2,\n"
             "settings in %3.")
        : tr("The program's folder %1 cannot be written, so your work is kept in your own folders:\n"
             "scene layout, meeting project and working files in %2,\n"
             "settings in %3.");
    // The box wraps its text: the paths break only at their slashes.
    Prompts::tell(this, tr("Data folders"),
                  why.arg(pathBreakingAtSlashes(shared), pathBreakingAtSlashes(data), pathBreakingAtSlashes(config)),
                  tr("OK"));
}

void MainWindow::sl_clickToolInstallSave()
{
    if (!saveMayStart())
        return;
    // Written again unchanged (the close handler saves every time), the
    // layout still holds what its package holds.
    const bool unchanged = !packageBehind(true) && !projectModified(true);
    if (!saveInstallProject())
        return; // reported; the package keeps what it holds
    markPagesSaved(true);
    const bool packed = m_strInstallFile.isEmpty() || g_pZipFileMgr->save(g_strInstallDir, m_strInstallFile);
    if (packed && !m_strInstallFile.isEmpty())
        keepProjectFile(true, m_strInstallFile);
    else if (unchanged)
        recordInStep(true);
    tellSaved(true, m_strInstallFile, packed);
}

void MainWindow::sl_clickToolEditSave()
{
    if (!saveMayStart())
        return;
    const bool unchanged = !packageBehind(false) && !projectModified(false);
    if (m_pMemProject && !m_pMemProject->save())
        return; // reported; the package keeps what it holds
    markPagesSaved(false);
    const bool packed = m_strProjectFile.isEmpty() || g_pZipFileMgr->save(g_strProjectDir, m_strProjectFile);
    if (packed && !m_strProjectFile.isEmpty()) {
        RunRecordStore::instance().projectPacked();
        keepProjectFile(false, m_strProjectFile);
    } else if (unchanged) {
        recordInStep(false);
    }
    tellSaved(false, m_strProjectFile, packed);
}

// The working database is written either way; a package that could not be
// repacked was reported by the package code and is named as not written.
// A package the title names that Save does not write into is named too.
void MainWindow::tellSaved(bool layout, const QString& package, bool packed)
{
    const QString db = QDir::toNativeSeparators(layout ? g_strInstallDir + QStringLiteral("Install.db")
                                                       : g_strProjectDir + QStringLiteral("project.db"));
    const QString named = layout ? m_strLayoutShownFile : m_strMeetingShownFile;
    if (package.isEmpty() && !named.isEmpty())
        showStatusMessage(tr("Saved to %1. The package %2 was not written: Save writes only into a package "
                             "opened in this run; Save As writes into any.")
                              .arg(db, QDir::toNativeSeparators(named)));
    else if (package.isEmpty())
        showStatusMessage(tr("Saved to %1.").arg(db));
    else if (packed)
        showStatusMessage(tr("Saved to %1 and packed into %2.").arg(db, QDir::toNativeSeparators(package)));
    else
        showStatusMessage(tr("Saved to %1; the package %2 was not written.").arg(db, QDir::toNativeSeparators(package)));
}

void MainWindow::sl_clickToolInstallASave()
{
    if (!saveMayStart())
        return;
    if (g_pUserMgr && g_pUserMgr->currentMode() == USER_CONSUMER)
        return;
    if (!saveInstallProject())
        return;
    markPagesSaved(true);
    const QString package = g_pZipFileMgr->saveAs(g_strInstallDir, proposedPackageName(true));
    // The title names the file the working layout was saved as; a later
    // save still repacks the package it was opened from.
    if (!package.isEmpty())
        keepProjectFile(true, package);
    tellSavedAs(package);
}

void MainWindow::sl_clickToolEditASave()
{
    if (!saveMayStart())
        return;
    if (m_pMemProject && !m_pMemProject->save())
        return;
    markPagesSaved(false);
    const QString package = g_pZipFileMgr->saveAs(g_strProjectDir, proposedPackageName(false));
    if (!package.isEmpty()) {
        RunRecordStore::instance().projectPacked();
        keepProjectFile(false, package);
    }
    tellSavedAs(package);
}

QString MainWindow::proposedPackageName(bool layout) const
{
    // The name of the package the title names; else the title's own word.
    const QString named = layout ? m_strLayoutShownFile : m_strMeetingShownFile;
    if (!named.isEmpty())
        return QFileInfo(named).fileName();
    return tr("Untitled") + (layout ? QStringLiteral(".Ikel") : QStringLiteral(".kel"));
}

void MainWindow::tellSavedAs(const QString& package)
{
    if (!package.isEmpty())
        showStatusMessage(tr("Package written to %1.").arg(QDir::toNativeSeparators(package)));
}

void MainWindow::sl_AddTab()
{
    if (g_pUserMgr && g_pUserMgr->currentMode() == USER_EDIT)
        runAddPageDialog();
}

// ---------------------------------------------------------------------------
// Seams filled by later parts of the program

// The new-project dialog: modal, deleted once it closes.
void MainWindow::runNewProjectDialog()
{
    QPointer<CDlgNewPrj> dialog = new CDlgNewPrj(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    Prompts::runDialog(dialog);
    // A runner that did not close it leaves it here to go.
    if (dialog)
        dialog->deleteLater();
}

// The page-template dialog, a local object.
void MainWindow::runAddPageDialog()
{
    CDlgAddTab dialog(this);
    Prompts::runDialog(&dialog);
}

void MainWindow::forgetInstallPackage()
{
    m_strInstallFile.clear();
    keepProjectFile(true, QString());
}
