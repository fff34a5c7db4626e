#ifndef KEL_TOOLS_CTOOLCONSELECT_H
#define KEL_TOOLS_CTOOLCONSELECT_H

#include "tools/CToolSelect.h"

// The selection tool of meeting control. It selects but never moves, copies
// or resizes: presses, clicks and releases go to the item's own handlers
// (buttons start runs, keypads send commands), a right click opens the
// meeting-control menu.
class CToolConSelect : public CToolSelect
{
    Q_OBJECT
public:
    explicit CToolConSelect(QObject* parent = nullptr);

    void itemMousePressEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event) override;
    void itemMouseMoveEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event) override;
    void itemMouseReleaseEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event) override;
    void showContextMenu(CArrangeItem* item) override;
};

#endif
