#ifndef KEL_APP_CTREE_PROJECT_H
#define KEL_APP_CTREE_PROJECT_H

#include <QTreeWidget>

class CArrangeView;
class QMenu;

// The tree of the meeting project's pages: the main seat page stands on the
// fixed "Template" item, every other page has an item of its own under
// "Meeting Page". It opens pages in the meeting tabs and reorders, renames
// and deletes them; page order and names are those of the meeting project.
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
    // Shows the current item's page as the current meeting tab.
    void openPage();
    // The fixed items' texts in the current language.
    void retranslate();

    // The context menu of the current item (null without one); the caller
    // owns it.
    QMenu* createContextMenu();

    // Children of "Meeting Page": the pages other than the main seat page.
    bool isPageItem(const QTreeWidgetItem* item) const;

    static QString kindIcon(int kind);
    static QString kindGreyIcon(int kind);

public Q_SLOTS:
    void sl_ReName();
    void sl_DelItem();
    void sl_UpMove();
    void sl_DownMove();
    void sl_SetBackGroundColor();
    void sl_ClearBackGroundColor();
    void sl_SetBackGroundPic();
    void sl_DelBackGroundPic();
    void sl_HideSeatId();
    void sl_OnNotifyUpdateTreeItem(CArrangeView* pView);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

public:
    QTreeWidgetItem* m_pRootItem;
    QTreeWidgetItem* m_pScenePageItem;
    QTreeWidgetItem* m_pMeetingPageItem;
    QTreeWidgetItem* m_pTemplateItem;
    bool m_bShowSeatId;

private:
    // The page tied to the current item, or null.
    CArrangeView* currentPage() const;
    void moveCurrent(int step);
    void refreshPropertyPanel();
};

#endif
