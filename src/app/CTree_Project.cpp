#include "app/CTree_Project.h"

#include "app/CMem_OneProject.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/ArrangeTypes.h"

CTree_Project::CTree_Project(QWidget* parent)
    : QTreeWidget(parent)
    , m_bShowSeatId(true)
{
    m_pRootItem = new QTreeWidgetItem(this, QStringList(tr("Meeting")));
    m_pScenePageItem = new QTreeWidgetItem(m_pRootItem, QStringList(tr("Scene Page")));
    m_pMeetingPageItem = new QTreeWidgetItem(m_pRootItem, QStringList(tr("Meeting Page")));
    m_pTemplateItem = new QTreeWidgetItem(m_pScenePageItem, QStringList(tr("Template")));
    for (QTreeWidgetItem* item : {m_pRootItem, m_pScenePageItem, m_pMeetingPageItem, m_pTemplateItem})
        item->setSizeHint(0, QSize(30, 30));
    setHeaderHidden(true);
    expandAll();
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QTreeWidgetItem* CTree_Project::addPageItem(const QString& name, CArrangeView* view, int kind)
{
    if (kind < PAGE_MAIN || kind > PAGE_VOTESTAT)
        return nullptr;
    QTreeWidgetItem* item = kind == PAGE_MAIN ? m_pTemplateItem : new QTreeWidgetItem(m_pMeetingPageItem);
    item->setText(0, name);
    item->setSizeHint(0, QSize(30, 30));
    if (g_pMainWindow && g_pMainWindow->meetingProject())
        g_pMainWindow->meetingProject()->mapTreeItem(item, view);
    return item;
}

void CTree_Project::clearPages()
{
    CMem_OneProject* project = g_pMainWindow ? g_pMainWindow->meetingProject() : nullptr;
    for (int i = m_pMeetingPageItem->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* child = m_pMeetingPageItem->child(i);
        if (project)
            project->removeTreeItem(child);
        delete child;
    }
}
