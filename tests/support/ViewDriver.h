#ifndef KEL_TESTS_VIEWDRIVER_H
#define KEL_TESTS_VIEWDRIVER_H

#include "support/ViewEvents.h"

#include <QString>
#include <memory>

class CArrangeScene;
class CArrangeView;
class MainWindow;
class QTemporaryDir;

namespace KelTest {

// A shown main window with one scene-layout page that is the current view,
// for tests that drive the real view with mouse and key events.
class EditingWindow
{
public:
    explicit EditingWindow(QTemporaryDir& programDir);
    ~EditingWindow();

    MainWindow* window() const { return m_window.get(); }
    CArrangeView* view() const;
    CArrangeScene* scene() const;
    // Adds one more scene-layout page and makes it current.
    CArrangeView* addPage(const QString& name);

private:
    std::unique_ptr<MainWindow> m_window;
};

// Puts the tool manager, the work mode and the escape counter back to the
// state the program starts with.
void resetEditingState();

}

#endif
