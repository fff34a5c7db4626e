#include "ViewEvents.h"

#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

namespace KelTest {

CArrangeView* addFixedPage(CTaskTab* tabs, const QString& name)
{
    CArrangeView* v = tabs->addScene(name);
    tabs->setCurrentWidget(v);
    // A fixed page size keeps zoom figures independent of the window frame.
    v->setFixedSize(800, 600);
    QApplication::processEvents();
    // Show the scene's top left corner, where the tests put their items.
    v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->minimum());
    v->verticalScrollBar()->setValue(v->verticalScrollBar()->minimum());
    return v;
}

QPoint viewPoint(CArrangeView* view, const QPointF& scenePt)
{
    return view->mapFromScene(scenePt);
}

static void sendMouse(CArrangeView* view, QEvent::Type type, const QPointF& scenePt, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    QWidget* vp = view->viewport();
    const QPoint p = viewPoint(view, scenePt);
    QMouseEvent event(type, QPointF(p), QPointF(vp->mapToGlobal(p)), button, buttons, mods);
    QApplication::sendEvent(vp, &event);
}

void mousePress(CArrangeView* view, const QPointF& scenePt, Qt::MouseButton button, Qt::MouseButtons buttons,
                Qt::KeyboardModifiers mods)
{
    sendMouse(view, QEvent::MouseButtonPress, scenePt, button, buttons, mods);
}

void mouseMove(CArrangeView* view, const QPointF& scenePt, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    sendMouse(view, QEvent::MouseMove, scenePt, Qt::NoButton, buttons, mods);
}

void mouseRelease(CArrangeView* view, const QPointF& scenePt, Qt::MouseButton button,
                  Qt::MouseButtons buttonsAfter, Qt::KeyboardModifiers mods)
{
    sendMouse(view, QEvent::MouseButtonRelease, scenePt, button, buttonsAfter, mods);
}

void drag(CArrangeView* view, const QPointF& from, const QPointF& to, Qt::MouseButton button,
          Qt::KeyboardModifiers mods)
{
    mousePress(view, from, button, button, mods);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i)
        mouseMove(view, from + (to - from) * (double(i) / steps), button, mods);
    mouseRelease(view, to, button, Qt::NoButton, mods);
}

void keyClick(CArrangeView* view, int key, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(view, Qt::Key(key), mods);
}

namespace {

// Calls attempt at once and then every 10 ms until it returns true or the
// tries run out.
void retryUntilDone(std::function<bool()> attempt, int tries)
{
    auto step = std::make_shared<std::function<void(int)>>();
    // The step holds itself only weakly; each pending timer holds it, so it
    // goes with the last try instead of keeping itself alive.
    std::weak_ptr<std::function<void(int)>> self = step;
    *step = [attempt, self](int left) {
        if (attempt())
            return;
        auto again = self.lock();
        if (left > 0 && again)
            QTimer::singleShot(10, [again, left]() { (*again)(left - 1); });
    };
    QTimer::singleShot(0, [step, tries]() { (*step)(tries); });
}

}

std::shared_ptr<bool> answerNextPopup(const QString& entryText)
{
    auto seen = std::make_shared<bool>(false);
    retryUntilDone(
        [seen, entryText]() {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return false;
            *seen = true;
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                if (!entryText.isEmpty() && a->text() == entryText)
                    chosen = a;
            }
            menu->close();
            if (chosen)
                chosen->trigger();
            return true;
        },
        200);
    return seen;
}

std::shared_ptr<bool> answerNextMessageBox(std::function<void(QMessageBox*)> answer)
{
    auto seen = std::make_shared<bool>(false);
    // The answer may name the caller's locals: once the caller has let go of
    // the flag, nothing more is answered.
    std::weak_ptr<bool> watch = seen;
    retryUntilDone(
        [watch, answer]() {
            const std::shared_ptr<bool> flag = watch.lock();
            if (!flag)
                return true;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return false;
            *flag = true;
            answer(box);
            return true;
        },
        1000);
    return seen;
}

}
