#include "app/MainWindow.h"
#include "app/Wiring.h"

#include "app/CComboBox.h"
#include "app/CDlgAddTab.h"
#include "app/CDlgNewPrj.h"
#include "app/CDlgAbout.h"
#include "app/CDlgLanguage.h"
#include "app/CIni_LanguageSetting.h"
#include "app/CMem_OneProject.h"
#include "app/CProjectionExpandScreen.h"
#include "app/CToolButton.h"
#include "app/CTree_Project.h"
#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/DataPlaces.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/Startup.h"
#include "app/Version.h"
#include "host/CDlgDisposeTea.h"
#include "host/CHost.h"
#include "host/CThreadCheckUnit.h"
#include "host/HostDialogs.h"
#include "host/CUnitDataOpt.h"
#include "host/CUnitEnableOpt.h"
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
#include "devices/CArrangeEtextDialog.h"
#include "devices/CDlgEtextIP.h"
#include "devices/CEtextHost.h"
#include "devices/DeviceActions.h"
#include "properties/CPropertyList_General.h"
#include "properties/PropertySeams.h"
#include "platform/files/IniFile.h"
#include "platform/prompts/Prompts.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CArrangeTabBar.h"
#include "scene/CTaskTab.h"
#include "scene/DisplayText.h"
#include "scene/IActionBase.h"
#include "scene/UnreadableDatabase.h"
#include "tools/CAction_LoadTemplate.h"
#include "tools/CAction_SeatIDDisplayState.h"
#include "tools/CCentralWidget.h"
#include "tools/CToolBackGround.h"
#include "tools/CToolBtnAligning.h"
#include "tools/CToolBtnArc.h"
#include "tools/CToolBtnCustomBtn.h"
#include "tools/CToolBtnEquipment.h"
#include "tools/CToolBtnKB.h"
#include "tools/CToolBtnSeat.h"
#include "tools/CToolBtnSpacing.h"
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

const int kButtonSize = 30;

// A tool-bar button drawn from the skin pictures of an icon name.
CToolButton* skinButton(const char* icon)
{
    return new CToolButton(QString::fromLatin1(icon), kButtonSize, kButtonSize);
}

// The window's tool bars stay where the window puts them.
QToolBar* fixedToolBar(const QString& objectName)
{
    auto* bar = new QToolBar(nullptr);
    bar->setObjectName(objectName);
    bar->setMovable(false);
    bar->setFloatable(false);
    return bar;
}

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

// A widget with a sheet of its own (the scale box and its arrow picture)
// reads the sheet's pictures again each time it is restyled, and moving it
// into its tool bar restyles it: it takes its own sheet only once it is
// there. Setting a sheet costs a restyle even when it stays empty, so a
// widget without one (the skinned buttons) is only added.
void addToBar(QToolBar* bar, QWidget* widget)
{
    const QString sheet = widget->styleSheet();
    if (sheet.isEmpty()) {
        bar->addWidget(widget);
        return;
    }
    widget->setStyleSheet(QString());
    bar->addWidget(widget);
    widget->setStyleSheet(sheet);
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
    m_strLinkTitle = tr("KEL ") + kelVersionText() + tr(" Connecting...");
    setWindowTitle(m_strLinkTitle);
    setWindowIcon(QIcon(QStringLiteral(":/images/kel.svg")));
    applyStyleSheet();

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

// ---------------------------------------------------------------------------
// Construction

void MainWindow::createActions()
{
    // Their texts come from applyTexts, as at every language switch.
    auto make = [this](const char* shortcut = nullptr) {
        auto* action = new QAction(this);
        if (shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        return action;
    };
    m_pActLayoutMode = make("Ctrl+F5");
    m_pActEditMode = make("Alt+F5");
    m_pActControlMode = make("Shift+F5");
    m_pModeGroup = new QActionGroup(this);
    for (QAction* a : {m_pActLayoutMode, m_pActEditMode, m_pActControlMode}) {
        a->setCheckable(true);
        m_pModeGroup->addAction(a);
    }
    m_pActNetwork = make("shift+C");
    m_pActParameters = make("ctrl+L");
    m_pActAdvance = make("shift+A");
    m_pActCharDownload = make();
    m_pActMatrixDownload = make();
    m_pDownloadGroup = new QActionGroup(this);
    for (QAction* a : {m_pActCharDownload, m_pActMatrixDownload}) {
        a->setCheckable(true);
        m_pDownloadGroup->addAction(a);
    }
    m_pActDisplayName = make();
    m_pActApplyTea = make();
    m_pActAbout = make();
    m_pActLanguage = make();
    m_pActHelp = make("F1");
    m_pActNew = make("ctrl+N");
    m_pActOpen = make("ctrl+O");
    m_pActSave = make("ctrl+S");
    m_pActSaveAs = make("F12");
    // F12 stays; the platform's own key is there as well.
    m_pActSaveAs->setShortcuts({QKeySequence(QStringLiteral("F12")), QKeySequence(QStringLiteral("Ctrl+Shift+S"))});
    m_pActExit = make("ctrl+Q");
    m_pActSignPrint = make("Shift+Q");
    m_pActVotePrint = make("ctrl+P");
    m_pActSettingCard = make();
    m_pActSaveCard = make();
    m_pActMoveLeft = make();
    m_pActMoveRight = make();
    m_pActFlicker = make("shift+S");
    m_pActImportExcel = make();
    m_pActExportExcel = make();

    const bool matrix = g_pHost && g_pHost->m_nVfdSendMode != 0;
    (matrix ? m_pActMatrixDownload : m_pActCharDownload)->setChecked(true);
}

void MainWindow::createMenus()
{
    m_pFileMenu = menuBar()->addMenu(QString());
    m_pFileMenu->addAction(m_pActNew);
    m_pFileMenu->addAction(m_pActOpen);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pActSave);
    m_pFileMenu->addAction(m_pActSaveAs);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pActExit);

    m_pHostMenu = menuBar()->addMenu(QString());
    m_pHostMenu->addAction(m_pActNetwork);
    m_pHostMenu->addAction(m_pActParameters);
    m_pHostMenu->addAction(m_pActAdvance);

    m_pToolMenu = menuBar()->addMenu(QString());
    m_pToolMenu->addAction(m_pActCharDownload);
    m_pToolMenu->addAction(m_pActMatrixDownload);
    m_pToolMenu->addSeparator();
    m_pToolMenu->addAction(m_pActDisplayName);
    m_pToolMenu->addAction(m_pActApplyTea);
    m_pToolMenu->addSeparator();
    m_pToolMenu->addAction(m_pActVotePrint);
    m_pToolMenu->addAction(m_pActSignPrint);
    m_pToolMenu->addSeparator();
    m_pToolMenu->addAction(m_pActSettingCard);
    m_pToolMenu->addAction(m_pActSaveCard);
    // The member workbooks are reached from here only; they belong to
    // meeting edit (enabled by the mode).
    m_pToolMenu->addSeparator();
    m_pToolMenu->addAction(m_pActImportExcel);
    m_pToolMenu->addAction(m_pActExportExcel);

    m_pModeMenu = menuBar()->addMenu(QString());
    m_pModeMenu->addAction(m_pActLayoutMode);
    m_pModeMenu->addAction(m_pActEditMode);
    m_pModeMenu->addAction(m_pActControlMode);

    m_pViewMenu = menuBar()->addMenu(QString());

    m_pHelpMenu = menuBar()->addMenu(QString());
    m_pHelpMenu->addAction(m_pActAbout);
    m_pHelpMenu->addAction(m_pActLanguage);
    m_pHelpMenu->addAction(m_pActHelp);
}

void MainWindow::setUpScaleBox(QComboBox* box)
{
    box->setEditable(false);
    auto* edit = new QLineEdit(nullptr);
    edit->setEnabled(false);
    edit->setText(QStringLiteral("100%"));
    box->setLineEdit(edit);
    box->setMinimumContentsLength(10);
    box->addItems({tr("50%"), tr("100%"), tr("150%"), tr("200%")});
    // Adding the first item shows it in the line edit; a new page is at 100%.
    edit->setText(QStringLiteral("100%"));
}

void MainWindow::createFileToolBar()
{
    m_pFileToolBar = fixedToolBar(QStringLiteral("ToolFind"));
    addToolBar(Qt::TopToolBarArea, m_pFileToolBar);

    m_pBtnNew = skinButton(":/images/skin/New");
    m_pBtnOpen = skinButton(":/images/skin/Open");
    m_pBtnSave = skinButton(":/images/skin/Save");
    m_pBtnUndo = new CToolUndoBtn(QStringLiteral(":/images/skin/Undo"), kButtonSize, kButtonSize);
    m_pBtnRedo = new CToolRedoBtn(QStringLiteral(":/images/skin/Redo"), kButtonSize, kButtonSize);
    m_pBtnMember = skinButton(":/images/skin/member");
    m_pBtnOutput = skinButton(":/images/skin/output");
    m_pBtnCloseOutput = skinButton(":/images/skin/closeOutput");
    m_pBtnRefresh = skinButton(":/images/skin/refresh");
    m_pBtnAllScene = skinButton(":/images/skin/AllScene");
    m_pBtnEqualWidth = skinButton(":/images/skin/EqualWidth");
    m_pBtnEqualHeight = skinButton(":/images/skin/EqualHeight");

    m_pScaleBox = new QComboBox(this);
    m_pScaleBox->setFixedSize(94, 25);
    m_pScaleBox->setStyleSheet(QStringLiteral(
        "QComboBox{border:1px solid rgb(180, 180, 180);}QComboBox QAbstractItemView::item{height:30px;}"
        "QComboBox::down-arrow{image:url(:/images/skin/ComboBox-D.png);}"
        "QComboBox::drop-down{width:20px; border-left:1px solid rgb(180, 180, 180);}"));
    setUpScaleBox(m_pScaleBox);

    QToolBar* bar = m_pFileToolBar;
    bar->addSeparator();
    addToBar(bar, m_pBtnNew);
    addToBar(bar, m_pBtnOpen);
    addToBar(bar, m_pBtnSave);
    bar->addSeparator();
    addToBar(bar, m_pBtnUndo);
    addToBar(bar, m_pBtnRedo);
    bar->addSeparator();
    addToBar(bar, m_pBtnMember);
    addToBar(bar, m_pBtnOutput);
    addToBar(bar, m_pBtnCloseOutput);
    bar->addSeparator();
    addToBar(bar, m_pBtnRefresh);
    addToBar(bar, m_pBtnAllScene);
    addToBar(bar, m_pBtnEqualWidth);
    addToBar(bar, m_pBtnEqualHeight);
    bar->addSeparator();
    addToBar(bar, m_pScaleBox);
}

void MainWindow::createViewToolBar()
{
    m_pViewToolBar = fixedToolBar(QStringLiteral("ToolFind"));
    addToolBar(Qt::TopToolBarArea, m_pViewToolBar);

    m_pViewBtnOutput = skinButton(":/images/skin/output");
    m_pViewBtnCloseOutput = skinButton(":/images/skin/closeOutput");
    m_pViewBtnRefresh = skinButton(":/images/skin/refresh");
    m_pViewBtnAllScene = skinButton(":/images/skin/AllScene");
    m_pViewBtnEqualWidth = skinButton(":/images/skin/EqualWidth");
    m_pViewBtnEqualHeight = skinButton(":/images/skin/EqualHeight");
    m_pViewScaleBox = new CComboBox(QStringLiteral(":/images/skin/ComboBox"), 95, 27);
    setUpScaleBox(m_pViewScaleBox);

    QToolBar* bar = m_pViewToolBar;
    bar->addSeparator();
    addToBar(bar, m_pViewBtnOutput);
    addToBar(bar, m_pViewBtnCloseOutput);
    bar->addSeparator();
    addToBar(bar, m_pViewBtnRefresh);
    addToBar(bar, m_pViewBtnAllScene);
    addToBar(bar, m_pViewBtnEqualWidth);
    addToBar(bar, m_pViewBtnEqualHeight);
    bar->addSeparator();
    addToBar(bar, m_pViewScaleBox);
    m_pViewToolBar->hide();
}

void MainWindow::createLayoutToolButtons()
{
    m_pLayoutSelect = new CToolButton(QStringLiteral(":/images/skin/CursorArrow"), true, true, kButtonSize, kButtonSize);
    m_pLayoutAssignId = new CToolButton(QStringLiteral(":/images/skin/IDPlus"), true, kButtonSize, kButtonSize);
    m_pLayoutSeat = new CToolBtnSeat(QStringLiteral(":/images/skin/TB-SeatCell"), kButtonSize, kButtonSize);
    m_pLayoutKB = new CToolBtnKB(QStringLiteral(":/images/skin/DVD"), kButtonSize, kButtonSize);
    m_pLayoutCustom = new CToolBtnCustomBtn(QStringLiteral(":/images/skin/TB_ImageBtn"), kButtonSize, kButtonSize);
    m_pLayoutAlign = new CToolBtnAligning(QStringLiteral(":/images/skin/Top_Align"), kButtonSize, kButtonSize);
    m_pLayoutSpacing = new CToolBtnSpacing(QStringLiteral(":/images/skin/SpacingV_Align"), kButtonSize, kButtonSize);
    m_pLayoutArc = new CToolBtnArc(QStringLiteral(":/images/skin/Top_Arc"), kButtonSize, kButtonSize);
    m_pLayoutHand = new CToolButton(QStringLiteral(":/images/skin/CursorHand"), true, kButtonSize, kButtonSize);

    m_pLayoutGroup = new QButtonGroup(nullptr);
    m_pLayoutGroup->setParent(this);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{m_pLayoutSelect, m_pLayoutHand, m_pLayoutSeat,
                                                                      m_pLayoutKB, m_pLayoutCustom, m_pLayoutAssignId})
        m_pLayoutGroup->addButton(b);
}

void MainWindow::createEditToolButtons()
{
    auto checkable = [](const char* icon) {
        return new CToolButton(QString::fromLatin1(icon), true, kButtonSize, kButtonSize);
    };
    m_pEditSelect = new CToolButton(QStringLiteral(":/images/skin/CursorArrow"), true, true, kButtonSize, kButtonSize);
    m_pEditEquipment = new CToolBtnEquipment(QStringLiteral(":/images/skin/LED-N"), kButtonSize, kButtonSize);
    m_pEditKB = new CToolBtnKB(QStringLiteral(":/images/skin/DVD"), kButtonSize, kButtonSize);
    m_pEditCustom = new CToolBtnCustomBtn(QStringLiteral(":/images/skin/TB_ImageBtn"), kButtonSize, kButtonSize);
    m_pEditSign = checkable(":/images/skin/TB_SignBtn");
    m_pEditVote = checkable(":/images/skin/TB_VoteBtn");
    m_pEditElect = checkable(":/images/skin/TB_ElectBtn");
    m_pEditRate = checkable(":/images/skin/TB_RateBtn");
    m_pEditAlign = new CToolBtnAligning(QStringLiteral(":/images/skin/Top_Align"), kButtonSize, kButtonSize);
    m_pEditSpacing = new CToolBtnSpacing(QStringLiteral(":/images/skin/SpacingV_Align"), kButtonSize, kButtonSize);
    m_pEditArc = new CToolBtnArc(QStringLiteral(":/images/skin/Top_Arc"), kButtonSize, kButtonSize);
    m_pEditHand = checkable(":/images/skin/CursorHand");

    m_pEditGroup = new QButtonGroup(nullptr);
    m_pEditGroup->setParent(this);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{m_pEditSelect, m_pEditEquipment, m_pEditKB,
                                                                      m_pEditHand, m_pEditCustom, m_pEditSign,
                                                                      m_pEditVote, m_pEditElect, m_pEditRate})
        m_pEditGroup->addButton(b);
}

void MainWindow::createControlToolButtons()
{
    m_pControlSelect = new CToolButton(QStringLiteral(":/images/skin/CursorArrow"), true, true, kButtonSize, kButtonSize);
    m_pControlHand = new CToolButton(QStringLiteral(":/images/skin/CursorHand"), true, kButtonSize, kButtonSize);
    m_pControlRubber = new CToolButton(QStringLiteral(":/images/skin/ZoomIn"), true, kButtonSize, kButtonSize);

    m_pControlGroup = new QButtonGroup(nullptr);
    m_pControlGroup->setParent(this);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{m_pControlSelect, m_pControlHand, m_pControlRubber})
        m_pControlGroup->addButton(b);
}

QToolBar* MainWindow::newModeToolBar()
{
    QToolBar* bar = fixedToolBar(QStringLiteral("BorderTool"));
    addToolBar(Qt::LeftToolBarArea, bar);
    return bar;
}

void MainWindow::createLayoutToolBar()
{
    QToolBar* bar = m_pLayoutToolBar = newModeToolBar();
    bar->addSeparator();
    addToBar(bar, m_pLayoutSelect);
    addToBar(bar, m_pLayoutAssignId);
    addToBar(bar, m_pLayoutSeat);
    addToBar(bar, m_pLayoutKB);
    addToBar(bar, m_pLayoutCustom);
    bar->addSeparator();
    addToBar(bar, m_pLayoutAlign);
    addToBar(bar, m_pLayoutSpacing);
    addToBar(bar, m_pLayoutArc);
    bar->addSeparator();
    addToBar(bar, m_pLayoutHand);
}

void MainWindow::createEditToolBar()
{
    QToolBar* bar = m_pEditToolBar = newModeToolBar();
    addToBar(bar, m_pEditSelect);
    addToBar(bar, m_pEditEquipment);
    addToBar(bar, m_pEditKB);
    addToBar(bar, m_pEditCustom);
    addToBar(bar, m_pEditSign);
    addToBar(bar, m_pEditVote);
    addToBar(bar, m_pEditElect);
    addToBar(bar, m_pEditRate);
    bar->addSeparator();
    addToBar(bar, m_pEditAlign);
    addToBar(bar, m_pEditSpacing);
    addToBar(bar, m_pEditArc);
    bar->addSeparator();
    addToBar(bar, m_pEditHand);
}

void MainWindow::createControlToolBar()
{
    QToolBar* bar = m_pControlToolBar = newModeToolBar();
    addToBar(bar, m_pControlSelect);
    addToBar(bar, m_pControlHand);
    addToBar(bar, m_pControlRubber);
    bar->addSeparator();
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

void MainWindow::createConnections()
{
    connect(m_pActLayoutMode, &QAction::triggered, this, &MainWindow::sl_ClickedToolInstall);
    connect(m_pActEditMode, &QAction::triggered, this, &MainWindow::sl_ClickedToolEdit);
    connect(m_pActControlMode, &QAction::triggered, this, &MainWindow::sl_ClickedToolUse);
    connect(m_pActNetwork, &QAction::triggered, this, &MainWindow::sl_HostSetting);
    connect(m_pActParameters, &QAction::triggered, this, &MainWindow::sl_NormalSetting);
    connect(m_pActAdvance, &QAction::triggered, this, &MainWindow::sl_AdvanceSetting);
    connect(m_pActCharDownload, &QAction::triggered, this, &MainWindow::sl_LoadChar);
    connect(m_pActMatrixDownload, &QAction::triggered, this, &MainWindow::sl_LoadLed);
    connect(m_pActDisplayName, &QAction::triggered, this, &MainWindow::sl_changeNameState);
    connect(m_pActApplyTea, &QAction::triggered, this, &MainWindow::sl_applyTea);
    connect(m_pActAbout, &QAction::triggered, this, &MainWindow::sl_clickedMenuAbout);
    connect(m_pActLanguage, &QAction::triggered, this, &MainWindow::sl_clickedMenuChangeLanguage);
    connect(m_pActHelp, &QAction::triggered, this, &MainWindow::sl_openHelpFile);
    connect(m_pActNew, &QAction::triggered, this, &MainWindow::sl_clickToolNew);
    connect(m_pActOpen, &QAction::triggered, this, &MainWindow::sl_clickToolOpen);
    connect(m_pActSave, &QAction::triggered, this, &MainWindow::sl_clickToolSave);
    connect(m_pActSaveAs, &QAction::triggered, this, &MainWindow::sl_clickToolASave);
    connect(m_pActExit, &QAction::triggered, this, &MainWindow::sl_ClickToolQuit);
    connect(m_pActSignPrint, &QAction::triggered, m_pCentralWidget, &CCentralWidget::sl_clickToolPrint);
    connect(m_pActVotePrint, &QAction::triggered, m_pCentralWidget, &CCentralWidget::sl_clickToolVote);
    connect(m_pActSettingCard, &QAction::triggered, this, &MainWindow::sl_quickSetDesk);
    connect(m_pActSaveCard, &QAction::triggered, this, &MainWindow::sl_saveVFD);
    connect(m_pActMoveLeft, &QAction::triggered, this, &MainWindow::sl_DeskCardMoveLeft);
    connect(m_pActMoveRight, &QAction::triggered, this, &MainWindow::sl_DeskCardMoveRight);
    connect(m_pActFlicker, &QAction::triggered, this, &MainWindow::sl_DeskCardMoveNo);
    connect(m_pActImportExcel, &QAction::triggered, this, &MainWindow::sl_ExcelInput);
    connect(m_pActExportExcel, &QAction::triggered, this, &MainWindow::sl_ExcelOutput);

    // File tool bar.
    connect(m_pBtnNew, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolNew);
    connect(m_pBtnOpen, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolOpen);
    connect(m_pBtnSave, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolSave);
    connect(m_pBtnUndo, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolUndo);
    connect(m_pBtnRedo, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolRedo);
    connect(m_pBtnMember, &QAbstractButton::clicked, this, &MainWindow::sl_browseAttendance);
    for (CToolButton* b : {m_pBtnOutput, m_pViewBtnOutput})
        connect(b, &QAbstractButton::clicked, this, &MainWindow::sl_AddSceneTab);
    for (CToolButton* b : {m_pBtnCloseOutput, m_pViewBtnCloseOutput})
        connect(b, &QAbstractButton::clicked, this, &MainWindow::sl_hideProjector);
    for (CToolButton* b : {m_pBtnRefresh, m_pViewBtnRefresh})
        connect(b, &QAbstractButton::clicked, this, &MainWindow::sl_checkUnitType);
    for (CToolButton* b : {m_pBtnAllScene, m_pViewBtnAllScene})
        connect(b, &QAbstractButton::clicked, m_pCentralWidget, &CCentralWidget::sl_Zooming);
    for (CToolButton* b : {m_pBtnEqualWidth, m_pViewBtnEqualWidth})
        connect(b, &QAbstractButton::clicked, m_pCentralWidget, &CCentralWidget::sl_EqualWidth);
    for (CToolButton* b : {m_pBtnEqualHeight, m_pViewBtnEqualHeight})
        connect(b, &QAbstractButton::clicked, m_pCentralWidget, &CCentralWidget::sl_EqualHeight);
    // Every choice zooms, also the item already shown in the box: the box
    // shows the page's zoom, not the item last chosen.
    for (QComboBox* box : {m_pScaleBox, static_cast<QComboBox*>(m_pViewScaleBox)})
        connect(box, &QComboBox::activated, this, &MainWindow::sl_clickedComboBox);

    // Mode tool bars. The custom button's own click runs first (its
    // constructor connected it), then this selects tool 13 once more.
    connect(m_pLayoutSelect, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolSelect);
    connect(m_pLayoutAssignId, &QAbstractButton::clicked, this, [this] { CToolCusor::askStartNumber(this); });
    connect(m_pLayoutAssignId, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolCusor);
    connect(m_pLayoutCustom, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolCustomBtn);
    connect(m_pLayoutHand, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolHand);
    connect(m_pEditSelect, &QAbstractButton::clicked, this, &MainWindow::sl_clickedToolSelectForEdit);
    connect(m_pEditCustom, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolCustomBtn);
    connect(m_pEditSign, &QAbstractButton::clicked, this, &MainWindow::sl_clickedToolSign);
    connect(m_pEditVote, &QAbstractButton::clicked, this, &MainWindow::sl_clickedToolVote);
    connect(m_pEditElect, &QAbstractButton::clicked, this, &MainWindow::sl_clickedToolElect);
    connect(m_pEditRate, &QAbstractButton::clicked, this, &MainWindow::sl_clickedToolRate);
    connect(m_pEditHand, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolHand);
    connect(m_pControlSelect, &QAbstractButton::clicked, this, &MainWindow::sl_clickedToolSelectForCon);
    connect(m_pControlHand, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolHand);
    connect(m_pControlRubber, &QAbstractButton::clicked, this, &MainWindow::sl_clickedToolRubber);
}

void MainWindow::applyStyleSheet()
{
    QFile file(QStringLiteral(":/images/myStyleSheet.qss"));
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
    // Closed before the meeting was read: it stays as it is on disk, and the
    // host link is not opened for a window that is going.
    m_pendingOpening = nullptr;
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
    QMainWindow::closeEvent(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // No list of tool bars and docks on a right click.
    event->accept();
}

// ---------------------------------------------------------------------------
// Work modes

void MainWindow::enterMode(int mode)
{
    if (mode < USER_CONSUMER || mode > USER_EDIT)
        return;
    // The meeting's modes show its pages: they are there before the mode is.
    if (mode != USER_PROJECT)
        finishOpening();
    rememberModeState();
    QToolBar* own = mode == USER_PROJECT ? m_pLayoutToolBar
        : mode == USER_EDIT              ? m_pEditToolBar
                                         : m_pControlToolBar;
    own->show();
    for (QToolBar* bar : {m_pLayoutToolBar, m_pEditToolBar, m_pControlToolBar}) {
        if (bar != own)
            bar->hide();
    }
    m_pViewToolBar->setVisible(mode == USER_CONSUMER);
    m_pFileToolBar->setVisible(mode != USER_CONSUMER);

    m_pActLayoutMode->setChecked(mode == USER_PROJECT);
    m_pActEditMode->setChecked(mode == USER_EDIT);
    m_pActControlMode->setChecked(mode == USER_CONSUMER);

    const bool layout = mode == USER_PROJECT;
    QWidget* hide = layout ? static_cast<QWidget*>(meetingTabWidget()) : sceneTabWidget();
    QWidget* show = layout ? static_cast<QWidget*>(sceneTabWidget()) : meetingTabWidget();
    hide->setVisible(false);
    show->setVisible(true);

    if (layout) {
        m_bTemplateAsked = false;
    } else if (!m_bTemplateAsked) {
        // Set before asking: the question's own event loop must not ask again.
        m_bTemplateAsked = true;
        // Return must not replace a page of work: "No" is the default.
        if (Prompts::askYesNo(this, tr("Prompt Dialog"), templateQuestion(), tr("Yes"), tr("No"), false))
            loadLayoutIntoMeeting();
    }

    m_pSceneDock->setVisible(!layout);
    m_pPropertyDock->setVisible(mode == USER_EDIT);
    m_pActImportExcel->setEnabled(mode == USER_EDIT);
    m_pActExportExcel->setEnabled(mode == USER_EDIT);

    menuBar()->clear();
    if (mode != USER_CONSUMER)
        menuBar()->addMenu(m_pFileMenu);
    // The host settings stay within reach during a meeting.
    menuBar()->addMenu(m_pHostMenu);
    menuBar()->addMenu(m_pToolMenu);
    menuBar()->addMenu(m_pModeMenu);
    menuBar()->addMenu(m_pViewMenu);
    menuBar()->addMenu(m_pHelpMenu);

    restoreModeState(mode);
    m_nShownMode = mode;
    refreshTitle();
}

// The docks follow the table above when a mode is entered; what the operator
// made of them in that mode since (closed, resized, moved) is kept per mode
// and laid over it. The tool bars always follow the table.
void MainWindow::rememberModeState()
{
    if (m_nShownMode < 0)
        return;
    withUniqueBarNames([this] { m_modeStates.insert(m_nShownMode, saveState()); });
}

void MainWindow::restoreModeState(int mode)
{
    if (!m_modeStates.contains(mode)) {
        const QByteArray kept = QSettings(windowStateFile(), QSettings::IniFormat)
                                    .value(QStringLiteral("window/mode%1").arg(mode))
                                    .toByteArray();
        if (kept.isEmpty())
            return;
        m_modeStates.insert(mode, kept);
    }
    QHash<QToolBar*, bool> shown;
    for (QToolBar* bar : {m_pFileToolBar, m_pViewToolBar, m_pLayoutToolBar, m_pEditToolBar, m_pControlToolBar})
        shown.insert(bar, bar->isVisibleTo(this));
    withUniqueBarNames([this, mode] { restoreState(m_modeStates.value(mode)); });
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        it.key()->setVisible(it.value());
}

template <class F>
void MainWindow::withUniqueBarNames(F f)
{
    const QList<QToolBar*> bars{m_pFileToolBar, m_pViewToolBar, m_pLayoutToolBar, m_pEditToolBar, m_pControlToolBar};
    QStringList names;
    int n = 0;
    for (QToolBar* bar : bars) {
        names << bar->objectName();
        bar->setObjectName(QStringLiteral("KeptToolBar%1").arg(n++));
    }
    m_pSceneDock->setObjectName(QStringLiteral("SceneListDock"));
    m_pPropertyDock->setObjectName(QStringLiteral("PropertiesDock"));
    f();
    for (int i = 0; i < bars.size(); ++i)
        bars[i]->setObjectName(names[i]);
}

QString MainWindow::windowStateFile()
{
    return g_strConfigDir + QStringLiteral("WindowState.ini");
}

void MainWindow::saveWindowState()
{
    rememberModeState();
    QVariantMap values;
    values.insert(QStringLiteral("window/geometry"), saveGeometry());
    for (auto it = m_modeStates.cbegin(); it != m_modeStates.cend(); ++it)
        values.insert(QStringLiteral("window/mode%1").arg(it.key()), it.value());
    QString reason;
    if (!IniFile::write(windowStateFile(), values, &reason))
        qCWarning(lcMainWindow).noquote() << windowStateFile() << "not written:" << reason;
}

// ---------------------------------------------------------------------------
// Title

void MainWindow::setLinkTitle(const QString& title)
{
    m_strLinkTitle = title;
    refreshTitle();
}

void MainWindow::markMeetingChanged()
{
    m_bMeetingChanged = true;
    refreshTitle();
}

QString MainWindow::titleFileName() const
{
    const bool layout = !g_pUserMgr || g_pUserMgr->currentMode() == USER_PROJECT;
    const QString package = layout ? m_strInstallFile : m_strProjectFile;
    if (!package.isEmpty())
        return QFileInfo(package).fileName();
    return layout ? QStringLiteral("Install.db") : QStringLiteral("project.db");
}

void MainWindow::refreshTitle()
{
    const bool layout = !g_pUserMgr || g_pUserMgr->currentMode() == USER_PROJECT;
    bool modified = false;
    if (layout) {
        if (CTaskTab* tabs = sceneTabWidget()) {
            for (int i = 0; i < tabs->count() && !modified; ++i) {
                CArrangeView* view = tabs->viewAt(i);
                modified = view && view->arrangeScene() && !view->arrangeScene()->m_history.isClean();
            }
        }
    } else {
        modified = m_bMeetingChanged;
        if (m_pMemProject) {
            for (CArrangeView* view : qAsConst(m_pMemProject->m_pageList)) {
                if (modified)
                    break;
                modified = view && view->arrangeScene() && !view->arrangeScene()->m_history.isClean();
            }
        }
    }
    // The file first, as the desktop's other programs name theirs; the link's
    // state keeps the end of the title.
    setWindowTitle(titleFileName() + QStringLiteral("[*] - ") + m_strLinkTitle);
    setWindowModified(modified);
}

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
    const int members = g_pMemberMgr ? int(g_pMemberMgr->m_members.size()) : 0;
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

void MainWindow::switchMainPageSeats(int displayMode)
{
    CArrangeView* page = m_bTemplateAsked ? mainSeatPage() : nullptr;
    if (!page)
        return;
    CArrangeScene* scene = page->arrangeScene();
    // The step belongs to the page whose seats changed, whichever page is
    // shown.
    RecordOnScene onPage(scene);
    if (displayMode == SEAT_DISPLAY_SIGN)
        scene->displayAllSeatsSign();
    else if (displayMode == SEAT_DISPLAY_VOTE)
        scene->displayAllSeatsVote();
    else
        scene->displayAllSeatsMic();
}

void MainWindow::switchSeatsToSignMode()
{
    switchMainPageSeats(SEAT_DISPLAY_SIGN);
}

void MainWindow::switchSeatsToVoteMode()
{
    switchMainPageSeats(SEAT_DISPLAY_VOTE);
}

void MainWindow::switchSeatsToMicMode()
{
    switchMainPageSeats(SEAT_DISPLAY_MIC);
}

void MainWindow::sl_ClickedToolInstall()
{
    if (g_pUserMgr)
        g_pUserMgr->switchMode(USER_PROJECT);
    else
        enterMode(USER_PROJECT);
}

void MainWindow::sl_ClickedToolEdit()
{
    if (g_pUserMgr)
        g_pUserMgr->switchMode(USER_EDIT);
    else
        enterMode(USER_EDIT);
}

void MainWindow::sl_ClickedToolUse()
{
    if (g_pUserMgr)
        g_pUserMgr->switchMode(USER_CONSUMER);
    else
        enterMode(USER_CONSUMER);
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
        loadMeetingProject();
        if (CArrangeView* view = currentView())
            view->updatePropertyPanel();
        // Only now: a host report finds the meeting it belongs to.
        if (g_pHost)
            g_pHost->connectHost();
        finishStartup();
        if (done)
            done();
    };
    QWidget* page = currentView() ? currentView()->viewport() : static_cast<QWidget*>(this);
    new FirstPaintWatcher(page, [this] { finishOpening(); });
    QTimer::singleShot(1000, this, [this] { finishOpening(); });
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

void MainWindow::finishOpening()
{
    if (!m_pendingOpening)
        return;
    const std::function<void()> steps = std::move(m_pendingOpening);
    m_pendingOpening = nullptr;
    steps();
}

void MainWindow::loadMeetingProject()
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
    m_pMemProject->load();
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
    sl_clickToolSave();
    QApplication::closeAllWindows();
}

void MainWindow::sl_clickToolInstallOpen()
{
    openInstallPackage(Prompts::openFile(nullptr, tr("Open File"), QStringLiteral("./"), tr("KEL Project(*.Ikel)")));
}

void MainWindow::openInstallPackage(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    // A package that cannot be read whole leaves the layout's files as they
    // were (the package code reports why), and no later save writes into it.
    if (!g_pZipFileMgr->openPackage(file, g_strInstallDir))
        return;
    m_strInstallFile = file;
    m_pCentralWidget->closeSceneTab();
    loadInstallProject();
    showStatusMessage(tr("Package %1 opened.").arg(QDir::toNativeSeparators(file)));
    refreshTitle();
}

void MainWindow::sl_clickToolEditOpen()
{
    openMeetingPackage(Prompts::openFile(nullptr, tr("Open File"), QStringLiteral("./"), tr("KEL Project(*.kel)")));
}

void MainWindow::openMeetingPackage(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    if (!Prompts::askYesNo(this, tr("Warning"), tr("It will replace the old Meeting, Do you want to replace it?\n"), tr("OK"),
                  tr("Cancel")))
        return;
    // Results stored since the working meeting was last packed would go
    // with it: the operator keeps them first, or lets them go.
    if (!ResultsBeforeOpen::keep(this, file, m_strProjectFile,
                                 [this](const QString& package) { return saveMeetingInto(package); }))
        return;
    // The journal and any result still waiting to be stored belong to the
    // meeting being replaced; they must not reach the one opened.
    if (!RunRecordStore::instance().projectReplaced())
        return;
    m_pCentralWidget->closeMeetingTabs();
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
    const bool opened = g_pZipFileMgr->openPackage(file, g_strProjectDir);
    RunRecordStore::instance().packageOpened(opened);
    if (opened)
        m_strProjectFile = file;
    loadMeetingProject();
    if (opened)
        showStatusMessage(tr("Package %1 opened.").arg(QDir::toNativeSeparators(file)));
    refreshTitle();
}

void MainWindow::openPackageFile(const QString& path)
{
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!info.isFile()) {
        reportError(tr("Open File"), tr("The project %1 was not found.").arg(shown));
        return;
    }
    if (info.suffix().compare(QLatin1String("Ikel"), Qt::CaseInsensitive) == 0)
        openInstallPackage(info.absoluteFilePath());
    else if (info.suffix().compare(QLatin1String("kel"), Qt::CaseInsensitive) == 0)
        openMeetingPackage(info.absoluteFilePath());
    else
        reportError(tr("Open File"),
                    tr("%1 is not a project: meetings end in .kel and scene layouts in .Ikel.").arg(shown));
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
    Prompts::tell(this, tr("Data folders"), why.arg(shared, data, config), tr("OK"));
}

void MainWindow::sl_clickToolInstallSave()
{
    if (!saveInstallProject())
        return; // reported; the package keeps what it holds
    markPagesSaved(true);
    const bool packed = m_strInstallFile.isEmpty() || g_pZipFileMgr->save(g_strInstallDir, m_strInstallFile);
    tellSaved(g_strInstallDir + QStringLiteral("Install.db"), m_strInstallFile, packed);
}

void MainWindow::sl_clickToolEditSave()
{
    if (m_pMemProject && !m_pMemProject->save())
        return; // reported; the package keeps what it holds
    markPagesSaved(false);
    const bool packed = m_strProjectFile.isEmpty() || g_pZipFileMgr->save(g_strProjectDir, m_strProjectFile);
    if (packed && !m_strProjectFile.isEmpty())
        RunRecordStore::instance().projectPacked();
    tellSaved(g_strProjectDir + QStringLiteral("project.db"), m_strProjectFile, packed);
}

bool MainWindow::saveMeetingInto(const QString& package)
{
    if (m_pMemProject && !m_pMemProject->save())
        return false;
    markPagesSaved(false);
    const bool packed = g_pZipFileMgr->save(g_strProjectDir, package);
    if (packed)
        RunRecordStore::instance().projectPacked();
    tellSaved(g_strProjectDir + QStringLiteral("project.db"), package, packed);
    return packed;
}

// The working database is written either way; a package that could not be
// repacked was reported by the package code and is named as not written.
void MainWindow::tellSaved(const QString& database, const QString& package, bool packed)
{
    const QString db = QDir::toNativeSeparators(database);
    if (package.isEmpty())
        showStatusMessage(tr("Saved to %1.").arg(db));
    else if (packed)
        showStatusMessage(tr("Saved to %1 and packed into %2.").arg(db, QDir::toNativeSeparators(package)));
    else
        showStatusMessage(tr("Saved to %1; the package %2 was not written.").arg(db, QDir::toNativeSeparators(package)));
}

void MainWindow::sl_clickToolInstallASave()
{
    if (g_pUserMgr && g_pUserMgr->currentMode() == USER_CONSUMER)
        return;
    if (!saveInstallProject())
        return;
    markPagesSaved(true);
    tellSavedAs(g_pZipFileMgr->saveAs(g_strInstallDir));
}

void MainWindow::sl_clickToolEditASave()
{
    if (m_pMemProject && !m_pMemProject->save())
        return;
    markPagesSaved(false);
    const QString package = g_pZipFileMgr->saveAs(g_strProjectDir);
    if (!package.isEmpty())
        RunRecordStore::instance().projectPacked();
    tellSavedAs(package);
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

// The page tree, the seat-binding dialog, the tea list and the property
// panel re-apply their texts.
void MainWindow::retranslatePanels()
{
    if (m_pProjectTree)
        m_pProjectTree->retranslate();
    MemberActions::retranslate();
    if (m_pDlgDisposeTea)
        m_pDlgDisposeTea->retranslate();
    if (auto* panel = qobject_cast<CPropertyList_General*>(m_pPropertyPanel))
        panel->retranslate();
}

int MainWindow::cursorSeatNumber() const
{
    return g_nNextSeatId;
}

// ---------------------------------------------------------------------------
// Unit check progress

void MainWindow::sl_checkProcShow()
{
    m_bUnitCheckShown = true;
    m_pProgressBar->show();
    updateStatusBar();
    m_pProgressBar->setMaximum(qMax(0, g_nMaxSeatId.load()));
    m_pProgressBar->setValue(0);
}

void MainWindow::sl_checkProcNext()
{
    if (m_pProgressBar->value() < m_pProgressBar->maximum())
        m_pProgressBar->setValue(m_pProgressBar->value() + 1);
}

void MainWindow::sl_checkProcHide()
{
    m_bUnitCheckShown = false;
    m_pProgressBar->hide();
    updateStatusBar();
}

void MainWindow::setLinkNotice(const QString& text)
{
    m_pLinkLabel->setText(text);
    m_pLinkLabel->setVisible(!text.isEmpty());
    updateStatusBar();
}

QString MainWindow::linkNotice() const
{
    return m_pLinkLabel->text();
}

void MainWindow::showStatusMessage(const QString& text)
{
    statusBar()->showMessage(text, kStatusMessageMs);
    updateStatusBar();
}

void MainWindow::updateStatusBar()
{
    statusBar()->setVisible(m_bUnitCheckShown || !m_pLinkLabel->text().isEmpty()
                            || !statusBar()->currentMessage().isEmpty());
}

void MainWindow::sl_checkUnitType()
{
    m_walk = CThreadCheckUnit::restart(m_walk);
}

// ---------------------------------------------------------------------------
// Menus

void MainWindow::sl_HostSetting()
{
    HostDialogs::openNetSetting(this);
}

void MainWindow::sl_NormalSetting()
{
    HostDialogs::openHostSetting(this);
}

void MainWindow::sl_AdvanceSetting()
{
    HostDialogs::openHostDetSetting(this);
}

void MainWindow::sl_LoadChar()
{
    if (g_pHost)
        g_pHost->m_nVfdSendMode = 0;
}

void MainWindow::sl_LoadLed()
{
    if (g_pHost)
        g_pHost->m_nVfdSendMode = 1;
}

void MainWindow::sl_changeNameState()
{
    m_pActDisplayName->setData(MemberActions::toggleMemberNames());
    applyDisplayNameText();
}

void MainWindow::sl_applyTea()
{
    HostDialogs::showTeaList(teaList());
}

void MainWindow::sl_quickSetDesk()
{
    HostDialogs::sendAllMemberNames(this);
}

void MainWindow::sl_saveVFD()
{
    if (!g_pHost)
        return;
    const bool linkUp = g_pHost->isLinkUp();
    g_pHost->sendSaveSettings();
    showStatusMessage(linkUp ? tr("The host was asked to keep its settings.")
                             : tr("The host was not asked to keep its settings: it is not connected."));
}

void MainWindow::sl_DeskCardMoveLeft()
{
    if (g_pHost)
        g_pHost->sendDeskCardMove(3);
}

void MainWindow::sl_DeskCardMoveRight()
{
    if (g_pHost)
        g_pHost->sendDeskCardMove(4);
}

void MainWindow::sl_DeskCardMoveNo()
{
    if (g_pHost)
        g_pHost->sendDeskCardMove(5);
}

// The member workbook import (CDlgExcelIn, modal, parent this window).
void MainWindow::sl_ExcelInput()
{
    auto* dialog = new CDlgExcelIn(g_pMainWindow ? static_cast<QWidget*>(g_pMainWindow) : this);
    Prompts::runDialog(dialog);
}

// The member workbook export (CDlgExcelOut, modal, parent this window).
void MainWindow::sl_ExcelOutput()
{
    auto* dialog = new CDlgExcelOut(g_pMainWindow ? static_cast<QWidget*>(g_pMainWindow) : this);
    Prompts::runDialog(dialog);
}

// The About box (CDlgAbout, modal, deleted on close).
void MainWindow::sl_clickedMenuAbout()
{
    auto* dialog = new CDlgAbout(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    Prompts::runDialog(dialog);
}

void MainWindow::sl_clickedMenuChangeLanguage()
{
    auto* dialog = new CDlgLanguage(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    Prompts::runDialog(dialog);
}

void MainWindow::sl_openHelpFile()
{
    const QString name = g_nLanguage == 1 ? QStringLiteral("(En)KEL software user's manual.pdf")
                                          : QStringLiteral("(Ch)KEL software user's manual.pdf");
    const QString path = g_strSharedDir + name;
    if (!QFileInfo(path).isFile()) {
        reportError(tr("Help"), tr("The user's manual %1 was not found.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        reportError(tr("Help"), tr("No program could open the user's manual %1.").arg(QDir::toNativeSeparators(path)));
}

// ---------------------------------------------------------------------------
// Editing tools

namespace {

void selectTool(int index)
{
    if (g_pToolMgr)
        g_pToolMgr->setTool(index);
}

void selectItemTool(int kind)
{
    selectTool(TOOL_BACKGROUND);
    if (auto* tool = qobject_cast<CToolBackGround*>(g_pToolMgr ? g_pToolMgr->getTool(TOOL_BACKGROUND) : nullptr))
        tool->m_nKind = kind;
}

} // namespace

void MainWindow::sl_clickToolSelect() { selectTool(TOOL_SELECT); }
void MainWindow::sl_clickToolHand() { selectTool(TOOL_HAND); }
void MainWindow::sl_clickToolBackGround() { selectTool(TOOL_BACKGROUND); }
void MainWindow::sl_clickedToolPie() { selectItemTool(ITEMTOOL_PIE); }
void MainWindow::sl_clickedToolColumn() { selectItemTool(ITEMTOOL_COLUMN); }
void MainWindow::sl_clickedToolStaticTxt() { selectItemTool(ITEMTOOL_STATICTEXT); }
void MainWindow::sl_clickedToolDynamicTxt() { selectItemTool(ITEMTOOL_DYNAMICTEXT); }
void MainWindow::sl_clickToolEleScreen() { selectTool(TOOL_ELECTSCREEN); }
void MainWindow::sl_clickedToolSelectForCon() { selectTool(TOOL_CONSELECT); }
void MainWindow::sl_clickedToolSelectForEdit() { selectTool(TOOL_EDITSELECT); }
void MainWindow::sl_clickedToolSign() { selectTool(TOOL_SIGN); }
void MainWindow::sl_clickedToolVote() { selectTool(TOOL_VOTE); }
void MainWindow::sl_clickToolHost() { selectTool(TOOL_BTNHOST); }
void MainWindow::sl_clickToolCustomBtn() { selectTool(TOOL_CUSTOMIZEBTN); }
void MainWindow::sl_clickedToolElect() { selectTool(TOOL_ELECT); }
void MainWindow::sl_clickedToolRate() { selectTool(TOOL_RATE); }

void MainWindow::sl_clickedToolRubber()
{
    selectTool(TOOL_SCALERUBBER);
    m_pCentralWidget->setCursor(QCursor(QPixmap(QStringLiteral(":/images/arrow2.png")), 1, 1));
}

void MainWindow::sl_clickToolCusor()
{
    selectTool(TOOL_CUSOR);
    QPixmap pixmap(36, 36);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setPen(QColor(0, 0, 255));
        painter.setBrush(Qt::transparent);
        painter.drawRect(0, 0, 35, 35);
        painter.setBrush(QColor(0, 255, 0));
        painter.drawRect(2, 2, 7, 7);
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QPen(Qt::red, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawText(QRect(4, 4, 28, 28), Qt::AlignCenter, QString::number(cursorSeatNumber()));
    }
    m_pCentralWidget->setCursor(QCursor(pixmap, 5, 5));
}

void MainWindow::sl_loadTool(int nIndex)
{
    QAbstractButton* button = nullptr;
    switch (nIndex) {
    case TOOL_SELECT:
        button = m_pLayoutSelect;
        break;
    case TOOL_HAND:
        button = m_pLayoutHand;
        break;
    case TOOL_SEAT:
        button = m_pLayoutSeat;
        break;
    case TOOL_CONSELECT:
        button = m_pControlSelect;
        break;
    case TOOL_EDITSELECT:
        button = m_pEditSelect;
        break;
    case TOOL_CUSTOMIZEBTN:
        button = m_pLayoutCustom;
        break;
    default:
        return;
    }
    button->setChecked(true);
}

// ---------------------------------------------------------------------------
// Views

void MainWindow::setScaleText(double factor)
{
    if (!std::isfinite(factor))
        return;
    const double percent = std::trunc(factor * 100.0);
    const double limit = double(std::numeric_limits<int>::max());
    const int value = int(qBound(-limit, percent, limit));
    m_pScaleBox->lineEdit()->setText(QString::number(value) + QLatin1Char('%'));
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

// "Browse Attendance": the member photo dialog of the meeting pages.
void MainWindow::sl_browseAttendance()
{
    if (CTaskTab* pages = meetingTabWidget())
        pages->sl_addMemberDlg();
}

// ---------------------------------------------------------------------------
// Texts

void MainWindow::retranslateUi()
{
    // The link's real state in the new language; "connecting..." only while
    // the link has not come up.
    if (g_pHost && g_pHost->isLinkUp())
        m_strLinkTitle = g_pHost->linkTitle(true);
    else
        m_strLinkTitle = tr("Kel ") + kelVersionText() + tr(" connecting...");
    refreshTitle();
    applyTexts();
    retranslatePanels();
    retranslateLayoutTab();
    retranslatePages();
    retranslatePageItems();
}

// The one place that names the menus, actions, bars and docks: the window
// built in a language and the window switched into it read alike.
void MainWindow::applyTexts()
{
    m_pFileMenu->setTitle(tr("File[&F]"));
    m_pHostMenu->setTitle(tr("Host[&E]"));
    m_pToolMenu->setTitle(tr("Tool[&T]"));
    m_pModeMenu->setTitle(tr("Modal Switch[&U]"));
    m_pViewMenu->setTitle(tr("View[&G]"));
    m_pHelpMenu->setTitle(tr("Help[&H]"));

    m_pActLayoutMode->setText(tr("&Scene Layout"));
    m_pActEditMode->setText(tr("&Meeting edit"));
    m_pActControlMode->setText(tr("M&eeting control"));
    m_pActNetwork->setText(tr("Network(&C)"));
    m_pActParameters->setText(tr("Parameters(&L)"));
    m_pActAdvance->setText(tr("Advance(&A)"));
    m_pActCharDownload->setText(tr("Character Download(&F)"));
    m_pActMatrixDownload->setText(tr("Maxtrix Download(&E)"));
    applyDisplayNameText();
    m_pActApplyTea->setText(tr("Apply Tea"));
    m_pActAbout->setText(tr("&About"));
    m_pActAbout->setStatusTip(tr("Show the application's About box"));
    m_pActLanguage->setText(tr("&Language"));
    m_pActLanguage->setStatusTip(tr("change the application's language"));
    m_pActHelp->setText(tr("Help(U)"));
    m_pActHelp->setStatusTip(tr("Show the file with help"));
    m_pActNew->setText(tr("New(&N)"));
    m_pActOpen->setText(tr("Open(&O)"));
    m_pActSave->setText(tr("Save(&S)"));
    m_pActSaveAs->setText(tr("Save As(&A)"));
    m_pActExit->setText(tr("Exit(&X)"));
    m_pActSignPrint->setText(tr("Sign Print(&Q)"));
    m_pActVotePrint->setText(tr("Vote Print(&P)"));
    m_pActSettingCard->setText(tr("Setting Card"));
    m_pActSaveCard->setText(tr("Save Card"));
    m_pActMoveLeft->setText(tr("Left Movement"));
    m_pActMoveRight->setText(tr("Right Movement"));
    m_pActFlicker->setText(tr("Flicker Movement"));
    m_pActImportExcel->setText(tr("Import Excel"));
    m_pActExportExcel->setText(tr("Export Excel"));

    m_pFileToolBar->setWindowTitle(tr("Search Bar"));
    m_pViewToolBar->setWindowTitle(tr("Search Bar"));
    for (QToolBar* bar : {m_pLayoutToolBar, m_pEditToolBar, m_pControlToolBar})
        bar->setWindowTitle(tr("ToolBar"));
    m_pSceneDock->setWindowTitle(tr("Scene list"));
    m_pPropertyDock->setWindowTitle(tr("Properties"));

    m_pLayoutSelect->setToolTip(tr("Mouse Cursor"));
    m_pLayoutAssignId->setToolTip(tr("Assign ID"));
    m_pLayoutSeat->setToolTip(tr("Seat Set"));
    m_pLayoutKB->setToolTip(tr("Control Tool"));
    m_pLayoutCustom->setToolTip(tr("Decorate Tool"));
    m_pLayoutAlign->setToolTip(tr("Align Tool"));
    m_pLayoutSpacing->setToolTip(tr("Spacing Tool"));
    m_pLayoutArc->setToolTip(tr("Radian Tool"));
    m_pLayoutHand->setToolTip(tr("Screen Movement"));

    m_pEditSelect->setToolTip(tr("Mouse Cursor"));
    m_pEditEquipment->setToolTip(tr("LED Meeting"));
    m_pEditKB->setToolTip(tr("Control Tool"));
    m_pEditCustom->setToolTip(tr("Decorate Tool"));
    m_pEditSign->setToolTip(tr("Start Sign-in"));
    m_pEditVote->setToolTip(tr("Start Vote"));
    m_pEditAlign->setToolTip(tr("Align Tool"));
    m_pEditSpacing->setToolTip(tr("Spacing Tool"));
    m_pEditArc->setToolTip(tr("Radian Tool"));
    m_pEditHand->setToolTip(tr("Screen Movement"));

    m_pControlSelect->setToolTip(tr("Mouse Cursor"));
    m_pControlHand->setToolTip(tr("Screen Movement"));
    m_pControlRubber->setToolTip(tr("Screen Enlarge"));

    m_pBtnNew->setToolTip(tr("New File"));
    m_pBtnOpen->setToolTip(tr("Open Document"));
    m_pBtnSave->setToolTip(tr("Save File"));
    m_pBtnUndo->setToolTip(tr("Undo"));
    m_pBtnRedo->setToolTip(tr("Redo"));
    m_pBtnMember->setToolTip(tr("Browse Attendance"));
    m_pBtnOutput->setToolTip(tr("Open Shadow"));
    m_pBtnCloseOutput->setToolTip(tr("Close Shadow"));
    m_pBtnRefresh->setToolTip(tr("Refresh"));
    m_pBtnAllScene->setToolTip(tr("Full Screen"));
    m_pBtnEqualWidth->setToolTip(tr("Same Width"));
    m_pBtnEqualHeight->setToolTip(tr("Same Height"));
    m_pScaleBox->setToolTip(tr("Display Scale"));

    m_pViewBtnOutput->setToolTip(tr("Open Shadow"));
    m_pViewBtnCloseOutput->setToolTip(tr("Close Shadow"));
    m_pViewBtnRefresh->setToolTip(tr("Refresh"));
    m_pViewBtnAllScene->setToolTip(tr("Full Screen"));
    m_pViewBtnEqualWidth->setToolTip(tr("Same Width"));
    m_pViewBtnEqualHeight->setToolTip(tr("Same Height"));
    m_pViewScaleBox->setToolTip(tr("Display Scale"));

    m_pEditElect->setToolTip(tr("Start Elect"));
    m_pEditRate->setToolTip(tr("Start Rate"));
}

// The action names what it will do next, so a switch keeps that meaning.
void MainWindow::applyDisplayNameText()
{
    const QVariant shown = m_pActDisplayName->data();
    if (!shown.isValid())
        m_pActDisplayName->setText(tr("Display Name(&D)"));
    else
        m_pActDisplayName->setText(shown.toBool() ? tr("Hide Person Name") : tr("Display Person Name"));
}

// A page still called by the default name takes the new language's; a name
// the operator gave is his and stays.
bool MainWindow::hasDefaultPageName(const CArrangeScene* scene) const
{
    return scene->m_strName == QLatin1String("Template") || scene->m_strName == m_strTemplateName;
}

void MainWindow::retranslateLayoutTab()
{
    CTaskTab* tabs = sceneTabWidget();
    if (!tabs)
        return;
    CArrangeView* first = tabs->count() > 0 ? tabs->viewAt(0) : nullptr;
    CArrangeScene* scene = first ? first->arrangeScene() : nullptr;
    if (scene && !hasDefaultPageName(scene))
        return;
    tabs->setTabText(0, tr("Template"));
    if (scene)
        scene->m_strName = tr("Template");
}

void MainWindow::retranslatePages()
{
    if (!m_pMemProject) {
        m_strTemplateName = tr("Template");
        return;
    }
    CTaskTab* pages = meetingTabWidget();
    for (CArrangeView* view : qAsConst(m_pMemProject->m_pageList)) {
        CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
        if (!scene || scene->m_nPageKind != PAGE_MAIN)
            continue;
        if (hasDefaultPageName(scene)) {
            scene->m_strName = tr("Template");
            if (pages)
                pages->setTabText(pages->indexOf(view), tr("Template"));
        }
        if (!pages)
            continue;
        // Only the name changes with the language: whether the page shows
        // its seat ids is the operator's setting, stored with the page.
        view->updatePropertyPanel();
    }
    m_strTemplateName = tr("Template");
}

// A seat's member card is written in the language of the moment it was
// made, and run buttons and keypads draw their language's pictures when they
// paint: each page is brought to the new language and repainted (Qt repaints
// by itself only when a translation file was loaded).
void MainWindow::retranslatePageItems()
{
    QList<QGraphicsScene*> scenes;
    for (CTaskTab* tab : {sceneTabWidget(), meetingTabWidget()})
        for (int i = 0; tab && i < tab->count(); ++i)
            if (CArrangeView* view = tab->viewAt(i))
                scenes.append(view->scene());
    if (m_pMemProject)
        for (CArrangeView* view : qAsConst(m_pMemProject->m_pageList))
            if (view)
                scenes.append(view->scene());
    QSet<QGraphicsScene*> done;
    for (QGraphicsScene* scene : qAsConst(scenes)) {
        if (!scene || done.contains(scene))
            continue;
        done.insert(scene);
        for (QGraphicsItem* item : scene->items()) {
            // A seat without a card shows none until its member changes.
            auto* seat = dynamic_cast<CArrangeSeat*>(item);
            if (seat && !seat->toolTip().isEmpty())
                seat->updateToolTip();
        }
        scene->update();
    }
}
