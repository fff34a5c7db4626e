#ifndef KEL_TESTS_VIEWEVENTS_H
#define KEL_TESTS_VIEWEVENTS_H

#include <QPoint>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>

class CArrangeView;
class CTaskTab;
class QMessageBox;

// Driving a real view, with or without the main window around it.
namespace KelTest {

// Adds a scene-layout page of a fixed size to the tabs, makes it current and
// shows its top left corner.
CArrangeView* addFixedPage(CTaskTab* tabs, const QString& name);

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
