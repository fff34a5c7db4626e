#ifndef KEL_TOOLS_CTOOLSELECT_H
#define KEL_TOOLS_CTOOLSELECT_H

#include "tools/CTool.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QSize>

class CArrangeCache;
class QGraphicsItem;

// The selection tool of scene layout: selects items, drags the selection to
// move it (or, with the right button, to move or copy it through a small
// menu), resizes it by an item's handle and opens the selection's menu.
// While the button is down only previews move; the release applies the whole
// edit as one undoable step.
class CToolSelect : public CTool
{
    Q_OBJECT
public:
    // Bits of m_nFlags.
    enum {
        FLAG_LEFT = 1,
        FLAG_MOVE = 2,
        FLAG_RIGHT = 4,
        FLAG_ONHANDLE = 8,
        FLAG_RESIZE = 16
    };

    explicit CToolSelect(QObject* parent = nullptr);
    ~CToolSelect() override;

    void itemMousePressEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event) override;
    void itemMouseMoveEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event) override;
    void itemMouseReleaseEvent(CArrangeItem* item, QGraphicsSceneMouseEvent* event) override;
    virtual void showContextMenu(CArrangeItem* item);

    void resizeSelection();

public Q_SLOTS:
    void sl_moveSel();
    void sl_copySel();

public:
    QMap<QGraphicsItem*, QPointF> m_oldPos;
    QMap<QGraphicsItem*, QSize> m_oldSize;
    QList<CArrangeCache*> m_caches;
    QMap<QGraphicsItem*, QPointF> m_newPos;
    QMap<QGraphicsItem*, QSize> m_newSize;
    int m_nFlags;

protected:
    // True once the pointer has travelled further than the platform's drag
    // distance since the item press, measured on the screen.
    bool pastDragDistance(QGraphicsSceneMouseEvent* event) const;
    // Notes the buttons held at an item press, whether it fell on the
    // item's resize handle, and where on the screen it was.
    void rememberPress(CArrangeItem* item, QGraphicsSceneMouseEvent* event);

    QPointF m_pressScreenPos;

private:
    void startPreviews(CArrangeItem* item);
    void dropPreviews();
    void showDropMenu();
};

#endif
