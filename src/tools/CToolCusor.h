#ifndef KEL_TOOLS_CTOOLCUSOR_H
#define KEL_TOOLS_CTOOLCUSOR_H

#include "tools/CTool.h"

#include <functional>
#include <optional>

class QWidget;

// The seat-number cursor ("Assign ID"): a left click on a seat gives it the
// number g_nNextSeatId and counts on; the wheel changes the number.
class CToolCusor : public CTool
{
    Q_OBJECT
public:
    static constexpr int kMaxNumber = 4000;

    explicit CToolCusor(QObject* parent = nullptr);

    void mousePressEvent(CArrangeView* view, QMouseEvent* event) override;
    void mouseMoveEvent(CArrangeView* view, QMouseEvent* event) override;
    void mouseReleaseEvent(CArrangeView* view, QMouseEvent* event) override;
    void wheelEvent(CArrangeView* view, QWheelEvent* event) override;
    void itemMousePressEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event) override;
    void itemMouseMoveEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event) override;
    void itemMouseReleaseEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event) override;

    // The number after a wheel turn from `current`: 100 a step with Shift,
    // else 1, up for a positive delta, down otherwise, held within 1..4000.
    static int wheelStep(int current, int delta, bool shift);

    // Asked when the tool is chosen from its button: the number to give
    // first. It proposes g_nNextSeatId, or the next number after it that no
    // seat of the page holds; cancelling keeps g_nNextSeatId. Tests answer
    // through the asker below.
    static void askStartNumber(QWidget* parent);
    // Given the number shown and the highest allowed, returns the chosen
    // one or nothing for a cancel. An empty asker restores the real dialog.
    using StartNumberAsker = std::function<std::optional<int>(QWidget* parent, int current, int highest)>;
    static StartNumberAsker setStartNumberAsker(StartNumberAsker asker);

Q_SIGNALS:
    // The number to give next changed; the main window redraws the cursor
    // (MainWindow::sl_clickToolCusor).
    void si_nextSeatIdChanged();
};

#endif
