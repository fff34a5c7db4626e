/*
 * Keeps a page and the member list undoable across the loading of a template. Page content is
 * lifted off the scene into a bundle and laid back from one, and each undo or redo exchanges the
 * bundle held here with what the page shows, so the step owns whichever side is not visible.
 * Members go back to the store on undo and are taken out again on redo, while the texts of the
 * units are swapped in both directions.
 */
#include "app/CAction_LoadTemplate.h"

#include "app/CMem_OneProject.h"
#include "app/CTree_Project.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CUnitDataOpt.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/DisplayText.h"
#include "tools/ItemDisposal.h"

#include <QTreeWidgetItem>

namespace {

constexpr int kUnits = CMemberMgr::kSeatTableSize;

QTreeWidgetItem* templateItem()
{
    CTree_Project* tree = g_pMainWindow ? g_pMainWindow->projectTree() : nullptr;
    return tree ? tree->m_pTemplateItem : nullptr;
}

}

// Empties the scene and returns what it held. Removed items belong to the caller from then on, and
// a null scene gives an empty bundle.
CAction_LoadTemplate::PageContent CAction_LoadTemplate::takePage(CArrangeScene* scene)
{
    PageContent c;
    if (!scene)
        return c;
    const QList<QGraphicsItem*> all = scene->items();
    for (QGraphicsItem* gi : all) {
        // A child goes with its parent.
        if (gi->parentItem())
            continue;
        // Top-level items of other classes stay on the scene.
        if (auto* item = dynamic_cast<CArrangeItem*>(gi))
            c.items.append(item);
    }
    for (const QPointer<CArrangeItem>& item : qAsConst(c.items))
        scene->removeItem(item.data());
    // Slot 0 is left alone. Seats are kept by id, so seat 12 returns to slot 12.
    for (int id = 1; id < CArrangeScene::kSeatTableSize; ++id) {
        if (scene->m_seats[id])
            c.seats.insert(id, scene->m_seats[id]);
        scene->m_seats[id] = nullptr;
    }
    c.liveItems = scene->m_liveItems;
    scene->m_liveItems.clear();
    c.background = scene->backgroundBrush();
    if (CArrangeView* view = scene->m_pView) {
        c.zoom = view->m_nZoom;
        c.centre = CArrangeScene::viewMiddle(view);
        c.backgroundPicture = view->m_strBackgroundPicture;
        c.showSeatId = view->m_bShowSeatId;
    }
    c.name = scene->m_strName;
    if (QTreeWidgetItem* entry = templateItem()) {
        c.treeText = entry->text(0);
        if (CMem_OneProject* project = g_pMainWindow->meetingProject())
            c.treeView = project->viewOfTreeItem(entry);
    }
    return c;
}

// Expects a scene that takePage has just emptied: the seat slots are only filled here, never
// cleared.
void CAction_LoadTemplate::putPage(CArrangeScene* scene, const PageContent& content)
{
    for (const QPointer<CArrangeItem>& item : content.items) {
        // Items deleted meanwhile read as null and are skipped, as are those already on a scene.
        if (item && !item->scene())
            scene->addItem(item.data());
    }
    for (auto it = content.seats.cbegin(); it != content.seats.cend(); ++it) {
        // A seat that did not come back to this page leaves its slot null, so the table never
        // points outside the scene.
        if (it.value() && it.value()->scene() == scene)
            scene->m_seats[it.key()] = it.value().data();
    }
    scene->m_liveItems = content.liveItems;
    scene->setBackgroundBrush(content.background);
    scene->m_strName = content.name;
    if (CArrangeView* view = scene->m_pView) {
        // Zoom comes before centring, because the scroll position for a centre depends on the
        // scale in force.
        view->m_nZoom = content.zoom;
        view->applyZoom();
        view->centerOn(content.centre);
        view->m_strBackgroundPicture = content.backgroundPicture;
        view->m_bShowSeatId = content.showSeatId;
        if (CTaskTab* tabs = g_pMainWindow ? g_pMainWindow->meetingTabWidget() : nullptr) {
            const int index = tabs->indexOf(view);
            if (index >= 0)
                tabs->setTabText(index, displayText(content.name));
        }
    }
    if (QTreeWidgetItem* entry = templateItem()) {
        entry->setText(0, content.treeText);
        CMem_OneProject* project = g_pMainWindow->meetingProject();
        if (project && content.treeView)
            project->mapTreeItem(entry, content.treeView.data());
    }
    scene->update(QRectF());
}

CAction_LoadTemplate::People CAction_LoadTemplate::takePeople()
{
    People p;
    if (!g_pMemberMgr)
        return p;
    // Stays false without a member manager, which turns the later people steps into no-ops.
    p.taken = true;
    MemberStore& store = g_pMemberMgr->store();
    p.members = store.allRecords();
    // The list goes as a whole: no other step may bring its members back.
    CMemberAction::dropAll();
    store.clear();
    if (g_pUnitDataOpt) {
        for (int id = 0; id < kUnits; ++id) {
            p.names.append(g_pUnitDataOpt->name(id));
            p.careers.append(g_pUnitDataOpt->career(id));
            p.others.append(g_pUnitDataOpt->other(id));
        }
        g_pUnitDataOpt->clear();
    }
    return p;
}

CAction_LoadTemplate::CAction_LoadTemplate(CArrangeScene* page, const PageContent& before, const People& people)
    : m_pPage(page)
    , m_page(before)
    , m_people(people)
{
    m_strText = QStringLiteral("Load Template");
    recordMemberAction();
}

// After a redo these are the items of the old page, after an undo those of the template.
CAction_LoadTemplate::~CAction_LoadTemplate()
{
    // The items off the page go with the step.
    for (const QPointer<CArrangeItem>& item : qAsConst(m_page.items))
        disposeDetachedItem(item.data(), m_pPage.data());
}

void CAction_LoadTemplate::swapPage()
{
    if (!m_pPage)
        return;
    // Taking must come first: it empties the page for putPage and saves edits made since the last
    // swap.
    PageContent shown = takePage(m_pPage);
    putPage(m_pPage, m_page);
    m_page = shown;
}

// Its own inverse, so undo and redo share it. The size check covers lists left empty because the
// unit data was absent when the people were taken.
void CAction_LoadTemplate::swapTexts()
{
    if (!m_people.taken || !g_pUnitDataOpt || m_people.names.size() != kUnits)
        return;
    for (int id = 0; id < kUnits; ++id) {
        const QString name = g_pUnitDataOpt->name(id);
        const QString career = g_pUnitDataOpt->career(id);
        const QString other = g_pUnitDataOpt->other(id);
        g_pUnitDataOpt->setName(id, m_people.names.at(id));
        g_pUnitDataOpt->setCareer(id, m_people.careers.at(id));
        g_pUnitDataOpt->setOther(id, m_people.others.at(id));
        m_people.names[id] = name;
        m_people.careers[id] = career;
        m_people.others[id] = other;
    }
}

void CAction_LoadTemplate::bringPeopleBack()
{
    if (!m_people.taken || !g_pMemberMgr)
        return;
    // In front of those that came since, in their old order, each on its
    // seat again.
    g_pMemberMgr->store().put(m_people.members);
}

void CAction_LoadTemplate::takePeopleAgain()
{
    if (!m_people.taken || !g_pMemberMgr)
        return;
    MemberStore& store = g_pMemberMgr->store();
    QList<CMember*> listed;
    // Matches by key, so members added since the undo stay. If one of three saved members is gone,
    // two are listed and the next undo restores two.
    for (const MemberRecord& r : qAsConst(m_people.members))
        if (CMember* m = store.member(r.key))
            listed.append(m);
    // As they are now, edits since the undo included.
    m_people.members = store.records(listed);
    // Comes after the records are read, since they can no longer be read from the store once
    // removed.
    store.remove(listed);
}

void CAction_LoadTemplate::redo()
{
    swapPage();
    takePeopleAgain();
    swapTexts();
    if (CArrangeView* view = currentView())
        view->updatePropertyPanel();
}

void CAction_LoadTemplate::undo()
{
    swapPage();
    bringPeopleBack();
    // Runs after the members return, so the saved texts are what each unit ends up with.
    swapTexts();
    if (CArrangeView* view = currentView())
        view->updatePropertyPanel();
}
