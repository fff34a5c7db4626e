#include "app/CMem_OneProject.h"

#include "app/CTree_Project.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CUnitDataOpt.h"
#include "host/CUnitEnableOpt.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/RunRecordStore.h"
#include "members/CMemberMgr.h"
#include "members/PhotoFolder.h"
#include "scene/DisplayText.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"
#include "scene/RowWriter.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

namespace {

// The modal progress of a save or load: ten steps, no cancel button.
class ProjectProgress : public QProgressDialog
{
public:
    enum Showing { AtOnce, WhenSlow };

    explicit ProjectProgress(Showing showing)
        : QProgressDialog(g_pMainWindow)
        , m_bWhenSlow(showing == WhenSlow)
    {
        setFixedWidth(400);
        setLabelText(CMem_OneProject::tr("processing..."));
        setRange(0, 10);
        setModal(true);
        setCancelButton(nullptr);
        if (!m_bWhenSlow) {
            setMinimumDuration(0);
            show();
            return;
        }
        // A shown modal progress runs the event loop at every step, and
        // that repainted the whole window (thousands of seats) several
        // times during a load of a fraction of a second. This one appears
        // at the first step after half a second, not on a guess from the
        // first steps' pace (they are not even); until then nothing paints
        // half a load.
        setMinimumDuration(std::numeric_limits<int>::max());
        setValue(0);
        m_since.start();
    }

    // Lets the next step show the dialog once the work has lasted.
    void showWhenDue()
    {
        if (m_bWhenSlow && m_since.elapsed() >= kShowAfterMs) {
            m_bWhenSlow = false;
            setMinimumDuration(0);
        }
    }

private:
    static constexpr int kShowAfterMs = 500;

    bool m_bWhenSlow;
    QElapsedTimer m_since;
};

void step(QProgressDialog* progress, int value)
{
    if (auto* own = dynamic_cast<ProjectProgress*>(progress))
        own->showWhenDue();
    // Beyond the range the bar keeps its last value.
    if (progress && value <= progress->maximum())
        progress->setValue(value);
}

} // namespace

// The state of a load in parts, kept from one turn of the window's loop to
// the next: the file, where the read stands, and the progress, which shows
// once the load lasts. The file is opened again for each part: the program
// has one connection to its project files, and whatever opens one between
// two parts (leaving scene layout saves it) closes the one opened before.
struct CMem_OneProject::PartLoad
{
    ProjectProgress progress{ProjectProgress::WhenSlow};
    QString path;
    ReadPosition at;
};

CMem_OneProject::CMem_OneProject(QObject* parent)
    : QObject(parent)
{
}

CMem_OneProject::~CMem_OneProject() = default;

CArrangeScene* CMem_OneProject::newPage(const QString& name, int kind)
{
    auto* view = new CArrangeView(nullptr);
    m_pageList.append(view);
    CTree_Project* tree = g_pMainWindow ? g_pMainWindow->projectTree() : nullptr;
    if (!tree)
        return nullptr;
    CArrangeScene* scene = view->arrangeScene();
    scene->m_strName = name;
    scene->m_nPageKind = kind;
    tree->addPageItem(scene->m_strName, view, kind);
    return scene;
}

bool CMem_OneProject::save()
{
    ProjectProgress progress(ProjectProgress::AtOnce);
    const QString path = g_strProjectDir + QStringLiteral("project.db");
    // The photo folder learns what the new file names only once it is
    // written: until then a kill brings back the photos the old file names.
    PhotoFolder::instance().aboutToSave(path);
    CDatabaseProject db(path);
    saveTo(db, &progress);
    // The photo journal's entry, synced meanwhile beside the window, is on
    // the disk before the file that makes it count.
    PhotoFolder::instance().readyToCommit();
    if (!db.commit()) {
        PhotoFolder::instance().saveFailed();
        return false;
    }
    PhotoFolder::instance().saved();
    // Every record is in the file now, also those whose own store at the
    // stop of their run had to wait.
    RunRecordStore::instance().projectSaved();
    return true;
}

bool CMem_OneProject::saveTo(CDatabaseProject& db, QProgressDialog* progress)
{
    // The file ends up holding exactly the project in memory. The save ends
    // at its first failed step: SQLite may have rolled the whole transaction
    // back by then, and nothing written after that may reach the file.
    if (!db.clearTables())
        return false;
    QSqlQuery* query = db.query();
    if (g_pMemberMgr) {
        g_pMemberMgr->saveAll(query);
        if (!db.check(tr("Writing the members")))
            return false;
    }
    step(progress, 1);
    if (g_pUnitEnableOpt) {
        g_pUnitEnableOpt->save(query);
        if (!db.check(tr("Writing the unit permissions")))
            return false;
    }
    step(progress, 2);
    if (g_pUnitDataOpt) {
        g_pUnitDataOpt->save(query);
        if (!db.check(tr("Writing the unit texts")))
            return false;
    }
    step(progress, 3);
    if (g_pSignResults && !g_pSignResults->saveAll(query)) {
        db.fail(tr("Writing the sign-in results"), RowWriter::failureOf(query));
        return false;
    }
    step(progress, 4);
    if (g_pVoteResults && !g_pVoteResults->saveAll(query)) {
        db.fail(tr("Writing the vote results"), RowWriter::failureOf(query));
        return false;
    }
    step(progress, 5);
    int value = 5;
    for (CArrangeView* view : qAsConst(m_pageList)) {
        CArrangeScene* scene = view ? view->arrangeScene() : nullptr;
        if (scene && (!db.saveSceneRow(scene) || !db.saveSceneItems(scene)))
            return false;
        step(progress, ++value);
    }
    step(progress, 10);
    return !db.hasFailed();
}

bool CMem_OneProject::load()
{
    beginLoad();
    while (loadPart()) {
    }
    return loadShown();
}

void CMem_OneProject::beginLoad()
{
    m_pLoad = std::make_unique<PartLoad>();
    m_bLoadShown = false;
    const QString path = g_strProjectDir + QStringLiteral("project.db");
    // The photos the file names, as it was last saved: what a kill left set
    // aside goes back first, and the operator hears of it.
    PhotoFolder::instance().recover(path, PhotoFolder::Telling::TellOperator);
    m_pLoad->path = path;
}

bool CMem_OneProject::loadPart()
{
    if (!m_pLoad)
        return false;
    {
        CDatabaseProject db(m_pLoad->path);
        if (readPart(db, &m_pLoad->progress, m_pLoad->at))
            return true;
    }
    // The file is closed before the pages are shown, as a whole load did.
    m_bLoadShown = showPages(&m_pLoad->progress);
    m_pLoad.reset();
    return false;
}

bool CMem_OneProject::loadShown() const
{
    return m_bLoadShown;
}

bool CMem_OneProject::showPages(QProgressDialog* progress)
{
    CTree_Project* tree = g_pMainWindow ? g_pMainWindow->projectTree() : nullptr;
    CTaskTab* tabs = g_pMainWindow ? g_pMainWindow->meetingTabWidget() : nullptr;
    if (!tree || !tabs)
        return false;
    int value = 5 + int(m_pageList.size());
    for (CArrangeView* view : qAsConst(m_pageList)) {
        CArrangeScene* scene = view->arrangeScene();
        if (!scene)
            continue;
        tree->addPageItem(scene->m_strName, view, scene->m_nPageKind);
        tabs->addTab(view, displayText(scene->m_strName));
        view->applyZoomAndCenter();
        step(progress, ++value);
    }
    if (m_pageList.isEmpty())
        newPage(tr("Template"), PAGE_MAIN);
    step(progress, 10);
    return true;
}

void CMem_OneProject::loadFrom(CDatabaseProject& db, QProgressDialog* progress)
{
    ReadPosition at;
    while (readPart(db, progress, at)) {
    }
}

bool CMem_OneProject::readPart(CDatabaseProject& db, QProgressDialog* progress, ReadPosition& at)
{
    // Each part takes a few milliseconds to a few tens at a hall of
    // thousands of seats and members; together they took a whole turn long
    // enough to be felt. The order is that of a whole load: the seats of
    // the pages come after the members they show.
    QSqlQuery* query = db.query();
    switch (at.part) {
    case 0:
        if (g_pUnitEnableOpt)
            g_pUnitEnableOpt->load(query);
        step(progress, 1);
        if (g_pUnitDataOpt)
            g_pUnitDataOpt->load(query);
        step(progress, 2);
        break;
    case 1:
        if (g_pMemberMgr)
            g_pMemberMgr->loadAll(query);
        step(progress, 3);
        break;
    case 2:
        if (g_pSignResults)
            g_pSignResults->loadAll(query);
        step(progress, 4);
        break;
    case 3:
        if (g_pVoteResults)
            g_pVoteResults->loadAll(query);
        step(progress, 5);
        break;
    case 4:
        m_pageList = db.loadScenes();
        at.page = 0;
        break;
    default:
        // One page's items a part.
        if (at.page >= m_pageList.size())
            return false;
        if (CArrangeView* view = m_pageList.at(at.page); view && view->arrangeScene())
            db.loadSceneItems(view->arrangeScene());
        ++at.page;
        step(progress, 5 + at.page);
        return true;
    }
    ++at.part;
    return true;
}

void CMem_OneProject::mapTreeItem(QTreeWidgetItem* item, CArrangeView* view)
{
    m_pageMap.insert(item, view);
}

CArrangeView* CMem_OneProject::viewOfTreeItem(QTreeWidgetItem* item) const
{
    return m_pageMap.value(item, nullptr);
}

QTreeWidgetItem* CMem_OneProject::treeItemOfView(CArrangeView* view) const
{
    for (auto it = m_pageMap.cbegin(); it != m_pageMap.cend(); ++it) {
        if (it.value() == view)
            return it.key();
    }
    return nullptr;
}

void CMem_OneProject::removeTreeItem(QTreeWidgetItem* item)
{
    CArrangeView* view = m_pageMap.take(item);
    if (!view)
        return;
    // The list must not keep a page that no longer exists, or the next save
    // would write from freed memory.
    m_pageList.removeAll(view);
    delete view;
}
