/*
 * Shows the meeting's pages as a tree and turns keys, double clicks and menu choices into changes
 * to the project, its tabs and its scenes. The fixed items are made once; the main seat page
 * borrows the template item, and pages of the other kinds become children of the meeting page
 * item. The tree does not hold the views: CMem_OneProject maps items to them, and the slots look
 * the view up from the current item. Removing a page must therefore clear its tab, its list entry
 * and its mapping along with the item.
 */
#include "app/CTree_Project.h"

#include "app/CMem_OneProject.h"
#include "app/CTree_ProjectReName.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "platform/prompts/Prompts.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeTabBar.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/DisplayText.h"
#include "tools/CAction_SeatIDDisplayState.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>

namespace {

CMem_OneProject* meetingProject()
{
    return g_pMainWindow ? g_pMainWindow->meetingProject() : nullptr;
}

CTaskTab* meetingTabs()
{
    return g_pMainWindow ? g_pMainWindow->meetingTabWidget() : nullptr;
}

// Resource paths for one page kind; the grey one replaces the normal one in
// sl_OnNotifyUpdateTreeItem().
struct KindIcons {
    const char* normal;
    const char* grey;
};

// Pages of kinds 2 to 7; the main seat page keeps the template item's icon.
const KindIcons kKindIcons[] = {
    {":/images/project/empty.png", ":/images/project/empty_gray.png"},
    {":/images/project/sign.png", ":/images/project/sign_gray.png"},
    {":/images/project/vote.png", ":/images/project/vote_gray.png"},
    {":/images/project/select.png", ":/images/project/select_gray.png"},
    {":/images/project/grade.png", ":/images/project/grade_gray.png"},
    {":/images/project/vote statistics.png", ":/images/project/vote statistics_gray.png"},
};

} // namespace

// The page icons are compiled into the core library, which the linker keeps
// only when something asks for them.
static void initTreeIcons()
{
    static const bool done = [] {
        // Q_INIT_RESOURCE declares a function in the global namespace, so it cannot be used inside
        // a namespace; this helper stands outside the unnamed one for that reason. The static
        // local makes it run once, however many trees are made.
        Q_INIT_RESOURCE(projecttree);
        return true;
    }();
    Q_UNUSED(done);
}

CTree_Project::CTree_Project(QWidget* parent)
    : QTreeWidget(parent)
    , m_bShowSeatId(true)
{
    initTreeIcons();
    m_pRootItem = new QTreeWidgetItem(this, QStringList(tr("Meeting")));
    m_pRootItem->setIcon(0, QIcon(QStringLiteral(":/images/project/meeting.png")));
    m_pScenePageItem = new QTreeWidgetItem(m_pRootItem, QStringList(tr("Scene Page")));
    m_pScenePageItem->setIcon(0, QIcon(QStringLiteral(":/images/project/sceneTemplate.png")));
    m_pMeetingPageItem = new QTreeWidgetItem(m_pRootItem, QStringList(tr("Meeting Page")));
    m_pMeetingPageItem->setIcon(0, QIcon(QStringLiteral(":/images/project/otherTemplate.png")));
    m_pTemplateItem = new QTreeWidgetItem(m_pScenePageItem, QStringList(tr("Template")));
    m_pTemplateItem->setIcon(0, QIcon(QStringLiteral(":/images/project/template.png")));
    for (QTreeWidgetItem* item : {m_pRootItem, m_pScenePageItem, m_pMeetingPageItem, m_pTemplateItem})
        item->setSizeHint(0, QSize(30, 30));
    setHeaderHidden(true);
    expandAll();
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The sign-in and vote objects have to exist before the tree is made: a null one is skipped
    // here, and its notices would then not reach this tree.
    if (g_pSignOpt)
        connect(g_pSignOpt, &CSignOpt::si_notifyUpdateTreeItem, this, &CTree_Project::sl_OnNotifyUpdateTreeItem);
    if (g_pVoteOpt)
        connect(g_pVoteOpt, &CVoteOpt::si_notifyUpdateTreeItem, this, &CTree_Project::sl_OnNotifyUpdateTreeItem);
}

QString CTree_Project::kindIcon(int kind)
{
    // The check guards the table index. PAGE_BLANK reads entry 0 and PAGE_VOTESTAT entry 5, the
    // last; the main seat page falls below the range and gets an empty path.
    if (kind < PAGE_BLANK || kind > PAGE_VOTESTAT)
        return QString();
    return QString::fromLatin1(kKindIcons[kind - PAGE_BLANK].normal);
}

QString CTree_Project::kindGreyIcon(int kind)
{
    if (kind < PAGE_BLANK || kind > PAGE_VOTESTAT)
        return QString();
    return QString::fromLatin1(kKindIcons[kind - PAGE_BLANK].grey);
}

QTreeWidgetItem* CTree_Project::addPageItem(const QString& name, CArrangeView* view, int kind)
{
    // A kind outside the range gets no item and no mapping, so the view stays out of reach from
    // the tree.
    if (kind < PAGE_MAIN || kind > PAGE_VOTESTAT)
        return nullptr;
    QTreeWidgetItem* item = kind == PAGE_MAIN ? m_pTemplateItem : new QTreeWidgetItem(m_pMeetingPageItem);
    if (kind != PAGE_MAIN)
        item->setIcon(0, QIcon(kindIcon(kind)));
    item->setText(0, displayText(name));
    item->setSizeHint(0, QSize(30, 30));
    // A second main seat page takes the template item over from the first.
    if (CMem_OneProject* project = meetingProject())
        project->mapTreeItem(item, view);
    return item;
}

// Empties the meeting page group and deletes the views behind it. The template item and the main
// seat page's view are left as they are.
void CTree_Project::clearPages()
{
    CMem_OneProject* project = meetingProject();
    // Runs from the last child to the first, because each deletion shortens the list: counting
    // upwards, removing child 0 would move child 1 into its place and skip it.
    for (int i = m_pMeetingPageItem->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* child = m_pMeetingPageItem->child(i);
        // The item's address is the key of the map, so the mapping and its view go before the item
        // itself.
        if (project)
            project->removeTreeItem(child);
        delete child;
    }
}

void CTree_Project::retranslate()
{
    m_pRootItem->setText(0, tr("Meeting"));
    m_pScenePageItem->setText(0, tr("Scene Page"));
    m_pMeetingPageItem->setText(0, tr("Meeting Page"));
    m_pTemplateItem->setText(0, tr("Template"));
}

bool CTree_Project::isPageItem(const QTreeWidgetItem* item) const
{
    // True for the children of the meeting page item. The root has no parent, the two groups hang
    // from the root and the template item hangs from the scene group, so the fixed items all fail
    // the test and cannot be deleted or moved.
    const QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    return parent && parent != m_pRootItem && parent != m_pScenePageItem;
}

CArrangeView* CTree_Project::currentPage() const
{
    CMem_OneProject* project = meetingProject();
    QTreeWidgetItem* item = currentItem();
    // Null also for an item with no view mapped to it, such as the root or a group; the slots rely
    // on this to do nothing there.
    return project && item ? project->viewOfTreeItem(item) : nullptr;
}

void CTree_Project::refreshPropertyPanel()
{
    if (CArrangeView* view = currentView())
        view->updatePropertyPanel();
}

void CTree_Project::openPage()
{
    CTaskTab* tabs = meetingTabs();
    QTreeWidgetItem* item = currentItem();
    CArrangeView* view = currentPage();
    if (!tabs || !item || !view || !view->arrangeScene())
        return;
    // A page that already has a tab is brought to the front. A negative index means it has none at
    // present, and a tab is added for the same view.
    int index = tabs->indexOfScene(view->arrangeScene());
    if (index < 0)
        index = tabs->addTab(view, displayText(view->arrangeScene()->m_strName));
    tabs->setCurrentIndex(index);
    refreshPropertyPanel();
}

void CTree_Project::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    QTreeWidgetItem* item = currentItem();
    // Lets the template item through as well as the meeting pages, unlike isPageItem(), since the
    // main seat page can be opened too.
    if (item && item->parent() && item->parent() != m_pRootItem)
        openPage();
}

void CTree_Project::keyPressEvent(QKeyEvent* event)
{
    // The base class moves the current item on Up and Down, so it has to run first: the item read
    // below is the one arrived at, and its page is opened. Arriving at a fixed item opens nothing.
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    if (event->key() == Qt::Key_Delete)
        sl_DelItem();
    else if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && item->parent() == m_pMeetingPageItem)
        openPage();
}

// The caller owns the menu returned and must delete it; null when there is no current item.
// Entries that don't suit the item are disabled rather than left out, so the menu keeps its
// layout.
QMenu* CTree_Project::createContextMenu()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return nullptr;
    const bool page = isPageItem(item);
    const bool pageOrTemplate = page || item == m_pTemplateItem;
    // The entry names what a click will do to the main seat page's numbers.
    CMem_OneProject* project = meetingProject();
    CArrangeView* mainPage = project ? project->viewOfTreeItem(m_pTemplateItem) : nullptr;
    // Without a main seat page the state last set through this tree decides the wording.
    const bool shown = mainPage ? mainPage->m_bShowSeatId : m_bShowSeatId;

    auto* menu = new QMenu(nullptr);
    auto add = [this, menu](const QString& text, void (CTree_Project::*slot)(), bool enabled) {
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    add(tr("Up move"), &CTree_Project::sl_UpMove, page);
    add(tr("Down move"), &CTree_Project::sl_DownMove, page);
    menu->addSeparator();
    add(tr("Rename"), &CTree_Project::sl_ReName, true);
    add(tr("Delete"), &CTree_Project::sl_DelItem, page);
    menu->addSeparator();
    add(tr("Set color"), &CTree_Project::sl_SetBackGroundColor, pageOrTemplate);
    add(tr("Clean color"), &CTree_Project::sl_ClearBackGroundColor, pageOrTemplate);
    menu->addSeparator();
    add(tr("set picture"), &CTree_Project::sl_SetBackGroundPic, pageOrTemplate);
    add(tr("Delete color"), &CTree_Project::sl_DelBackGroundPic, pageOrTemplate);
    add(shown ? tr("Hide ID") : tr("Show ID"), &CTree_Project::sl_HideSeatId, item == m_pTemplateItem);
    return menu;
}

void CTree_Project::contextMenuEvent(QContextMenuEvent*)
{
    QMenu* menu = createContextMenu();
    if (!menu)
        return;
    // exec() blocks until the menu has closed, so the menu can be deleted straight after it.
    menu->exec(QCursor::pos());
    delete menu;
}

void CTree_Project::sl_UpMove()
{
    moveCurrent(-1);
}

void CTree_Project::sl_DownMove()
{
    moveCurrent(+1);
}

// Swaps the current meeting page with its neighbour, step being -1 for up and +1 for down, and
// makes the same swap in the page list.
void CTree_Project::moveCurrent(int step)
{
    const int count = m_pMeetingPageItem->childCount();
    QTreeWidgetItem* item = currentItem();
    if (count < 2 || !item)
        return;
    const int index = m_pMeetingPageItem->indexOfChild(item);
    const int target = index + step;
    // The index is -1 for an item outside the meeting page group. The first page cannot go up nor
    // the last one down.
    if (index < 0 || target < 0 || target >= count)
        return;
    // The neighbour must be fetched before takeChild(), which shifts the indexes. Moving child 1
    // of 3 down takes it out, leaving two, and inserts it at 2, the new end; the neighbour is then
    // child 1.
    QTreeWidgetItem* other = m_pMeetingPageItem->child(target);
    m_pMeetingPageItem->takeChild(index);
    m_pMeetingPageItem->insertChild(target, item);
    // Taking the item out of the tree makes another one current, so it is selected again and can
    // be moved further.
    setCurrentItem(item);

    // The page list decides the order of the next save; the tabs stay.
    if (CMem_OneProject* project = meetingProject()) {
        // The two entries are exchanged instead of moved because the list also holds the main seat
        // page: with A, main, B the result is B, main, A, and main keeps its place. An item
        // without a view gives -1 and leaves the list alone.
        const int a = int(project->m_pageList.indexOf(project->viewOfTreeItem(item)));
        const int b = int(project->m_pageList.indexOf(project->viewOfTreeItem(other)));
        if (a >= 0 && b >= 0)
            project->m_pageList.swapItemsAt(a, b);
    }
}

void CTree_Project::sl_DelItem()
{
    CMem_OneProject* project = meetingProject();
    CTaskTab* tabs = meetingTabs();
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || !project || !tabs)
        return;

    Prompts::Box box;
    box.parent = g_pMainWindow;
    box.title = tr("Warning");
    box.informativeText = tr("Users will not be able to restore deleted pages, please be sure to delete?\n");
    box.buttons = {{tr("OK"), QMessageBox::YesRole}, {tr("Cancel"), QMessageBox::NoRole}};
    // Deleted pages cannot be brought back: Return keeps them, as Escape does.
    box.defaultButton = 1;
    box.escapeButton = 1;
    // The answer is the index of the button: 0 is OK, and any other value keeps the pages.
    if (Prompts::ask(box) != 0)
        return;

    for (QTreeWidgetItem* item : selected) {
        // The selection may include fixed items, which are passed over.
        if (!isPageItem(item))
            continue;
        if (CArrangeView* view = project->viewOfTreeItem(item)) {
            // The tab is taken away while the view still exists, because removeTreeItem() below
            // deletes the view and its scene is needed to find the tab.
            const int index = tabs->indexOfScene(view->arrangeScene());
            if (index >= 0)
                tabs->removeTab(index);
            project->m_pageList.removeAll(view);
        }
        project->removeTreeItem(item);
        delete item;
    }
    refreshPropertyPanel();
}

void CTree_Project::sl_ReName()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    QString name;
    {
        CTree_ProjectReName dialog(item, g_pMainWindow);
        Prompts::runDialog(&dialog);
        name = dialog.m_strName;
    }
    // An empty name changes nothing.
    if (name.isEmpty())
        return;
    item->setText(0, displayText(name));
    // Holds for meeting pages and the template item. For the root and the two groups only the text
    // in the tree changes.
    if (item->parent() && item->parent() != m_pRootItem) {
        CTaskTab* tabs = meetingTabs();
        CArrangeView* view = currentPage();
        if (tabs && view && view->arrangeScene()) {
            // The scene keeps the name as typed, and the tree and tab show it through
            // displayText(); a save and a later load work from the scene's name.
            view->arrangeScene()->m_strName = name;
            const int index = tabs->indexOfScene(view->arrangeScene());
            if (index >= 0) {
                tabs->setCurrentIndex(index);
                tabs->setTabText(index, displayText(name));
            }
        }
    }
    refreshPropertyPanel();
}

// This slot and the three after it hand the current item's page to the tab bar, which does the
// work, so the page need not be the one shown in front. Without a page or tabs they do nothing.
void CTree_Project::sl_SetBackGroundColor()
{
    CTaskTab* tabs = meetingTabs();
    if (CArrangeView* view = currentPage(); view && tabs)
        tabs->arrangeTabBar()->changeBGColorOf(view);
}

void CTree_Project::sl_ClearBackGroundColor()
{
    CTaskTab* tabs = meetingTabs();
    if (CArrangeView* view = currentPage(); view && tabs)
        tabs->arrangeTabBar()->deleteColorOf(view);
}

void CTree_Project::sl_SetBackGroundPic()
{
    CTaskTab* tabs = meetingTabs();
    if (CArrangeView* view = currentPage(); view && tabs)
        tabs->arrangeTabBar()->changeBGPicOf(view);
}

void CTree_Project::sl_DelBackGroundPic()
{
    CTaskTab* tabs = meetingTabs();
    if (CArrangeView* view = currentPage(); view && tabs)
        tabs->arrangeTabBar()->deletePicOf(view);
}

void CTree_Project::sl_HideSeatId()
{
    CTaskTab* tabs = meetingTabs();
    CArrangeView* view = currentPage();
    if (!view || !tabs)
        return;
    // The step records the page's own state before and after, so undo puts
    // back what the page showed even when it was loaded with its numbers
    // hidden.
    QMap<CArrangeView*, bool> oldState;
    QMap<CArrangeView*, bool> newState;
    // Has to be read before displaySeatIDOf() and the new state after it, or both maps would hold
    // the same value and undo would have nothing to put back.
    oldState.insert(view, view->m_bShowSeatId);
    tabs->arrangeTabBar()->displaySeatIDOf(view);
    m_bShowSeatId = view->m_bShowSeatId;
    newState.insert(view, view->m_bShowSeatId);
    new CAction_SeatIDDisplayState(oldState, newState);
}

void CTree_Project::sl_OnNotifyUpdateTreeItem(CArrangeView* pView)
{
    CMem_OneProject* project = meetingProject();
    if (!pView || !project || !pView->arrangeScene())
        return;
    QTreeWidgetItem* item = project->treeItemOfView(pView);
    // Empty for the main seat page, which therefore keeps its icon.
    const QString grey = kindGreyIcon(pView->arrangeScene()->m_nPageKind);
    if (item && !grey.isEmpty())
        item->setIcon(0, QIcon(grey));
}
