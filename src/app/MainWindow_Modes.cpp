// The main window's work modes and what it keeps of each, its title and its
// status bar, and what the seats of the main seat page show.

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
#include <QFontMetrics>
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

Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)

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
        if (Prompts::askYesNo(this, tr("Prompt Dialog"), templateQuestion(), tr("&Yes"), tr("&No"), false))
            loadLayoutIntoMeeting();
    }

    m_pSceneDock->setVisible(!layout);
    m_pPropertyDock->setVisible(mode == USER_EDIT);
    m_pActImportExcel->setEnabled(mode == USER_EDIT);
    m_pActExportExcel->setEnabled(mode == USER_EDIT);
    // Meeting control changes no page; there the keys go on to the page.
    m_pActUndo->setEnabled(mode != USER_CONSUMER);
    m_pActRedo->setEnabled(mode != USER_CONSUMER);

    menuBar()->clear();
    if (mode != USER_CONSUMER)
        menuBar()->addMenu(m_pFileMenu);
    // The host settings stay within reach during a meeting.
    menuBar()->addMenu(m_pHostMenu);
    if (mode == USER_CONSUMER)
        menuBar()->addMenu(m_pRunMenu);
    menuBar()->addMenu(m_pToolMenu);
    menuBar()->addMenu(m_pModeMenu);
    menuBar()->addMenu(m_pViewMenu);
    menuBar()->addMenu(m_pHelpMenu);

    restoreModeState(mode);
    m_nShownMode = mode;
    refreshRunMenu();
    refreshTitle();
    refreshScaleBox();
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
    // Told once for every seat and member a step changes: a hall of them
    // in one undo. The title already shows the first; the rest change
    // nothing it shows.
    if (m_bMeetingChanged)
        return;
    m_bMeetingChanged = true;
    refreshTitle();
}

bool MainWindow::projectModified(bool layout) const
{
    if (layout) {
        if (CTaskTab* tabs = sceneTabWidget()) {
            for (int i = 0; i < tabs->count(); ++i) {
                CArrangeView* view = tabs->viewAt(i);
                if (view && view->arrangeScene() && !view->arrangeScene()->m_history.isClean())
                    return true;
            }
        }
        return false;
    }
    if (m_bMeetingChanged)
        return true;
    if (m_pMemProject) {
        for (CArrangeView* view : qAsConst(m_pMemProject->m_pageList)) {
            if (view && view->arrangeScene() && !view->arrangeScene()->m_history.isClean())
                return true;
        }
    }
    return false;
}

void MainWindow::refreshTitle()
{
    const bool layout = !g_pUserMgr || g_pUserMgr->currentMode() == USER_PROJECT;
    // The file first, as the desktop's other programs name theirs; the link's
    // state keeps the end of the title.
    QString title = titleFileName() + QStringLiteral("[*]");
    if (packageBehind(layout))
        title += QLatin1Char(' ') + tr("(not saved into the package)");
    setWindowTitle(title + QStringLiteral(" - ") + m_strLinkTitle);
    setWindowModified(projectModified(layout));
}

void MainWindow::switchMainPageSeats(int displayMode)
{
    CArrangeView* page = m_bTemplateAsked ? mainSeatPage() : nullptr;
    if (!page)
        return;
    // The seats follow the run the hall is in: that is no edit of the page,
    // so no undo step is recorded for it (a run the host starts may come
    // while a step of that page's history is being undone).
    page->arrangeScene()->followRunOnAllSeats(displayMode);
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
// Unit check progress

QString MainWindow::unitCheckText(int done, int total)
{
    // The walk waits a fixed pause before each unit: what is left of it is
    // known to the second (the pauses before switched-off permissions aside).
    const qint64 leftMs = qint64(qMax(0, total - done)) * CThreadCheckUnit::kUnitPauseMs;
    if (leftMs >= 60000) {
        const int minutes = int((leftMs + 30000) / 60000);
        return tr("Checking the units: %1 of %2, about %n minute(s) left", nullptr, minutes).arg(done).arg(total);
    }
    if (leftMs > 0) {
        const int seconds = int((leftMs + 999) / 1000);
        return tr("Checking the units: %1 of %2, about %n second(s) left", nullptr, seconds).arg(done).arg(total);
    }
    return tr("Checking the units: %1 of %2").arg(done).arg(total);
}

void MainWindow::showUnitCheckProgress()
{
    const QString text = unitCheckText(m_pProgressBar->value(), m_pProgressBar->maximum());
    // The bar's format reads "%" as the start of a placeholder.
    m_pProgressBar->setFormat(QString(text).replace(QLatin1Char('%'), QStringLiteral("%%")));
    m_pProgressBar->setToolTip(text);
}

void MainWindow::sl_checkProcShow()
{
    m_bUnitCheckShown = true;
    m_pProgressBar->show();
    updateStatusBar();
    const int total = qMax(0, g_nMaxSeatId.load());
    m_pProgressBar->setMaximum(total);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(true);
    // Wide enough for the texts the walk shows, the count of units done
    // growing to the total's number of digits.
    const QFontMetrics metrics = m_pProgressBar->fontMetrics();
    const int widest = qMax(metrics.horizontalAdvance(unitCheckText(0, total)),
                            metrics.horizontalAdvance(unitCheckText(total, total)));
    m_pProgressBar->setMinimumWidth(widest + metrics.horizontalAdvance(QString::number(total)) + 40);
    showUnitCheckProgress();
}

void MainWindow::sl_checkProcNext()
{
    if (m_pProgressBar->value() < m_pProgressBar->maximum())
        m_pProgressBar->setValue(m_pProgressBar->value() + 1);
    showUnitCheckProgress();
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
