#ifndef KEL_APP_MAINWINDOW_H
#define KEL_APP_MAINWINDOW_H

#include <QByteArray>
#include <QHash>
#include <QMainWindow>
#include <QString>

#include <functional>

class CArrangeScene;
class CArrangeView;
class CCentralWidget;
class CComboBox;
class CDlgDisposeTea;
class CMem_OneProject;
class CTaskTab;
class CThreadCheckUnit;
class CToolBtnAligning;
class CToolBtnArc;
class CToolBtnCustomBtn;
class CToolBtnEquipment;
class CToolBtnKB;
class CToolBtnSeat;
class CToolBtnSpacing;
class CToolButton;
class CToolRedoBtn;
class CToolUndoBtn;
class CTree_Project;
class InputHold;
struct DataPlaces;
class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QCloseEvent;
class QDialog;
class QComboBox;
class QContextMenuEvent;
class QDockWidget;
class QLabel;
class QMenu;
class QPalette;
class QProgressBar;
class QToolBar;

// The program's one top-level window: the central widget with the scene-layout
// and meeting page tabs, the "Scene list" and "Properties" docks, the menus and
// tool bars of the three work modes, and the unit-check progress in the status
// bar. It owns the meeting project and the paths of the two open packages, and
// saves both projects when it closes.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    CCentralWidget* centralArea() const { return m_pCentralWidget; }
    CTaskTab* sceneTabWidget() const;
    CTaskTab* meetingTabWidget() const;
    CMem_OneProject* meetingProject() const { return m_pMemProject; }
    // The scene list; made, with the property panel, when first needed.
    CTree_Project* projectTree();

    // For the program's start: the two docks' contents (the scene list and
    // the property panel, both hidden in scene layout, where the program
    // starts) are made with the steps that follow the first paint, or when
    // a dock is shown or the scene list asked for before that. Off unless
    // set, so a window made otherwise has them at once. Set before the
    // window is made.
    static void setDockContentsLater(bool later);

    // Shows the face of a work mode (0 meeting control, 1 scene layout,
    // 2 meeting edit): tool bars, tabs, docks and menus; other values do
    // nothing. The first meeting mode after scene layout asks whether to load
    // the layout into the meeting.
    void enterMode(int mode);
    // Copies the current scene-layout page into the meeting's main seat page,
    // then empties the members and the unit texts: one undo step of that page.
    void loadLayoutIntoMeeting();
    // The first page of the meeting whose kind is the main seat page.
    CArrangeView* mainSeatPage() const;

    // Every seat of the meeting's main seat page shows sign-in, vote or
    // microphone state, as one undo step of that page; nothing until a
    // meeting mode was entered since scene layout.
    void switchSeatsToSignMode();
    void switchSeatsToVoteMode();
    void switchSeatsToMicMode();

    // The scene layout's pages as the install database holds them, with
    // their items, in no window yet. Reading them needs no window: the
    // program reads them before building its window, while the fonts the
    // window's text needs are still being looked up on another thread.
    static QList<CArrangeView*> readInstallPages();
    // Takes pages read by readInstallPages() as the scene-layout tabs; a
    // blank template page when there are none.
    void showInstallPages(const QList<CArrangeView*>& pages);
    // Both of the above.
    void loadInstallProject();
    void loadMeetingProject();
    // The start-up steps that follow the scene layout (the meeting project,
    // the property panel, the host link, the converter's settings), then
    // `done`: they run right after the window has painted its first page,
    // which is a scene-layout page; the meeting's pages are not shown there.
    // A window that does not paint within a second (hidden, minimised) gets
    // them then. The meeting is read in parts, one a turn of the event loop,
    // so the window answers meanwhile; what the operator does with mouse and
    // keys until the steps are done reaches nothing. Anything that needs the
    // meeting earlier calls finishOpening(), which runs what is left at once.
    void openMeetingAfterFirstPaint(std::function<void()> done);
    // The window's part of the program's start: shown (maximised at first,
    // afterwards as the operator left it), the scene layout's pages (from
    // readInstallPages()) shown, and the meeting read after the first paint,
    // then `afterMeeting`.
    void openAtStart(const QList<CArrangeView*>& installPages, std::function<void()> afterMeeting);
    void finishOpening();
    // Also while a package is being opened or written: the window answers
    // then, but another opening must wait.
    bool openingPending() const;
    // Opens a project package as the open buttons do: an ".Ikel" as the scene
    // layout, a ".kel" as the meeting project (asking first, as they do).
    // Anything else, or a missing file, is reported. A project opened is
    // shown in the mode that works on it, unless meeting control is shown.
    void openPackageFile(const QString& path);
    // Each true when the package was opened.
    bool openInstallPackage(const QString& file);
    bool openMeetingPackage(const QString& file);

    // Tells the operator, on the first start that keeps the work in the
    // user's own folders, where it is kept; and on every start when not even
    // those can be written, that nothing will be kept.
    void tellDataPlaces(const DataPlaces& places);
    // Writes the first scene-layout page into "Install.db"; false (reported,
    // the file unchanged) when it could not.
    bool saveInstallProject();

    // Shows a zoom factor in the file tool bar's scale box, truncated to a
    // whole percentage (0.999 shows "99%").
    void setScaleText(double factor);
    // The text the zoom boxes show for a factor ("99%" for 0.999), and for
    // the page shown.
    static QString scaleText(double factor);
    QString shownScaleText() const;

    // Re-applies every text after a language change.
    void retranslateUi();
    void retranslateLayoutTab();
    void retranslatePages();
    // Every menu, action, bar and dock text, at construction and at each
    // language change.
    void applyTexts();

    // What later parts of the program fill in. Each is the one place its
    // dialog or service is reached from the main window.
    void runNewProjectDialog();       // New in scene layout: the new-project dialog
    void runAddPageDialog();          // New in meeting edit: the page-template dialog
    // Forgets the ".Ikel" package: the working layout no longer comes from it.
    void forgetInstallPackage();
    void showSceneOnMirror(CArrangeView* view); // "Open Shadow": the second-screen mirror
    void createMirrorWindow();        // the mirror window on the second screen, at start
    void createSeatBindingDialog();   // the seat-binding dialog of each loaded meeting
    void refreshSeatBindingSeats();   // its seat list, after a new scene layout
    void stopUnitCheck();             // ends a running unit check before the window goes
    CThreadCheckUnit* unitCheck() const { return m_walk; } // the running unit check, if any
    // The tea-request list, made when the first request arrives or the
    // operator first asks for it; it then keeps every request until served.
    CDlgDisposeTea* teaList();
    CDlgDisposeTea* teaListIfMade() const { return m_pDlgDisposeTea; }
    void retranslatePanels();         // the page tree, seat binding and property panel texts
    int cursorSeatNumber() const;     // the number the seat-numbering tool gives next

    // The status bar: which host the link is on when it is not the usual
    // one (kept until it changes), and what an action's far end answered
    // (shown for a while). The bar shows while either has something to say
    // or a unit check runs.
    void setLinkNotice(const QString& text);
    QString linkNotice() const;
    void showStatusMessage(const QString& text);
    static constexpr int kStatusMessageMs = 60000;

    // The title: the current work mode's project file with Qt's unsaved
    // mark (shown while a page's history is away from its saved step or the
    // members changed since the meeting was last saved or loaded), then the
    // link's state as the host link last told it.
    void setLinkTitle(const QString& title);
    void refreshTitle();
    void markMeetingChanged();
    // The file the title names: the package the mode's working folder was
    // last opened from or saved as (kept across starts), else "Untitled".
    QString titleFileName() const;
    // Records the package the layout's or the meeting's working folder now
    // comes from (empty: none), for the title and the recent projects, as
    // holding what the working folder holds.
    void keepProjectFile(bool layout, const QString& package);
    // The package the title names lacks what the working layout (meeting)
    // holds: its database was written since they were in step (a Save that
    // packed into no package, a run's results), or it has changes that
    // Save would not pack into that package. The title then says so.
    bool packageBehind(bool layout) const;
    // The working folder holds what the named package holds again (its
    // database rewritten with nothing new).
    void recordInStep(bool layout);
    // Pages or members changed since the layout (meeting) was last saved
    // or loaded.
    bool projectModified(bool layout) const;
    // The working database's size and time, as recorded for the package.
    static QString workingDatabaseState(bool layout);
    // Shows the zoom the current page is drawn at in the zoom boxes.
    void refreshScaleBox();
    // The percentages the zoom boxes take typed in: from a tenth of the
    // page's size to the largest zoom the fit commands reach.
    static constexpr int kMinTypedZoom = 10;
    static constexpr int kMaxTypedZoom = 3200;
    // One undo (or redo) step of the page shown, as the tool bar's buttons
    // take it; nothing in meeting control.
    void stepCurrentPage(bool undo);

    // The "Run" menu of meeting control: one entry per run button of the
    // current page, in reading order (top to bottom, then left to right),
    // keyed Ctrl+1 to Ctrl+9. An entry does what a click on its button does.
    static constexpr int kRunKeys = 9;
    QMenu* m_pRunMenu = nullptr;
    QList<QAction*> m_runActions;
    QAction* m_pRunNone = nullptr;
    void refreshRunMenu();
    void triggerRun(int index);

    // Where the window keeps its geometry and each work mode's docks
    // between starts (an ini file in the settings folder).
    static QString windowStateFile();
    // The geometry of the last start was restored.
    bool keptGeometry() const { return m_bKeptGeometry; }
    // Writes the geometry and the current mode's dock and tool-bar state.
    void saveWindowState();

public Q_SLOTS:
    // Unit-check progress in the status bar.
    void sl_checkProcShow();
    void sl_checkProcNext();
    void sl_checkProcHide();
    void sl_checkUnitType();

    // Work modes.
    void sl_ClickedToolInstall();
    void sl_ClickedToolEdit();
    void sl_ClickedToolUse();

    // Host menu and tool menu.
    void sl_HostSetting();
    void sl_NormalSetting();
    void sl_AdvanceSetting();
    void sl_LoadChar();
    void sl_LoadLed();
    void sl_changeNameState();
    void sl_applyTea();
    void sl_quickSetDesk();
    void sl_saveVFD();
    void sl_DeskCardMoveLeft();
    void sl_DeskCardMoveRight();
    void sl_DeskCardMoveNo();
    void sl_ExcelInput();
    void sl_ExcelOutput();

    // Help menu.
    void sl_clickedMenuAbout();
    void sl_clickedMenuChangeLanguage();
    void sl_openHelpFile();

    // Projects.
    void sl_clickToolNew();
    void sl_clickToolOpen();
    void sl_clickToolSave();
    void sl_clickToolASave();
    void sl_ClickToolQuit();
    void sl_clickToolInstallOpen();
    void sl_clickToolEditOpen();
    void sl_clickToolInstallSave();
    void sl_clickToolEditSave();
    void sl_clickToolInstallASave();
    void sl_clickToolEditASave();
    void sl_AddTab();

    // Editing tools.
    void sl_clickToolSelect();
    void sl_clickToolHand();
    void sl_clickToolBackGround();
    void sl_clickedToolPie();
    void sl_clickedToolColumn();
    void sl_clickedToolStaticTxt();
    void sl_clickedToolDynamicTxt();
    void sl_clickToolEleScreen();
    void sl_clickedToolSelectForCon();
    void sl_clickedToolSelectForEdit();
    void sl_clickedToolSign();
    void sl_clickedToolVote();
    void sl_clickToolHost();
    void sl_clickedToolRubber();
    void sl_clickToolCusor();
    void sl_clickToolCustomBtn();
    void sl_clickedToolElect();
    void sl_clickedToolRate();
    void sl_loadTool(int nIndex);

    // Views and the mirror.
    void sl_clickedComboBox(int nIndex);
    void sl_AddSceneTab();
    void sl_hideProjector();
    void sl_clickToolUndo();
    void sl_clickToolRedo();
    void sl_find();

private Q_SLOTS:
    void sl_browseAttendance();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createLayoutToolButtons();
    void createEditToolButtons();
    void createControlToolButtons();
    void createFileToolBar();
    void createViewToolBar();
    void createLayoutToolBar();
    void createEditToolBar();
    void createControlToolBar();
    void createCentralWidget();
    void createDocks();
    void createDockContents();
    void createConnections();
    void createRunMenu();
    void applyStyleSheet();
    // A dark desktop: its window colour darker than its text.
    static bool isDarkPalette(const QPalette& palette);
    void setUpScaleBox(QComboBox* box);
    // Zooms the page to the percentage typed into the box.
    void applyTypedScale(QComboBox* box);
    void switchMainPageSeats(int displayMode);
    // The template question: what "Yes" would replace.
    QString templateQuestion() const;
    QToolBar* newModeToolBar();

public:
    CCentralWidget* m_pCentralWidget;

    // Actions, in creation order.
    QAction* m_pActLayoutMode;
    QAction* m_pActEditMode;
    QAction* m_pActControlMode;
    QAction* m_pActNetwork;
    QAction* m_pActParameters;
    QAction* m_pActAdvance;
    QAction* m_pActCharDownload;
    QAction* m_pActMatrixDownload;
    QAction* m_pActDisplayName;
    QAction* m_pActApplyTea;
    QAction* m_pActAbout;
    QAction* m_pActLanguage;
    QAction* m_pActHelp;
    QAction* m_pActNew;
    QAction* m_pActOpen;
    QAction* m_pActSave;
    QAction* m_pActSaveAs;
    QAction* m_pActExit;
    QAction* m_pActSignPrint;
    QAction* m_pActVotePrint;
    QAction* m_pActSettingCard;
    QAction* m_pActSaveCard;
    QAction* m_pActMoveLeft;
    QAction* m_pActMoveRight;
    QAction* m_pActFlicker;
    QAction* m_pActImportExcel;
    QAction* m_pActExportExcel;
    // The page's undo and redo keys (in no menu).
    QAction* m_pActUndo;
    QAction* m_pActRedo;
    QActionGroup* m_pModeGroup;
    QActionGroup* m_pDownloadGroup;

    QMenu* m_pFileMenu;
    QMenu* m_pHostMenu;
    QMenu* m_pToolMenu;
    QMenu* m_pModeMenu;
    QMenu* m_pViewMenu;
    QMenu* m_pHelpMenu;

    QToolBar* m_pFileToolBar;
    QToolBar* m_pViewToolBar;
    QToolBar* m_pLayoutToolBar;
    QToolBar* m_pEditToolBar;
    QToolBar* m_pControlToolBar;

    // File tool bar.
    CToolButton* m_pBtnNew;
    CToolButton* m_pBtnOpen;
    CToolButton* m_pBtnSave;
    CToolUndoBtn* m_pBtnUndo;
    CToolRedoBtn* m_pBtnRedo;
    CToolButton* m_pBtnMember;
    CToolButton* m_pBtnOutput;
    CToolButton* m_pBtnCloseOutput;
    CToolButton* m_pBtnRefresh;
    CToolButton* m_pBtnAllScene;
    CToolButton* m_pBtnEqualWidth;
    CToolButton* m_pBtnEqualHeight;
    QComboBox* m_pScaleBox;

    // View tool bar (meeting control).
    CToolButton* m_pViewBtnOutput;
    CToolButton* m_pViewBtnCloseOutput;
    CToolButton* m_pViewBtnRefresh;
    CToolButton* m_pViewBtnAllScene;
    CToolButton* m_pViewBtnEqualWidth;
    CToolButton* m_pViewBtnEqualHeight;
    CComboBox* m_pViewScaleBox;

    // Scene-layout tool bar.
    CToolButton* m_pLayoutSelect;
    CToolButton* m_pLayoutAssignId;
    CToolBtnSeat* m_pLayoutSeat;
    CToolBtnKB* m_pLayoutKB;
    CToolBtnCustomBtn* m_pLayoutCustom;
    CToolBtnAligning* m_pLayoutAlign;
    CToolBtnSpacing* m_pLayoutSpacing;
    CToolBtnArc* m_pLayoutArc;
    CToolButton* m_pLayoutHand;

    // Meeting-edit tool bar.
    CToolButton* m_pEditSelect;
    CToolBtnEquipment* m_pEditEquipment;
    CToolBtnKB* m_pEditKB;
    CToolBtnCustomBtn* m_pEditCustom;
    CToolButton* m_pEditSign;
    CToolButton* m_pEditVote;
    CToolButton* m_pEditElect;
    CToolButton* m_pEditRate;
    CToolBtnAligning* m_pEditAlign;
    CToolBtnSpacing* m_pEditSpacing;
    CToolBtnArc* m_pEditArc;
    CToolButton* m_pEditHand;

    // Meeting-control tool bar.
    CToolButton* m_pControlSelect;
    CToolButton* m_pControlHand;
    CToolButton* m_pControlRubber;

    QButtonGroup* m_pLayoutGroup;
    QButtonGroup* m_pEditGroup;
    QButtonGroup* m_pControlGroup;

    QProgressBar* m_pProgressBar;
    // What the unit check's progress says: what it does, how far it is and
    // about how long it has to go.
    static QString unitCheckText(int done, int total);
    void showUnitCheckProgress();
    QLabel* m_pLinkLabel = nullptr;
    bool m_bUnitCheckShown = false;
    void updateStatusBar();
    CTree_Project* m_pProjectTree;
    QDockWidget* m_pSceneDock;
    QWidget* m_pPropertyPanel;
    QDockWidget* m_pPropertyDock;
    CMem_OneProject* m_pMemProject;
    CDlgDisposeTea* m_pDlgDisposeTea;
    CThreadCheckUnit* m_walk = nullptr;

    // The "load new template?" question was asked since scene layout was
    // last entered.
    bool m_bTemplateAsked;
    // The style sheet in use is the dark desktop's.
    bool m_bDarkSheet = false;
    // The default page name as last shown, so a language change knows which
    // pages still carry it.
    QString m_strTemplateName;
    bool hasDefaultPageName(const CArrangeScene* scene) const;
    void applyDisplayNameText();
    void retranslatePageItems();
    // Paths of the open packages (".Ikel" and ".kel"); empty until one was
    // opened successfully. A save repacks only into a known path.
    QString m_strInstallFile;
    QString m_strProjectFile;
    // The packages the title names (see keepProjectFile), and the working
    // database's state when each was last in step with it.
    QString m_strLayoutShownFile;
    QString m_strMeetingShownFile;
    QString m_strLayoutInStep;
    QString m_strMeetingInStep;
    // File > "Recent Projects", filled each time it opens.
    QMenu* m_pRecentMenu = nullptr;
    void createRecentMenu();
    void fillRecentMenu();

private:
    // The start-up steps after the meeting's load, and where that load is.
    std::function<void()> m_pendingOpening;
    enum class MeetingLoad { None, Waiting, Reading };
    MeetingLoad m_eMeetingLoad = MeetingLoad::None;
    bool m_bOpeningTurnQueued = false;
    bool m_bReadingMeetingPart = false;
    InputHold* m_pInputHold = nullptr;
    void beginOpening();
    void openingTurn();
    bool readMeetingPart();
    // The parts left, at once, and what follows the load.
    void readRestOfMeeting();
    void queueOpeningTurn();
    void beginMeetingLoad();
    void endMeetingLoad();
    void endOpening();
    // On closing: a load begun is ended whole, for the close saves what it
    // read; the steps after it are dropped.
    void dropOpeningForClose();
    static bool s_bDockContentsLater;
    void rememberModeState();
    void restoreModeState(int mode);
    void markPagesSaved(bool layout);
    void tellSaved(bool layout, const QString& package, bool packed);
    void tellSavedAs(const QString& package);
    // What Save As proposes: the package the title names, or an untitled one.
    QString proposedPackageName(bool layout) const;
    // Saves the meeting and packs it into that package (not remembered as
    // the meeting's own); true when the package was written.
    bool saveMeetingInto(const QString& package);
    // Runs with unique object names on the tool bars: the style sheet
    // selects them by their shared names, the kept state tells them apart
    // by theirs.
    template <class F> void withUniqueBarNames(F f);

    // The close handler's saves run (their package work lets the window's
    // events run), and a close came while package work ran and waits for
    // its end.
    bool m_bClosing = false;
    bool m_bCloseWaits = false;
    // Whether a save may start now: not while package work runs beside the
    // window, whose events a shortcut or a tool button may reach meanwhile.
    static bool saveMayStart();

    QString m_strLinkTitle;
    bool m_bMeetingChanged = false;
    int m_nShownMode = -1;
    bool m_bKeptGeometry = false;
    QHash<int, QByteArray> m_modeStates;
};

#endif
