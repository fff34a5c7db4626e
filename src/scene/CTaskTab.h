#ifndef KEL_SCENE_CTASKTAB_H
#define KEL_SCENE_CTASKTAB_H

#include <QList>
#include <QTabWidget>

class CArrangeScene;
class CArrangeTabBar;
class CArrangeView;

// A tab widget whose pages are scene views, with a CArrangeTabBar as its
// tab bar. Closing a tab only takes the page off the tabs: the page itself
// belongs to its project.
class CTaskTab : public QTabWidget
{
    Q_OBJECT
public:
    explicit CTaskTab(QWidget* parent = nullptr);

    CArrangeView* currentView() const;
    CArrangeView* viewAt(int index) const;
    // A new page as the last tab, its scene named name; the page's view is
    // returned (its scene is view->arrangeScene()).
    CArrangeView* addScene(const QString& name);
    // The scene of every tab, in tab order.
    QList<CArrangeScene*> scenes() const;
    // The tab of the page, or -1.
    int indexOfScene(const CArrangeScene* scene) const;

    CArrangeTabBar* arrangeTabBar() const { return m_pTabBar; }

public Q_SLOTS:
    void slotTabRemoved(int nIndex);
    // Opens the member photo dialog.
    void sl_addMemberDlg();

public:
    CArrangeTabBar* m_pTabBar;
};

#endif
