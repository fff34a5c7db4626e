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
#include "platform/Version.h"
#include "platform/files/IniFile.h"
#include "platform/prompts/Prompts.h"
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
#include "scene/IActionBase.h"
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
#include <QEvent>
#include <QPalette>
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
#include <QLoggingCategory>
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
#include <limits>

Q_LOGGING_CATEGORY(lcMainWindow, "kel.app.window")

namespace {

// Calls back when the desktop's palette changes while the program runs
// (turned dark or light): Qt tells the application object alone, not its
// windows.
class PaletteWatcher : public QObject
{
public:
    PaletteWatcher(std::function<void()> changed, QObject* parent)
        : QObject(parent)
        , m_changed(std::move(changed))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            m_changed();
        return false;
    }

private:
    std::function<void()> m_changed;
};

// Gives the window the keys back once a dialog over it has gone and no
// window is active: without a window manager that hands the focus back
// (or with one that does not), every key, the page's undo among them,
// would go nowhere until the operator clicks into the window. A window the
// operator went to meanwhile keeps the focus.
class KeysBackAfterDialogs : public QObject
{
public:
    explicit KeysBackAfterDialogs(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget != m_window && widget->parentWidget()
                && widget->parentWidget()->window() == m_window
                && (widget->windowType() == Qt::Dialog || widget->windowType() == Qt::Sheet)) {
                QTimer::singleShot(0, this, [this] {
                    if (m_window->isVisible() && !QApplication::activeWindow() && !QApplication::activeModalWidget()
                        && !QApplication::activePopupWidget())
                        m_window->activateWindow();
                });
            }
        }
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

namespace {

const int kButtonSize = 30;

CArrangeTabBar* meetingTabBar()
{
    CTaskTab* pages = g_pMainWindow ? g_pMainWindow->meetingTabWidget() : nullptr;
    return pages ? pages->arrangeTabBar() : nullptr;
}

// The property panel's rows reach the window's tab bars through these; they
// look the window up when they run, so a later window finds them ready.
void installPropertySeams()
{
    using namespace PropertySeams;
    setSeatIdDisplayStateRecorder([](const QMap<CArrangeView*, bool>& oldFlags, const QMap<CArrangeView*, bool>& newFlags) {
        new CAction_SeatIDDisplayState(oldFlags, newFlags);
    });
    setCurrentSceneNameSetter([](const QString& name) {
        if (CArrangeTabBar* bar = meetingTabBar())
            bar->setCurrentSceneName(name);
    });
}
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_pCentralWidget(nullptr)
    , m_pProgressBar(nullptr)
    , m_pProjectTree(nullptr)
    , m_pSceneDock(nullptr)
    , m_pPropertyPanel(nullptr)
    , m_pPropertyDock(nullptr)
    , m_pMemProject(nullptr)
    , m_pDlgDisposeTea(nullptr)
    , m_bTemplateAsked(false)
{
    m_strLinkTitle = CHost::startTitle();
    setWindowTitle(m_strLinkTitle);
    setWindowIcon(QIcon(QStringLiteral(":/images/kel.svg")));
    applyStyleSheet();
    new PaletteWatcher(
        [this] {
            if (isDarkPalette(QApplication::palette()) != m_bDarkSheet)
                applyStyleSheet();
        },
        this);
    new KeysBackAfterDialogs(this);

    createActions();
    createMenus();
    createFileToolBar();
    createViewToolBar();
    createLayoutToolButtons();
    createEditToolButtons();
    createControlToolButtons();
    createLayoutToolBar();
    createEditToolBar();
    createControlToolBar();
    createCentralWidget();
    createDocks();
    createConnections();
    createRunMenu();
    // Before the first mode is entered: its tool shows on the tool buttons.
    wireMainWindow(this);
    installPropertySeams();
    applyTexts();
    m_strTemplateName = tr("Template");

    enterMode(g_pUserMgr ? g_pUserMgr->currentMode() : int(USER_PROJECT));
    createMirrorWindow();

    m_pProgressBar = new QProgressBar(nullptr);
    m_pProgressBar->setRange(0, 4000);
    statusBar()->addWidget(m_pProgressBar, 0);
    m_pLinkLabel = new QLabel;
    m_pLinkLabel->hide();
    statusBar()->addPermanentWidget(m_pLinkLabel);
    statusBar()->hide();
    connect(statusBar(), &QStatusBar::messageChanged, this, [this] { updateStatusBar(); });

    resize(1280, 800);
    m_bKeptGeometry = restoreGeometry(
        QSettings(windowStateFile(), QSettings::IniFormat).value(QStringLiteral("window/geometry")).toByteArray());

    m_bTemplateAsked = false;
    m_strInstallFile.clear();
    m_strProjectFile.clear();
    refreshTitle();
    if (!s_bDockContentsLater || !m_pSceneDock->isHidden() || !m_pPropertyDock->isHidden())
        createDockContents();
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
        QString reason;
        if (!setting.writeKey(0, g_nLanguage, &reason))
            qCWarning(lcMainWindow).noquote() << "the language ini was not written:" << reason;
    }
    stopUnitCheck();
    delete m_pMemProject;
    m_pMemProject = nullptr;
}

CTaskTab* MainWindow::sceneTabWidget() const
{
    return m_pCentralWidget ? m_pCentralWidget->m_pSceneTab : nullptr;
}

CTaskTab* MainWindow::meetingTabWidget() const
{
    return m_pCentralWidget ? m_pCentralWidget->m_pMeetingTab : nullptr;
}

void MainWindow::createCentralWidget()
{
    m_pCentralWidget = new CCentralWidget(nullptr);
    setCentralWidget(m_pCentralWidget);
}

void MainWindow::createDocks()
{
    m_pSceneDock = new QDockWidget(this);
    m_pSceneDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_pSceneDock->setMinimumWidth(200);
    m_pSceneDock->setMaximumWidth(300);
    m_pSceneDock->setMinimumHeight(400);
    addDockWidget(Qt::RightDockWidgetArea, m_pSceneDock);
    m_pViewMenu->addAction(m_pSceneDock->toggleViewAction());

    m_pPropertyDock = new QDockWidget(this);
    m_pPropertyDock->setAllowedAreas(Qt::RightDockWidgetArea);
    m_pPropertyDock->setMinimumWidth(200);
    m_pPropertyDock->setMaximumWidth(300);
    m_pPropertyDock->setMinimumHeight(300);
    addDockWidget(Qt::RightDockWidgetArea, m_pPropertyDock);
    m_pViewMenu->addAction(m_pPropertyDock->toggleViewAction());

    // A dock shown before its contents are made (a mode, the view menu, a
    // kept window state) gets them first.
    for (QDockWidget* dock : {m_pSceneDock, m_pPropertyDock}) {
        connect(dock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
            if (visible)
                createDockContents();
        });
    }
}

void MainWindow::createDockContents()
{
    if (m_pProjectTree)
        return;
    m_pProjectTree = new CTree_Project(m_pSceneDock);
    m_pProjectTree->setColumnCount(1);
    m_pProjectTree->setColumnWidth(0, 500);
    m_pProjectTree->setHeaderLabel(QString());
    m_pProjectTree->setIconSize(QSize(30, 30));
    m_pProjectTree->setTextElideMode(Qt::ElideRight);
    m_pProjectTree->setVisible(true);
    m_pSceneDock->setWidget(m_pProjectTree);

    m_pPropertyPanel = new CPropertyList_General(m_pPropertyDock);
    m_pPropertyDock->setWidget(m_pPropertyPanel);
}

bool MainWindow::s_bDockContentsLater = false;

void MainWindow::setDockContentsLater(bool later)
{
    s_bDockContentsLater = later;
}

CTree_Project* MainWindow::projectTree()
{
    createDockContents();
    return m_pProjectTree;
}

bool MainWindow::isDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// The sheet's colours are fixed, so there is one for light desktops and one
// for dark ones: the desktop's own texts and message boxes follow its
// palette, and the window's backgrounds must agree with them.
void MainWindow::applyStyleSheet()
{
    m_bDarkSheet = isDarkPalette(QApplication::palette());
    QFile file(m_bDarkSheet ? QStringLiteral(":/images/myStyleSheet-dark.qss")
                            : QStringLiteral(":/images/myStyleSheet.qss"));
    QString sheet;
    if (file.open(QIODevice::ReadOnly)) {
        QTextStream in(&file);
        sheet = in.readAll();
    }
    setStyleSheet(sheet);
}

// ---------------------------------------------------------------------------
// Closing

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close under way closes the window once its saves have ended.
    if (m_bClosing) {
        event->ignore();
        return;
    }
    // A package being written or opened would be saved over, or the window
    // go from under it: the close waits for the work's end and comes then.
    if (CZipFileMgr::isWorking()) {
        event->ignore();
        if (!m_bCloseWaits) {
            m_bCloseWaits = true;
            CZipFileMgr::afterWork(this, [this] {
                m_bCloseWaits = false;
                // A close that came meanwhile has closed it already.
                if (isVisible())
                    close();
            });
        }
        return;
    }
    m_bClosing = true;
    // Closed before the meeting was read: it stays as it is on disk, and the
    // host link is not opened for a window that is going. Closed while it
    // was being read: it is read whole first, for the close saves it.
    dropOpeningForClose();
    if (g_pProjectionScreen)
        g_pProjectionScreen->close();
    if (g_pHost) {
        g_pHost->sendSaveSettings();
        // The event loop ends right after this; the frame must be on its way.
        g_pHost->m_socket.flush();
    }
    saveWindowState();
    // Each save reports its own failure; the window closes in any case.
    sl_clickToolInstallSave();
    sl_clickToolEditSave();
    m_bClosing = false;
    QMainWindow::closeEvent(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // No list of tool bars and docks on a right click.
    event->accept();
}

bool MainWindow::saveMeetingInto(const QString& package)
{
    if (m_pMemProject && !m_pMemProject->save())
        return false;
    markPagesSaved(false);
    const bool packed = g_pZipFileMgr->save(g_strProjectDir, package);
    if (packed)
        RunRecordStore::instance().projectPacked();
    tellSaved(false, package, packed);
    return packed;
}

// Shows the view's scene on the second screen with the view's transform.
void MainWindow::showSceneOnMirror(CArrangeView* view)
{
    if (!g_pProjectionScreen || !view || !view->scene())
        return;
    g_pProjectionScreen->showScene(view->scene());
    g_pProjectionScreen->setViewMatrix(view->transform());
}

// Creates the mirror window on the second screen.
void MainWindow::createMirrorWindow()
{
    if (g_pProjectionScreen)
        g_pProjectionScreen->createOnSecondScreen();
}

void MainWindow::createSeatBindingDialog()
{
    MemberActions::rebuildBindSeatPersonDialog(this);
}

void MainWindow::refreshSeatBindingSeats()
{
    MemberActions::listSeatsForBinding();
}

void MainWindow::stopUnitCheck()
{
    CThreadCheckUnit::stopAndDelete(m_walk);
    m_walk = nullptr;
}

CDlgDisposeTea* MainWindow::teaList()
{
    // Hidden until a request comes: not built with the window, whose start
    // the operator waits for.
    if (!m_pDlgDisposeTea)
        m_pDlgDisposeTea = new CDlgDisposeTea(this);
    return m_pDlgDisposeTea;
}

int MainWindow::cursorSeatNumber() const
{
    return g_nNextSeatId;
}

// ---------------------------------------------------------------------------
// Editing tools

// ---------------------------------------------------------------------------
// Views

QString MainWindow::scaleText(double factor)
{
    if (!std::isfinite(factor))
        return QString();
    const double percent = std::trunc(factor * 100.0);
    const double limit = double(std::numeric_limits<int>::max());
    const int value = int(qBound(-limit, percent, limit));
    return QString::number(value) + QLatin1Char('%');
}

void MainWindow::setScaleText(double factor)
{
    const QString text = scaleText(factor);
    if (text.isEmpty())
        return;
    // Both boxes: meeting control shows the view tool bar's.
    for (QComboBox* box : {m_pScaleBox, static_cast<QComboBox*>(m_pViewScaleBox)}) {
        if (box && box->lineEdit())
            box->lineEdit()->setText(text);
    }
}

QString MainWindow::shownScaleText() const
{
    // What the page is drawn at, whichever way it got there (kept with the
    // page, a zoom command, the wheel, undo).
    CArrangeView* view = m_pCentralWidget ? m_pCentralWidget->currentView() : nullptr;
    return view ? scaleText(view->transform().m11()) : QString();
}

void MainWindow::refreshScaleBox()
{
    CArrangeView* view = m_pCentralWidget ? m_pCentralWidget->currentView() : nullptr;
    if (view)
        setScaleText(view->transform().m11());
}

void MainWindow::sl_clickedComboBox(int nIndex)
{
    m_pCentralWidget->sl_PercentZoom(nIndex * 50 + 50);
}

void MainWindow::sl_AddSceneTab()
{
    const bool layout = !g_pUserMgr || g_pUserMgr->currentMode() == USER_PROJECT;
    CTaskTab* tabs = layout ? sceneTabWidget() : meetingTabWidget();
    CArrangeView* view = tabs ? tabs->currentView() : nullptr;
    if (!view || !view->scene())
        return;
    showSceneOnMirror(view);
}

void MainWindow::sl_hideProjector()
{
    if (g_pProjectionScreen)
        g_pProjectionScreen->hide();
}

void MainWindow::stepCurrentPage(bool undo)
{
    if (g_pUserMgr && g_pUserMgr->currentMode() == USER_CONSUMER)
        return;
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    if (!scene)
        return;
    if (undo)
        scene->m_history.undo();
    else
        scene->m_history.redo();
}

// Undo and redo run inside their buttons.
void MainWindow::sl_clickToolUndo()
{
}

void MainWindow::sl_clickToolRedo()
{
}

void MainWindow::sl_find()
{
}
