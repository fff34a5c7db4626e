// The main window's texts, set at construction and after a language change.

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

// The page tree, the seat-binding dialog, the tea list and the property
// panel re-apply their texts.
void MainWindow::retranslatePanels()
{
    // The tree, the tea dialog and the property panel may be absent when the language changes, so
    // each is tested first. Texts set once at their creation would otherwise stay in the former
    // language.
    if (m_pProjectTree)
        m_pProjectTree->retranslate();
    MemberActions::retranslate();
    if (m_pDlgDisposeTea)
        m_pDlgDisposeTea->retranslate();
    // The cast gives null both for a missing panel and for one of another class, so a single test
    // covers the two cases.
    if (auto* panel = qobject_cast<CPropertyList_General*>(m_pPropertyPanel))
        panel->retranslate();
}

// ---------------------------------------------------------------------------
// Texts

void MainWindow::retranslateUi()
{
    // The link's real state in the new language, in the one form the link's
    // titles share; "Connecting..." only while the link is not up.
    if (g_pHost && g_pHost->isLinkUp())
        m_strLinkTitle = g_pHost->linkTitle(true);
    else
        m_strLinkTitle = CHost::startTitle();
    refreshTitle();
    applyTexts();
    retranslatePanels();
    // Must come before retranslatePages. Both recognise an unnamed page by m_strTemplateName,
    // which holds the former language's default until retranslatePages overwrites it at its end.
    // In the other order a layout page still carrying that former default would pass for one named
    // by the operator and keep its old text.
    retranslateLayoutTab();
    retranslatePages();
    retranslatePageItems();
}

// The one place that names the menus, actions, bars and docks: the window
// built in a language and the window switched into it read alike.
void MainWindow::applyTexts()
{
    // The menus, actions, bars and buttons in this method are used without a null test, so they
    // all have to be created before the first call. The quoted texts are also the keys tr() looks
    // up in the MainWindow context: a changed wording no longer finds its translation and shows as
    // it stands here until the translation files follow.
    m_pFileMenu->setTitle(tr("File[&F]"));
    m_pRecentMenu->setTitle(tr("Recent Projects"));
    fillRecentMenu();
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
    // This action has no fixed text: it depends on the state kept in its data, so it is left to
    // the method that reads that state. A plain setText here would lose the show or hide meaning
    // at each language change.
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
    // The title of a tool bar or dock is also the text of its toggle action, which QMainWindow
    // lists in its context menu, so it matters even where no title is drawn.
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
    // The same source text in the same context as the Run menu's entryText uses, so the tool tip
    // and the menu entry share one translation. The tips for the vote, elect and rate buttons
    // match that menu's start texts in the same way.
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

    // These buttons repeat the texts of the m_pBtn set above. A wording changed in one set has to
    // be changed in the other too, or the same command reads differently on the two bars.
    m_pViewBtnOutput->setToolTip(tr("Open Shadow"));
    m_pViewBtnCloseOutput->setToolTip(tr("Close Shadow"));
    m_pViewBtnRefresh->setToolTip(tr("Refresh"));
    m_pViewBtnAllScene->setToolTip(tr("Full Screen"));
    m_pViewBtnEqualWidth->setToolTip(tr("Same Width"));
    m_pViewBtnEqualHeight->setToolTip(tr("Same Height"));
    m_pViewScaleBox->setToolTip(tr("Display Scale"));

    m_pEditElect->setToolTip(tr("Start Elect"));
    m_pEditRate->setToolTip(tr("Start Rate"));
    // Unlike the menus above, the Run menu may not exist yet: the call returns at once until
    // createRunMenu has made it. Its entries are rebuilt from the page's buttons and their present
    // state, so a running vote reads "Stop Vote" in the new language rather than falling back to
    // "Start Vote".
    refreshRunMenu();
}

// The action names what it will do next, so a switch keeps that meaning.
void MainWindow::applyDisplayNameText()
{
    // The data has three states: unset gives the neutral text, true offers to hide the names,
    // false offers to display them. The validity test is needed because an unset QVariant also
    // converts to false and would read as the third state.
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
    // The literal is the untranslated source text, so it is recognised whatever language is in
    // use; m_strTemplateName adds the default of the language last applied. The scene is used
    // without a null test: callers check it first.
    return scene->m_strName == QLatin1String("Template") || scene->m_strName == m_strTemplateName;
}

// Brings the first tab of the scene tabs to the new default name, together with its scene's own
// name. The other tabs there are not touched.
void MainWindow::retranslateLayoutTab()
{
    CTaskTab* tabs = sceneTabWidget();
    if (!tabs)
        return;
    // An empty tab widget leaves both pointers null instead of asking for a view that is not
    // there.
    CArrangeView* first = tabs->count() > 0 ? tabs->viewAt(0) : nullptr;
    CArrangeScene* scene = first ? first->arrangeScene() : nullptr;
    // Only a scene with a name of its own stops the change. Without a scene there is no such name
    // to protect, so the tab text is still set; QTabWidget ignores the index when it has no tab.
    if (scene && !hasDefaultPageName(scene))
        return;
    tabs->setTabText(0, tr("Template"));
    // The stored name has to follow the tab text, since the next language change judges by
    // m_strName and not by what the tab shows.
    if (scene)
        scene->m_strName = tr("Template");
}

// Renames the open project's main pages that still bear a default name, then records the new
// default in m_strTemplateName for the next language change.
void MainWindow::retranslatePages()
{
    // With no project there is nothing to rename, but the default must still move on. Otherwise
    // the next change would compare names with a language that is two steps back.
    if (!m_pMemProject) {
        m_strTemplateName = tr("Template");
        return;
    }
    CTaskTab* pages = meetingTabWidget();
    // qAsConst keeps the loop from detaching, and so copying, the implicitly shared list.
    for (CArrangeView* view : qAsConst(m_pMemProject->m_pageList)) {
        CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
        if (!scene || scene->m_nPageKind != PAGE_MAIN)
            continue;
        // The name in the scene changes even when there is no tab widget, so the project and the
        // tabs agree once the page is shown.
        if (hasDefaultPageName(scene)) {
            scene->m_strName = tr("Template");
            // A page of the project without a tab gives the index -1, which QTabWidget ignores.
            if (pages)
                pages->setTabText(pages->indexOf(view), tr("Template"));
        }
        // From here on pages named by the operator are included too: their name stays, but the
        // panel is refreshed for them as well.
        if (!pages)
            continue;
        // Only the name changes with the language: whether the page shows
        // its seat ids is the operator's setting, stored with the page.
        view->updatePropertyPanel();
    }
    // Set only after the loop, because hasDefaultPageName compares with the former default. Set
    // earlier, a page carrying that default would no longer be recognised and would keep it.
    m_strTemplateName = tr("Template");
}

// A seat's member card is written in the language of the moment it was
// made, and run buttons and keypads draw their language's pictures when they
// paint: each page is brought to the new language and repainted (Qt repaints
// by itself only when a translation file was loaded).
void MainWindow::retranslatePageItems()
{
    // Scenes are gathered from the two tab widgets and from the project's page list, because
    // neither source need hold them all: the scene tabs are separate from the meeting pages, and a
    // project page may have no tab.
    QList<QGraphicsScene*> scenes;
    // The null test stands in the inner loop's condition, so a missing tab widget simply gives no
    // rounds.
    for (CTaskTab* tab : {sceneTabWidget(), meetingTabWidget()})
        for (int i = 0; tab && i < tab->count(); ++i)
            if (CArrangeView* view = tab->viewAt(i))
                scenes.append(view->scene());
    if (m_pMemProject)
        for (CArrangeView* view : qAsConst(m_pMemProject->m_pageList))
            if (view)
                scenes.append(view->scene());
    // A page that is both in a tab and in the project list was gathered twice. The set lets its
    // seats be rewritten once; a view without a scene is dropped by the null test.
    QSet<QGraphicsScene*> done;
    for (QGraphicsScene* scene : qAsConst(scenes)) {
        if (!scene || done.contains(scene))
            continue;
        done.insert(scene);
        // items() lists children and grouped items along with the top-level ones, so a seat inside
        // a group is reached without walking the tree.
        for (QGraphicsItem* item : scene->items()) {
            // A seat without a card shows none until its member changes.
            auto* seat = dynamic_cast<CArrangeSeat*>(item);
            if (seat && !seat->toolTip().isEmpty())
                seat->updateToolTip();
        }
        // This only schedules the repaint. It happens back in the event loop, after the seats of
        // this scene have their new cards.
        scene->update();
    }
}
