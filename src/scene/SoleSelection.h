#ifndef KEL_SCENE_SOLESELECTION_H
#define KEL_SCENE_SOLESELECTION_H

#include <QGraphicsScene>
#include <QList>

// The item dialogs open on the one selected item of the current page.

// The one item selected in the scene; null when there is no scene, or no or
// several selected items.
inline QGraphicsItem* soleSelectedItem(QGraphicsScene* scene)
{
    if (!scene)
        return nullptr;
    const QList<QGraphicsItem*> selection = scene->selectedItems();
    return selection.size() == 1 ? selection.first() : nullptr;
}

// The same as the item kind asked for; null when the item is another kind.
template <class Item>
Item* soleSelected(QGraphicsScene* scene)
{
    return dynamic_cast<Item*>(soleSelectedItem(scene));
}

#endif
