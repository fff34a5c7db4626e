#ifndef KEL_TESTS_VIEWDRIVER_H
#define KEL_TESTS_VIEWDRIVER_H

#include <QPoint>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>

class CArrangeScene;
class CArrangeView;
class MainWindow;
class QMessageBox;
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

// Mouse events on the view's viewport at the pixel showing a scene point.
QPoint viewPoint(CArrangeView* view, const QPointF& scenePt);
void mousePress(CArrangeView* view, const QPointF& scenePt, Qt::MouseButton button,
                Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier);
void mouseMove(CArrangeView* view, const QPointF& scenePt, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods = Qt::NoModifier);
void mouseRelease(CArrangeView* view, const QPointF& scenePt, Qt::MouseButton button,
                  Qt::MouseButtons buttonsAfter, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Press, several moves on the way and release of one button.
void drag(CArrangeView* view, const QPointF& from, const QPointF& to, Qt::MouseButton button,
          Qt::KeyboardModifiers mods = Qt::NoModifier);
void keyClick(CArrangeView* view, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);

// Arranges for the next popup menu to be answered by triggering the entry
// with that text (or closed, for an empty text). Returns a flag that turns
// true once the menu was seen.
std::shared_ptr<bool> answerNextPopup(const QString& entryText);

// Arranges for the next modal message box to be handed to answer once it is
// the active modal widget (within ten seconds). Returns a flag that turns
// true once the box was seen; the box is looked for only while the caller
// holds the flag.
std::shared_ptr<bool> answerNextMessageBox(std::function<void(QMessageBox*)> answer);

}

#endif
