#ifndef KEL_SCENE_ISCENETOOLS_H
#define KEL_SCENE_ISCENETOOLS_H

#include "scene/ToolIndex.h"

#include <QMetaObject>

#include <functional>

class CArrangeItem;
class CArrangeView;
class QGraphicsSceneMouseEvent;
class QKeyEvent;
class QMouseEvent;
class QObject;
class QWheelEvent;

// What the views and items hand their events to: the current tool of the
// tool manager, which implements this. The scene reaches it through
// sceneTools() (Globals.h) and knows nothing else of the tools.
class ISceneTools
{
public:
    virtual ~ISceneTools() = default;

    virtual int currentIndex() const = 0;
    virtual void setTool(int n) = 0;
    // Calls the slot with the new tool's index whenever the tool changes,
    // while the receiver lives.
    virtual QMetaObject::Connection onToolChanged(QObject* receiver, std::function<void(int)> slot) = 0;

    virtual void mousePressEvent(CArrangeView* view, QMouseEvent* e) = 0;
    virtual void mouseMoveEvent(CArrangeView* view, QMouseEvent* e) = 0;
    virtual void mouseReleaseEvent(CArrangeView* view, QMouseEvent* e) = 0;
    virtual void keyPressEvent(CArrangeView* view, QKeyEvent* e) = 0;
    virtual void wheelEvent(CArrangeView* view, QWheelEvent* e) = 0;
    virtual void itemMousePressEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* e) = 0;
    virtual void itemMouseMoveEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* e) = 0;
    virtual void itemMouseReleaseEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* e) = 0;
    virtual void itemKeyPressEvent(CArrangeItem* item, QKeyEvent* e) = 0;

    // Ctrl+D: the items of the last copy once more.
    virtual void duplicateCopied() = 0;
    // The items of the last copy are gone; Ctrl+D has nothing to copy.
    virtual void forgetAllCopied() = 0;
};

#endif
