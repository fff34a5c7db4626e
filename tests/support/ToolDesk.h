#ifndef KEL_TESTS_TOOLDESK_H
#define KEL_TESTS_TOOLDESK_H

#include <QString>
#include <memory>

class CArrangeScene;
class CArrangeView;
class CCentralWidget;
class QTemporaryDir;
class QWidget;

namespace KelTest {

// For the tools' tests linked with the tools alone: the central area the
// main window would hold, shown on its own in a window that the floors'
// dialogs take as their parent, with the tool manager and one scene-layout
// page that is the current view. The work mode is set with setWorkMode(), as
// the program's user manager would give it.
class ToolDesk
{
public:
    explicit ToolDesk(QTemporaryDir& programDir);
    ~ToolDesk();

    CCentralWidget* centralArea() const { return m_pCentral; }
    QWidget* window() const { return m_desk.get(); }
    CArrangeView* view() const;
    CArrangeScene* scene() const;
    // Adds one more scene-layout page and makes it current.
    CArrangeView* addPage(const QString& name);

private:
    std::unique_ptr<QWidget> m_desk;
    CCentralWidget* m_pCentral = nullptr;
};

// Puts the tool manager, the work mode and the escape counter back to the
// state the program starts with.
void resetToolDesk();

}

#endif
