#ifndef KEL_APP_CTREE_PROJECT_H
#define KEL_APP_CTREE_PROJECT_H

#include <QTreeWidget>

class CArrangeView;

// The tree of the meeting project's pages: the main seat page stands on the
// fixed "Template" item, every other page has an item of its own under
// "Meeting Page".
class CTree_Project : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CTree_Project(QWidget* parent = nullptr);

    // Takes (kind 1) or makes the page's item, names it and ties it to the
    // view in the main window's meeting project; other kinds make nothing.
    QTreeWidgetItem* addPageItem(const QString& name, CArrangeView* view, int kind);
    // Removes the page items; the fixed items stay.
    void clearPages();

    QTreeWidgetItem* m_pRootItem;
    QTreeWidgetItem* m_pScenePageItem;
    QTreeWidgetItem* m_pMeetingPageItem;
    QTreeWidgetItem* m_pTemplateItem;
    bool m_bShowSeatId;
};

#endif
