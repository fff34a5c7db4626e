/*
 * Renames the current tab of a tab bar together with the scene shown on it. The entered name is
 * first compared with the other meeting pages; a duplicate leaves the dialog open. An accepted
 * name goes to the tab, the scene and the page tree in turn, then the property panel is refreshed
 * and an undo action gets the old and new tab texts. An empty name changes nothing and closes the
 * dialog with a notice.
 */
#include "properties/CDlgRename.h"

#include "platform/prompts/Prompts.h"
#include "properties/CAction_DlgReName.h"
#include "properties/PropertySeams.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneHooks.h"
#include "scene/SceneNotices.h"
#include "scene/WindowHooks.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

CDlgRename::CDlgRename(QWidget* parent, QTabBar* tabBar)
    : QDialog(parent)
    , m_pTabBar(tabBar)
{
    // Without the default title hints the window has no title bar and so no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    m_pNameEdit = new QLineEdit(this);
    m_pOkButton = new QPushButton(tr("OK"), this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pNameEdit);
    layout->addWidget(m_pOkButton);
    loadCurrentName();
    connect(m_pOkButton, &QPushButton::clicked, this, &CDlgRename::sl_ensure);
}

CDlgRename* CDlgRename::openForTabBar(QTabBar* tabBar)
{
    auto* dlg = new CDlgRename(WindowHooks::window(), tabBar);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setModal(true);
    dlg->show();
    return dlg;
}

void CDlgRename::loadCurrentName()
{
    if (m_pTabBar)
        m_pNameEdit->setText(m_pTabBar->tabText(m_pTabBar->currentIndex()));
}

void CDlgRename::sl_ensure()
{
    // Trimming comes before both checks, so a name of blanks counts as empty and " A " collides
    // with a page named "A".
    const QString name = m_pNameEdit->text().trimmed();
    const QList<CArrangeView*>* pageList = WindowHooks::meetingPages();
    CTaskTab* pages = SceneHooks::pages(false);
    if (!pageList || !pages || !m_pTabBar)
        return;
    CArrangeView* shown = pages->currentView();
    for (CArrangeView* view : qAsConst(*pageList)) {
        // The shown page is left out, so that confirming its unchanged name is not reported as a
        // duplicate.
        if (!view || view == shown || !view->arrangeScene())
            continue;
        if (view->arrangeScene()->m_strName == name) {
            Prompts::warning(this, QString(), tr("Appear duplicate name or illegal character,please check again!"),
                             QMessageBox::Ok);
            return;
        }
    }
    if (!name.isEmpty()) {
        const int index = m_pTabBar->currentIndex();
        // The old text must be read before setTabText replaces it; the new one is read back from
        // the tab afterwards.
        m_oldNames[m_pTabBar] = m_pTabBar->tabText(index);
        m_pTabBar->setTabText(index, name);
        PropertySeams::setCurrentSceneName(name);
        m_newNames[m_pTabBar] = m_pTabBar->tabText(index);
        PropertySeams::renameShownPageTreeItem(name);
        if (CArrangeView* view = currentView())
            view->updatePropertyPanel();
        new CAction_DlgReName(m_oldNames, m_newNames);
    } else {
        // The dialog goes as after any answer; the operator learns why the
        // page kept its name.
        SceneNotices::tellOperator(tr("The page keeps its name \"%1\": a page's name cannot be empty.")
                                       .arg(m_pTabBar->tabText(m_pTabBar->currentIndex())));
    }
    close();
    // Only openForTabBar sets WA_DeleteOnClose, so this also frees a dialog made directly with the
    // constructor. Asking twice is harmless in Qt, but the dialog must live on the heap.
    deleteLater();
}
