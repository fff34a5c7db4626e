#ifndef KEL_TESTS_SCENETESTSUPPORT_H
#define KEL_TESTS_SCENETESTSUPPORT_H

#include <QString>
#include <QStringList>

#include <memory>

class CArrangeScene;
class CArrangeView;
class QTemporaryDir;
class QWidget;

// For the tests of the scene linked with the scene library alone: without
// the program's global objects they stand in for what the program sets.
namespace KelTest {

// Points the folders the scene reads at a fresh temporary program folder,
// laid out there as the program lays out one folder, and answers prompts and
// selection menus as nobody there would. The work mode is scene layout.
void initScene(QTemporaryDir& programDir);
// Points the data folders at another program folder, laid out the same way.
void pointFoldersAt(const QString& programFolder);

// The work mode the scene reads (currentWorkMode()), as the program's user
// manager would give it.
void setWorkMode(int mode);

// For a floor's tests that need a page in front and a window for their
// dialogs, in place of the main window: one page (a view with its scene),
// shown, that the scene gives as the current view, inside a window that the
// floors' dialogs take as their parent.
class PageDesk
{
public:
    PageDesk();
    ~PageDesk();
    PageDesk(const PageDesk&) = delete;
    PageDesk& operator=(const PageDesk&) = delete;

    QWidget* window() const { return m_window.get(); }
    CArrangeView* view() const { return m_view; }
    CArrangeScene* scene() const;

private:
    std::unique_ptr<QWidget> m_window;
    CArrangeView* m_view = nullptr;
};

// Collects the scene's error reports ("title|text") while it lives, in
// place of the program's report, and the news it would show as information
// apart from them.
struct SceneReportCatcher {
    SceneReportCatcher();
    ~SceneReportCatcher();
    SceneReportCatcher(const SceneReportCatcher&) = delete;
    SceneReportCatcher& operator=(const SceneReportCatcher&) = delete;
    QStringList reports;
    QStringList news;
};

}

#endif
