/*
 * Lets the user pick a page template and turns it into a new page of the open meeting. A click, OK
 * or Enter reaches sl_ClickBtn, which derives the template's path from the row, settles the page
 * kind and a free name, and hands over to addPageFromTemplate. That method takes kind and name
 * from m_nPageKind and m_strPageName, so both must be set before it is called. The template's
 * scenes are loaded as temporary views, of which the first is copied and all are then deleted.
 */
#include "app/CDlgAddTab.h"

#include "app/CDlgNewPrj.h"
#include "app/CMem_OneProject.h"
#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"

#include <QGridLayout>
#include <QListView>
#include <QSet>
#include <QStandardItemModel>

// Looked up in this order; the first row whose translated name equals the
// clicked template's name wins.
const CDlgAddTab::TemplateRow CDlgAddTab::kTemplateRows[8] = {
    {QT_TRANSLATE_NOOP("CDlgAddTab", "2 Vote(Column)"), PAGE_VOTE,
     QT_TRANSLATE_NOOP("CDlgAddTab", "Vote Template 1"), QT_TRANSLATE_NOOP("CDlgAddTab", "Vote Template")},
    {QT_TRANSLATE_NOOP("CDlgAddTab", "3 Vote(Pie)"), PAGE_VOTE,
     QT_TRANSLATE_NOOP("CDlgAddTab", "Vote Template 1"), QT_TRANSLATE_NOOP("CDlgAddTab", "Vote Template")},
    {QT_TRANSLATE_NOOP("CDlgAddTab", "4 Election(Pie)"), PAGE_ELECT,
     QT_TRANSLATE_NOOP("CDlgAddTab", "Select Template 1"), QT_TRANSLATE_NOOP("CDlgAddTab", "Select Template")},
    {QT_TRANSLATE_NOOP("CDlgAddTab", "5 Evaluation(Column)"), PAGE_RATE,
     QT_TRANSLATE_NOOP("CDlgAddTab", "Rate Template 1"), QT_TRANSLATE_NOOP("CDlgAddTab", "Rate Template")},
    {QT_TRANSLATE_NOOP("CDlgAddTab", "6 Voting statistics(Pie)"), PAGE_VOTESTAT,
     QT_TRANSLATE_NOOP("CDlgAddTab", "Vote Statistics Template 1"),
     QT_TRANSLATE_NOOP("CDlgAddTab", "Vote Statistics Template")},
    {QT_TRANSLATE_NOOP("CDlgAddTab", "7 Sign-in(Column)"), PAGE_SIGN,
     QT_TRANSLATE_NOOP("CDlgAddTab", "Sign-in Template 1"), QT_TRANSLATE_NOOP("CDlgAddTab", "Sign-in Template")},
    {QT_TRANSLATE_NOOP("CDlgAddTab", "8 Sign-in(Pie)"), PAGE_SIGN,
     QT_TRANSLATE_NOOP("CDlgAddTab", "Sign-in Template 1"), QT_TRANSLATE_NOOP("CDlgAddTab", "Sign-in Template")},
    {QT_TRANSLATE_NOOP("CDlgAddTab", "1 Blank Scene"), PAGE_BLANK,
     QT_TRANSLATE_NOOP("CDlgAddTab", "Blank Tempalte 1"), QT_TRANSLATE_NOOP("CDlgAddTab", "Blank Tempalte")},
};

CDlgAddTab::CDlgAddTab(QWidget* parent)
    : QDialog(parent)
    , layout(nullptr)
    , model(nullptr)
    , list(nullptr)
    , m_nPageKind(PAGE_BLANK)
{
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Scene Template"));
    resize(640, 500);

    layout = new QGridLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    list = new QListView;
    layout->addWidget(list);
    setUpTemplateList(list, 640);
    loadTemplates();
    // The model must be set before addTemplateButtons runs: the list has no selection model until
    // then, and OK would stay disabled because nothing would report the current row.
    list->setModel(model);
    connect(list, &QListView::clicked, this, &CDlgAddTab::sl_ClickBtn);
    addTemplateButtons(this, list, layout, [this](const QModelIndex& index) { sl_ClickBtn(index); });
}

CDlgAddTab::~CDlgAddTab()
{
    // The layout made the list a child of the dialog, so deleting it here also takes it out of the
    // children and it is not deleted twice. The model, owned by the dialog, outlives the list.
    delete list;
}

void CDlgAddTab::loadTemplates()
{
    model = new QStandardItemModel(this);
    folder = g_strSceneTempDir;
    // The row with the translated name "Blank" goes to the top; the others keep the folder's
    // order.
    listTemplateIcons(model, folder, tr("Blank"));
}

void CDlgAddTab::sl_ClickBtn(QModelIndex index)
{
    // The tooltip holds the picture's file name without its ending, so a picture "x.png" leads to
    // the template "x.kel" in the same folder.
    const QString name = index.data(Qt::ToolTipRole).toString();
    const QString path = folder + name + QStringLiteral(".kel");
    // A template that matches no row still gives a page: a blank one, named
    // as blank pages are.
    int kind = PAGE_BLANK;
    for (const TemplateRow& row : kTemplateRows) {
        // The table keeps source texts and is translated at the moment of comparison, so it
        // matches template names in the language now in use.
        if (name == tr(row.templateName)) {
            kind = row.pageKind;
            break;
        }
    }
    m_nPageKind = kind;
    m_strPageName = newPageName(kind);
    addPageFromTemplate(path);
}

// Gives the first free name for a page of this kind, or an empty one when no meeting project is
// open. Rows that share a kind also share their page names, so the first row of the kind is
// enough.
QString CDlgAddTab::newPageName(int kind)
{
    CMem_OneProject* project = g_pMainWindow ? g_pMainWindow->meetingProject() : nullptr;
    if (!project)
        return QString();
    QString name;
    QString base;
    for (const TemplateRow& row : kTemplateRows) {
        if (row.pageKind == kind) {
            name = tr(row.firstPageName);
            base = tr(row.pageNameBase);
            break;
        }
    }
    if (name.isEmpty())
        return name;
    // The rename dialog refuses a name another page has, so the name given
    // here must be free whatever order the pages are in.
    QSet<QString> taken;
    for (CArrangeView* view : qAsConst(project->m_pageList)) {
        if (view && view->arrangeScene())
            taken.insert(view->arrangeScene()->m_strName);
    }
    // The first name already ends in 1, so counting goes on from 2: with "Vote Template 1" and
    // "Vote Template 2" taken, n reaches 3 and "Vote Template 3" is returned. The loop ends
    // because the set of taken names is finite.
    int n = 1;
    while (taken.contains(name)) {
        ++n;
        name = base + tr(" ") + QString::number(n);
    }
    return name;
}

void CDlgAddTab::addPageFromTemplate(const QString& path)
{
    if (!g_pMainWindow)
        return;
    CTaskTab* tabs = g_pMainWindow->meetingTabWidget();
    CMem_OneProject* project = g_pMainWindow->meetingProject();
    if (!tabs || !project)
        return;
    // A template that cannot be opened adds no page, but the picker closes all the same.
    if (!g_pZipFileMgr || !g_pZipFileMgr->openTemplate(path)) {
        accept();
        return;
    }

    QList<CArrangeView*> templateViews;
    {
        // The inner block destroys the database object before the meeting's page is made; the
        // views it returned are still used afterwards.
        CDatabaseProject db(g_strAppDir + QStringLiteral("temp/project.db"));
        templateViews = db.loadScenes();
        if (templateViews.isEmpty())
            return;
        // Only the first scene of a template makes the page.
        if (CArrangeScene* scene = templateViews.first()->arrangeScene())
            db.loadSceneItems(scene);
    }
    CArrangeView* templateView = templateViews.first();

    // When no page can be made, the template's views are still released and the picker closes.
    if (CArrangeScene* scene = project->newPage(m_strPageName, m_nPageKind)) {
        scene->copyFrom(templateView->arrangeScene());
        CArrangeView* view = scene->m_pView;
        // The page opens where the template was stored looking.
        view->m_centerPoint = templateView->m_centerPoint;
        tabs->addTab(view, m_strPageName);
        tabs->setCurrentWidget(view);
        // Comes last, after the view has its stored centre and its place among the tabs.
        view->applyZoomAndCenter();
    }

    // The template's pages are nobody's; none of them stays.
    for (CArrangeView* view : qAsConst(templateViews))
        view->deleteLater();
    accept();
}
