#ifndef KEL_TOOLS_CTOOL_H
#define KEL_TOOLS_CTOOL_H

#include <QObject>

class CArrangeView;
class CArrangeItem;
class QMouseEvent;
class QKeyEvent;
class QWheelEvent;
class QGraphicsSceneMouseEvent;

// Positions of the tools in the manager's list.
enum EToolIndex {
    TOOL_SELECT = 0,
    TOOL_HAND = 1,
    TOOL_SEAT = 2,
    TOOL_BACKGROUND = 3,
    TOOL_ELECTSCREEN = 4,
    TOOL_CONSELECT = 5,
    TOOL_EDITSELECT = 6,
    TOOL_SIGN = 7,
    TOOL_VOTE = 8,
    TOOL_BTNHOST = 9,
    TOOL_SCALERUBBER = 10,
    TOOL_CUSOR = 11,
    TOOL_KEYBOARD = 12,
    TOOL_CUSTOMIZEBTN = 13,
    TOOL_ELECT = 14,
    TOOL_RATE = 15,
    TOOL_COUNT = 16
};

class CTool : public QObject
{
    Q_OBJECT
public:
    explicit CTool(QObject* parent = nullptr);

    virtual void mousePressEvent(CArrangeView* view, QMouseEvent* event);
    virtual void mouseMoveEvent(CArrangeView* view, QMouseEvent* event);
    virtual void mouseReleaseEvent(CArrangeView* view, QMouseEvent* event);
    virtual void keyPressEvent(CArrangeView* view, QKeyEvent* event);
    virtual void wheelEvent(CArrangeView* view, QWheelEvent* event);
    virtual void itemMousePressEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event);
    virtual void itemMouseMoveEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event);
    virtual void itemMouseReleaseEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event);
    virtual void itemKeyPressEvent(CArrangeItem* item, QKeyEvent* event);

    int m_nPressX;
    int m_nPressY;
};

#endif
