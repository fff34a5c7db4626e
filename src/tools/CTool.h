#ifndef KEL_TOOLS_CTOOL_H
#define KEL_TOOLS_CTOOL_H

#include "scene/ToolIndex.h"

#include <QObject>

class CArrangeView;
class CArrangeItem;
class QMouseEvent;
class QKeyEvent;
class QWheelEvent;
class QGraphicsSceneMouseEvent;

// What a shape, keypad or custom-item placing tool creates. The tool-bar
// popups write these values into the tools, so they must not change.
enum EItemToolKind {
    ITEMTOOL_RECT = 3,
    ITEMTOOL_PIXMAP = 4,
    ITEMTOOL_ELLIPSE = 5,
    ITEMTOOL_PIE = 6,
    ITEMTOOL_COLUMN = 7,
    ITEMTOOL_STATICTEXT = 8,
    ITEMTOOL_DYNAMICTEXT = 9,
    ITEMTOOL_KBPROJECTION = 16,
    ITEMTOOL_KBDVD = 17,
    ITEMTOOL_KBCAMERA = 18,
    ITEMTOOL_PDF = 22,
    ITEMTOOL_BTNRECT = 23,
    ITEMTOOL_BTNPIXMAP = 24,
    ITEMTOOL_BTNELLIPSE = 25
};

// What the seat tool and the name-screen tool create.
enum ESeatToolKind {
    SEATTOOL_TEXT = 2,
    SEATTOOL_HOST = 3,
    SEATTOOL_SEAT = 4
};

// One editing tool. The manager owns exactly one instance of each and hands
// it every mouse, key and wheel event of the views and items while current.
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

    // Position of the last view press, in the view's pixels.
    int m_nPressX;
    int m_nPressY;
};

// After a placement: back to the selection tool of the current work mode,
// unless Shift was held so the operator can keep placing.
void backToSelectTool(QMouseEvent* event);

// The selection tool of the current work mode (0, 5 or 6), or -1.
int selectToolOfCurrentMode();

#endif
