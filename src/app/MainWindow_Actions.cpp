// The main window's actions, menus, tool bars and tool buttons, and the
// connections of their signals.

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
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QLabel>
#include <QSet>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <cmath>

namespace {

// Builds the main window's commands and everything they are reached through: actions, menus, two
// top tool bars, a left tool bar for each of the three modes, and the signal connections between
// them. The actions come first, because the menus and connections use their pointers, and each
// mode's buttons must exist before its bar is filled. createConnections belongs at the end, since
// it reaches into both top bars, the mode buttons, the tab widgets and the central widget. Both
// top bars carry a scale box, which share one setup and one way of taking a typed zoom.
const int kButtonSize = 30;

// A tool-bar button drawn from the skin pictures of an icon name.
CToolButton* skinButton(const char* icon)
{
    // The button is made without a parent; the tool bar becomes its owner when addToBar puts it
    // there.
    return new CToolButton(QString::fromLatin1(icon), kButtonSize, kButtonSize);
}

// The window's tool bars stay where the window puts them.
QToolBar* fixedToolBar(const QString& objectName)
{
    // The bar has no parent yet. The caller's addToolBar places it in the window, which then owns
    // it.
    auto* bar = new QToolBar(nullptr);
    // Names are shared between bars: the file and view bars are both "ToolFind", and the mode bars
    // are all "BorderTool". A style sheet rule by name therefore reaches every bar of that name;
    // use the member pointers to reach a single one.
    bar->setObjectName(objectName);
    bar->setMovable(false);
    bar->setFloatable(false);
    return bar;
}

// A widget with a sheet of its own (the scale box and its arrow picture)
// reads the sheet's pictures again each time it is restyled, and moving it
// into its tool bar restyles it: it takes its own sheet only once it is
// there. Setting a sheet costs a restyle even when it stays empty, so a
// widget without one (the skinned buttons) is only added.
void addToBar(QToolBar* bar, QWidget* widget)
{
    // The sheet is copied before it is cleared below, as it is needed again after the move.
    const QString sheet = widget->styleSheet();
    if (sheet.isEmpty()) {
        bar->addWidget(widget);
        return;
    }
    // Cleared first, so that the restyle caused by addWidget has no pictures to read. The three
    // steps must stay in this order: clear, move, set again.
    widget->setStyleSheet(QString());
    bar->addWidget(widget);
    widget->setStyleSheet(sheet);
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

void MainWindow::createActions()
{
    // Their texts come from applyTexts, as at every language switch.
    auto make = [this](const char* shortcut = nullptr) {
        // The window is the parent and so deletes the action. Without an argument the action
        // simply has no key.
        auto* action = new QAction(this);
        if (shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        return action;
    };
    m_pActLayoutMode = make("Ctrl+F5");
    m_pActEditMode = make("Alt+F5");
    m_pActControlMode = make("Shift+F5");
    // An action group is exclusive by default, so checking one mode unchecks the other two and no
    // code has to clear them.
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
    // Exclusive in the same way: of the two download kinds only one can be checked.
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
    // setShortcuts replaces the whole list, so the F12 given to make must be repeated here. The
    // first key of the list is the one a menu shows.
    m_pActSaveAs->setShortcuts({QKeySequence(QStringLiteral("F12")), QKeySequence(QStringLiteral("Ctrl+Shift+S"))});
    m_pActExit = make("ctrl+Q");
    // The program's own keys stay first; the desktop's standard keys for the
    // same commands work as well.
    for (auto [action, standard] : {std::pair{m_pActSave, QKeySequence::Save},
                                    std::pair{m_pActSaveAs, QKeySequence::SaveAs},
                                    std::pair{m_pActExit, QKeySequence::Quit}}) {
        // Starts from the action's own keys and appends only those the platform adds. For Save the
        // list begins with Ctrl+S; where the platform's Save key is Ctrl+S too, the contains test
        // finds it and the list stays as it was. A platform with no binding for the command gives
        // an empty list, and the action keeps its own keys.
        QList<QKeySequence> keys = action->shortcuts();
        for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
            if (!keys.contains(key))
                keys.append(key);
        }
        action->setShortcuts(keys);
        // Meeting control shows no "File" menu; the keys must work there
        // too, whichever of the program's windows has the focus.
        action->setShortcutContext(Qt::ApplicationShortcut);
        // A shortcut works only while its action belongs to a widget. Adding the action to the
        // window itself keeps the key alive when the menu that also holds it is not shown.
        addAction(action);
    }
    // The page's undo and redo keys, wherever the focus is in the window:
    // after a dialog closes it is back on the button that opened it, not on
    // the page. A text field that has the focus keeps the keys for its own
    // text.
    m_pActUndo = new QAction(this);
    // Undo has only the keys the platform names for it, unlike redo below, which brings two of its
    // own.
    m_pActUndo->setShortcuts(QKeySequence::keyBindings(QKeySequence::Undo));
    m_pActRedo = new QAction(this);
    // Both common redo keys are there whatever the platform says, and its other bindings follow
    // them. Where the platform lists Ctrl+Y, for example, the loop skips it as already present.
    QList<QKeySequence> redoKeys{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!redoKeys.contains(key))
            redoKeys.append(key);
    }
    m_pActRedo->setShortcuts(redoKeys);
    for (QAction* action : {m_pActUndo, m_pActRedo}) {
        // These keys act only while this window is the active one, in contrast to save, save as
        // and exit above, which answer in the whole application. createMenus puts neither action
        // in a menu, so the addAction below is what attaches their keys.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    m_pActSignPrint = make("Shift+Q");
    m_pActVotePrint = make("ctrl+P");
    m_pActSettingCard = make();
    m_pActSaveCard = make();
    m_pActMoveLeft = make();
    m_pActMoveRight = make();
    m_pActFlicker = make("shift+S");
    m_pActImportExcel = make();
    m_pActExportExcel = make();

    // Any send mode other than 0 counts as matrix; mode 0, or no host object yet, gives the
    // character download. setChecked emits toggled but not triggered, so the download slots that
    // createConnections ties to triggered do not run because of this preselection.
    const bool matrix = g_pHost && g_pHost->m_nVfdSendMode != 0;
    (matrix ? m_pActMatrixDownload : m_pActCharDownload)->setChecked(true);
}

// Fills the menu bar from the actions of createActions, which must have run before. The menus
// stand in the bar in the order of the addMenu calls. Their titles are empty at this point, like
// the texts of the actions, so a new menu needs its title set where the other texts are set.
void MainWindow::createMenus()
{
    m_pFileMenu = menuBar()->addMenu(QString());
    m_pFileMenu->addAction(m_pActNew);
    m_pFileMenu->addAction(m_pActOpen);
    // Has to come before the next line, which hangs m_pRecentMenu into the file menu between Open
    // and the first separator.
    createRecentMenu();
    m_pFileMenu->addMenu(m_pRecentMenu);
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
    // These two belong to the exclusive download group, so they behave as a choice of one and not
    // as two separate switches.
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

    // Created at this point to hold its place between the mode and help menus; this method adds no
    // action to it.
    m_pViewMenu = menuBar()->addMenu(QString());

    m_pHelpMenu = menuBar()->addMenu(QString());
    m_pHelpMenu->addAction(m_pActAbout);
    m_pHelpMenu->addAction(m_pActLanguage);
    m_pHelpMenu->addAction(m_pActHelp);
}

// Shared by the plain combo box of the file bar and the CComboBox of the view bar. The order of
// the steps matters: the line edit is replaced first, and the completer and the box's own
// connections are then removed from the new one.
void MainWindow::setUpScaleBox(QComboBox* box)
{
    // The operator types a percentage and presses Return, or picks an
    // entry; the field always shows the zoom the page is drawn at.
    box->setEditable(true);
    // A typed percentage such as 75 is never added to the list, which keeps its four fixed
    // entries.
    box->setInsertPolicy(QComboBox::NoInsert);
    // No parent is needed, because setLineEdit makes the box the owner and drops the default field
    // that setEditable created.
    auto* edit = new QLineEdit(nullptr);
    // Accepts up to four digits with an optional percent sign and spaces around either, so "75",
    // "75%" and " 75 % " can be typed but a fifth digit cannot. It checks the form only: an empty
    // field and "9999" both pass, and applyTypedScale has to test the range.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*\\d{0,4}\\s*%?\\s*")), edit));
    box->setLineEdit(edit);
    // An editable box completes inline by default: typing 1 would be filled up to an entry such as
    // 100%, and Return would then take a zoom the operator did not type.
    box->setCompleter(nullptr);
    // What was typed is taken on Return alone, by applyTypedScale: the box
    // would take a text that names one of its entries as that entry again
    // whenever the field loses the focus, and re-centre the page.
    QObject::disconnect(edit, &QLineEdit::returnPressed, box, nullptr);
    // Both disconnects name the box as receiver, so they remove what setLineEdit connected and
    // must come after it. The connections to the window made below are not touched.
    QObject::disconnect(edit, &QLineEdit::editingFinished, box, nullptr);
    box->setMinimumContentsLength(10);
    box->addItems({tr("50%"), tr("100%"), tr("150%"), tr("200%")});
    // Adding the first item shows it in the line edit; a new page is at 100%.
    edit->setText(QStringLiteral("100%"));
    // The box is captured because two boxes share this handler and the typed text has to be read
    // from the right one. On Return, Qt emits returnPressed before editingFinished, so the typed
    // text is read here before the refresh below overwrites it.
    connect(edit, &QLineEdit::returnPressed, this, [this, box] { applyTypedScale(box); });
    // Left without Return: the field shows the page's zoom again.
    connect(edit, &QLineEdit::editingFinished, this, [this] { refreshScaleBox(); });
}

// Turns the typed text into a whole percentage and zooms the page, or refuses it with a status
// message. For "75 %" the sign is removed, the rest is trimmed to "75", and 75 is passed on if it
// lies between kMinTypedZoom and kMaxTypedZoom, both included.
void MainWindow::applyTypedScale(QComboBox* box)
{
    // A copy, so removing the percent sign below does not alter the field.
    QString text = box->lineEdit()->text();
    // Return on the zoom shown changes nothing: nothing was typed.
    if (text.trimmed() == shownScaleText())
        return;
    // The sign goes before the trimming, so that a space between number and sign ends up at the
    // end and is trimmed as well.
    text.remove(QLatin1Char('%'));
    bool ok = false;
    // An empty field, or one with only a percent sign, leaves ok false and is refused like a
    // number out of range.
    const int percent = text.trimmed().toInt(&ok);
    if (!ok || percent < kMinTypedZoom || percent > kMaxTypedZoom) {
        showStatusMessage(tr("Type a zoom from %1% to %2%; the page stays as it is.")
                              .arg(kMinTypedZoom)
                              .arg(kMaxTypedZoom));
    } else {
        // The zoom is handed over as a percentage, 75 and not 0.75.
        m_pCentralWidget->sl_PercentZoom(percent);
    }
    // Needed on both paths: after a refusal it replaces the rejected text with the page's real
    // zoom, and after a zoom it replaces what was typed, "75" for instance, with the usual form.
    refreshScaleBox();
}

// Makes the file bar's widgets first and adds them afterwards; the order of the addToBar calls is
// the order on screen. The buttons are still unconnected when this returns.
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

    // The window is only a first parent; addToBar moves the box into the bar.
    m_pScaleBox = new QComboBox(this);
    m_pScaleBox->setFixedSize(94, 25);
    // Set before the box goes into the bar, because addToBar reads the sheet from the widget in
    // order to take it off and put it back.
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

// The second top bar repeats the output, refresh and zoom commands of the file bar, without those
// for files, undo, redo and members. It needs buttons of its own, since a widget can sit in only
// one bar; createConnections ties each pair to the same slot.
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
    // Both top bars lie in the same area of the window; this one starts hidden and leaves the
    // place to the file bar.
    m_pViewToolBar->hide();
}

// Makes the buttons only; createLayoutToolBar places them and must run afterwards. Six of the nine
// form an exclusive group, so picking one releases the one before. The align, spacing and arc
// buttons stay outside it, so a click on them does not release the chosen tool through the group.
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

    // The group only tracks its buttons and does not own them: the window deletes the group, the
    // tool bar its buttons.
    m_pLayoutGroup = new QButtonGroup(nullptr);
    m_pLayoutGroup->setParent(this);
    // The list type is written out because the buttons are of different classes, and a plain
    // braced list of them would have no common type to deduce.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{m_pLayoutSelect, m_pLayoutHand, m_pLayoutSeat,
                                                                      m_pLayoutKB, m_pLayoutCustom, m_pLayoutAssignId})
        m_pLayoutGroup->addButton(b);
}

// The counterpart for meeting edit, with nine of its twelve buttons in the exclusive group. Align,
// spacing and arc are again left out, as they are not tools that stay selected through the group.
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
    // No ids are passed, so Qt numbers the buttons itself with negative ids in this order, which
    // is not the order on the bar. Compare button pointers, not ids, to find out which one is
    // checked.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{m_pEditSelect, m_pEditEquipment, m_pEditKB,
                                                                      m_pEditHand, m_pEditCustom, m_pEditSign,
                                                                      m_pEditVote, m_pEditElect, m_pEditRate})
        m_pEditGroup->addButton(b);
}

// In meeting control all the buttons are in the exclusive group; there are no layout commands
// here.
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

// Gives each mode a bar of its own in the left area. The window owns the bar, and the caller keeps
// the pointer. Nothing is hidden here, so showing only the current mode's bar is left to other
// code.
QToolBar* MainWindow::newModeToolBar()
{
    QToolBar* bar = fixedToolBar(QStringLiteral("BorderTool"));
    addToolBar(Qt::LeftToolBarArea, bar);
    return bar;
}

// addToBar reads each widget's style sheet at once, so createLayoutToolButtons must already have
// set these pointers.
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

// Needs createEditToolButtons to have run. A new button has to be added here and, if it is a tool
// that stays selected, to the group there too.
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

// Needs createControlToolButtons to have run before.
void MainWindow::createControlToolBar()
{
    QToolBar* bar = m_pControlToolBar = newModeToolBar();
    addToBar(bar, m_pControlSelect);
    addToBar(bar, m_pControlHand);
    addToBar(bar, m_pControlRubber);
    bar->addSeparator();
}

// Must run once, after the bars, buttons, tabs and central widget exist. A connection to a null
// object fails with only a warning at run time, and a second run would make each slot answer twice
// to one click.
void MainWindow::createConnections()
{
    // The scale box follows the page in front, so it is refreshed whenever the current tab
    // changes. A tab widget that is null at this moment is skipped and gets no connection later
    // from here.
    for (CTaskTab* tabs : {sceneTabWidget(), meetingTabWidget()}) {
        if (tabs)
            connect(tabs, &QTabWidget::currentChanged, this, [this] { refreshScaleBox(); });
    }
    // triggered comes from the user's choice or key, not from setChecked, so code can check a mode
    // action without starting the mode change again. Choosing the mode that is already checked
    // still emits it, so these slots must cope with being asked for the current mode.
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
    // Printing the sign-in and vote results goes straight to the central widget, without a slot of
    // the window in between.
    connect(m_pActSignPrint, &QAction::triggered, m_pCentralWidget, &CCentralWidget::sl_clickToolPrint);
    connect(m_pActVotePrint, &QAction::triggered, m_pCentralWidget, &CCentralWidget::sl_clickToolVote);
    connect(m_pActSettingCard, &QAction::triggered, this, &MainWindow::sl_quickSetDesk);
    connect(m_pActSaveCard, &QAction::triggered, this, &MainWindow::sl_saveVFD);
    connect(m_pActMoveLeft, &QAction::triggered, this, &MainWindow::sl_DeskCardMoveLeft);
    connect(m_pActMoveRight, &QAction::triggered, this, &MainWindow::sl_DeskCardMoveRight);
    connect(m_pActFlicker, &QAction::triggered, this, &MainWindow::sl_DeskCardMoveNo);
    connect(m_pActImportExcel, &QAction::triggered, this, &MainWindow::sl_ExcelInput);
    connect(m_pActExportExcel, &QAction::triggered, this, &MainWindow::sl_ExcelOutput);
    // true steps back and false steps forward. The undo and redo buttons further down use slots of
    // their own, so a change to how a step is made has to be considered for both ways.
    connect(m_pActUndo, &QAction::triggered, this, [this] { stepCurrentPage(true); });
    connect(m_pActRedo, &QAction::triggered, this, [this] { stepCurrentPage(false); });

    // File tool bar.
    connect(m_pBtnNew, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolNew);
    // New, Open and Save use the same slots as their menu actions, so a change there applies to
    // button, menu and key alike.
    connect(m_pBtnOpen, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolOpen);
    connect(m_pBtnSave, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolSave);
    connect(m_pBtnUndo, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolUndo);
    connect(m_pBtnRedo, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolRedo);
    connect(m_pBtnMember, &QAbstractButton::clicked, this, &MainWindow::sl_browseAttendance);
    // Each of these loops ties the file bar's button and its twin on the view bar to one slot,
    // which keeps the two bars alike whichever is shown.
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
    // One click runs two connections, and Qt calls them in the order they were made: the start
    // number is asked for first, then sl_clickToolCusor runs. Swapping the lines would swap the
    // steps. The result of the question cannot stop the second call, because one slot does not
    // hold back the next.
    connect(m_pLayoutAssignId, &QAbstractButton::clicked, this, [this] { CToolCusor::askStartNumber(this); });
    connect(m_pLayoutAssignId, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolCusor);
    connect(m_pLayoutCustom, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolCustomBtn);
    // The hand has one slot for all three modes, so a change to it is felt in layout, edit and
    // control.
    connect(m_pLayoutHand, &QAbstractButton::clicked, this, &MainWindow::sl_clickToolHand);
    // Selecting, by contrast, has a slot for each mode: this one for edit, sl_clickToolSelect for
    // layout and sl_clickedToolSelectForCon for control.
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
