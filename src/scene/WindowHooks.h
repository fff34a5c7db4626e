#ifndef KEL_SCENE_WINDOWHOOKS_H
#define KEL_SCENE_WINDOWHOOKS_H

#include <QList>

#include <functional>

class CArrangeView;
class QTreeWidgetItem;
class QWidget;

// What the floors below the main window need of it. The window is made
// after them and knows them all; the wiring points these at it. Until then,
// and in a program without a window, they answer null.
namespace WindowHooks {

// The main window, as the parent of the dialogs and message boxes the
// subsystems open.
void setWindowSource(std::function<QWidget*()> source);
QWidget* window();

// The meeting project's pages in page order; null while no meeting project
// is loaded.
void setMeetingPagesSource(std::function<const QList<CArrangeView*>*()> source);
const QList<CArrangeView*>* meetingPages();

// The scene list's entry of a meeting page.
void setPageTreeItemSource(std::function<QTreeWidgetItem*(CArrangeView*)> source);
QTreeWidgetItem* pageTreeItem(CArrangeView* view);

}

#endif
