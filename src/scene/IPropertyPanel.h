#ifndef KEL_SCENE_IPROPERTYPANEL_H
#define KEL_SCENE_IPROPERTYPANEL_H

#include <QList>

class CArrangeItem;
class QGraphicsItem;
class QtBrowserItem;

// The property panel as the views see it: they show their selection in it
// and hand it the rows the operator edits. The panel implements this.
class IPropertyPanel
{
public:
    virtual ~IPropertyPanel() = default;

    virtual void showScene() = 0;
    virtual void showItem(CArrangeItem* item) = 0;
    // The rows every selected item has (one flag per property kind).
    virtual void showItems(const bool mask[48]) = 0;
    virtual void applySceneChange(QtBrowserItem* pItem) = 0;
    virtual void applyItemChanges(QtBrowserItem* pItem, const QList<QGraphicsItem*>& items) = 0;
};

#endif
