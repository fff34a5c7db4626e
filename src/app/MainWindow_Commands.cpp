// What the main window's menus and tool buttons run: the host, tool and help
// menus, and the choice of the editing tool.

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
#include "tools/CToolBackGround.h"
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

// Both this slot and sl_LoadLed change just one field of the host object: 0 here, 1 there. Nothing
// is sent from here, and without a host the choice is dropped, not kept for later.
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
    // The toggle returns the new state, and it is stored in the action before the text is
    // refreshed, so that both follow the same change.
    m_pActDisplayName->setData(MemberActions::toggleMemberNames());
    applyDisplayNameText();
}

void MainWindow::sl_applyTea()
{
    HostDialogs::showTeaList(teaList());
}

void MainWindow::sl_quickSetDesk()
{
    MemberActions::sendAllMemberNames(this);
}

void MainWindow::sl_saveVFD()
{
    if (!g_pHost)
        return;
    // Read before the send, so the message tells of the link as it was when the request was made.
    // The send itself gives back no result here: with the link up the text says the host was
    // asked, not that it has saved.
    const bool linkUp = g_pHost->isLinkUp();
    g_pHost->sendSaveSettings();
    showStatusMessage(linkUp ? tr("The host was asked to keep its settings.")
                             : tr("The host was not asked to keep its settings: it is not connected."));
}

void MainWindow::sl_DeskCardMoveLeft()
{
    // The three card slots share one host call and differ only in the code passed: 3 here, 4 in
    // sl_DeskCardMoveRight and 5 in sl_DeskCardMoveNo.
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
    // The global window is the parent where it is set, this window otherwise; the cast gives both
    // branches the type the dialog's parent needs.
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
    // The dialog is on the heap and deletes itself once closed, so the pointer must not be used
    // after runDialog.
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
    // Language 1 picks the "(En)" manual; every other value falls to the "(Ch)" one.
    const QString name = g_nLanguage == 1 ? QStringLiteral("(En)KEL software user's manual.pdf")
                                          : QStringLiteral("(Ch)KEL software user's manual.pdf");
    // The name is appended as it stands, so g_strSharedDir must already end with a separator.
    const QString path = g_strSharedDir + name;
    // Checked first so that a missing manual and a missing viewer get different messages; a folder
    // of that name counts as missing too.
    if (!QFileInfo(path).isFile()) {
        reportError(tr("Help"), tr("The user's manual %1 was not found.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // fromLocalFile builds a proper file URL from a path whose name holds spaces and parentheses.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        reportError(tr("Help"), tr("No program could open the user's manual %1.").arg(QDir::toNativeSeparators(path)));
}

namespace {

void selectTool(int index)
{
    if (g_pToolMgr)
        g_pToolMgr->setTool(index);
}

// The item buttons share one tool, the background tool, and differ only in its m_nKind. A click on
// the pie button, for example, makes TOOL_BACKGROUND current and then sets its kind to
// ITEMTOOL_PIE. With no tool manager, or a tool of another class in that slot, the kind is not
// set.
void selectItemTool(int kind)
{
    selectTool(TOOL_BACKGROUND);
    if (auto* tool = qobject_cast<CToolBackGround*>(g_pToolMgr ? g_pToolMgr->getTool(TOOL_BACKGROUND) : nullptr))
        tool->m_nKind = kind;
}

} // namespace

void MainWindow::sl_clickToolSelect() { selectTool(TOOL_SELECT); }
void MainWindow::sl_clickToolHand() { selectTool(TOOL_HAND); }
// Unlike the item slots below, this one sets no kind on the background tool.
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
    // Set after the tool is selected, so this cursor replaces one the selection may have set. The
    // point that clicks is pixel (1, 1) of the image.
    m_pCentralWidget->setCursor(QCursor(QPixmap(QStringLiteral(":/images/arrow2.png")), 1, 1));
}

void MainWindow::sl_clickToolCusor()
{
    selectTool(TOOL_CUSOR);
    QPixmap pixmap(36, 36);
    // A new pixmap's pixels are undefined until filled; the transparent fill lets the page show
    // through the cursor.
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the cursor.
        QPainter painter(&pixmap);
        painter.setPen(QColor(0, 0, 255));
        painter.setBrush(Qt::transparent);
        // A one-pixel outline reaches one pixel past the given size: 35 from 0 covers pixels 0 to
        // 35, the full 36.
        painter.drawRect(0, 0, 35, 35);
        painter.setBrush(QColor(0, 255, 0));
        painter.drawRect(2, 2, 7, 7);
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QPen(Qt::red, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // The text box is centred on the pixmap: 4 + 28 / 2 = 18, half of 36. The number becomes
        // part of the picture, so a later change shows only when a new cursor is built.
        painter.drawText(QRect(4, 4, 28, 28), Qt::AlignCenter, QString::number(cursorSeatNumber()));
    }
    // The hot spot (5, 5) lies inside the green square, which covers pixels 2 to 9 both ways.
    m_pCentralWidget->setCursor(QCursor(pixmap, 5, 5));
}

// Checks the button that belongs to a tool index; it does not select the tool. setChecked emits
// toggled but not clicked.
void MainWindow::sl_loadTool(int nIndex)
{
    QAbstractButton* button = nullptr;
    switch (nIndex) {
    case TOOL_SELECT:
        button = m_pLayoutSelect;
        break;
    case TOOL_HAND: {
        // The bar shown checks its own hand: Escape gives it in every mode.
        const int mode = g_pUserMgr ? g_pUserMgr->currentMode() : int(USER_PROJECT);
        // Without a user manager the mode counts as USER_PROJECT, which ends at the layout bar's
        // hand.
        button = mode == USER_EDIT ? m_pEditHand : mode == USER_CONSUMER ? m_pControlHand : m_pLayoutHand;
        break;
    }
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
        // Tools not listed leave the buttons as they are; going on would use a null button.
        return;
    }
    button->setChecked(true);
}

// "Browse Attendance": the member photo dialog of the meeting pages.
void MainWindow::sl_browseAttendance()
{
    // Without meeting tabs the command does nothing.
    if (CTaskTab* pages = meetingTabWidget())
        pages->sl_addMemberDlg();
}
