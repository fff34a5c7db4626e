#ifndef KEL_DEVICES_SELECTEDITEMEDIT_H
#define KEL_DEVICES_SELECTEDITEMEDIT_H

#include "scene/SoleSelection.h"

#include <QGraphicsScene>
#include <QList>
#include <QMap>

#include <type_traits>
#include <utility>

// The settings dialogs of the device items open on the one selected item and
// write their values into every selected item of their kind, keeping each
// item's value before and after the change for the undo step.

// Each changed item's value before and after the change, keyed by the item.
template <class Value>
struct SelectedItemChange
{
    QMap<QGraphicsItem*, Value> before;
    QMap<QGraphicsItem*, Value> after;
};

// Runs `write` on every selected T of the scene, in selection order, and
// keeps what `read` gives for it before and after; items of other kinds are
// left alone and left out.
template <class T, class Read, class Write>
auto changeSelectedItems(QGraphicsScene& scene, Read read, Write write)
    -> SelectedItemChange<std::decay_t<decltype(read(std::declval<T*>()))>>
{
    SelectedItemChange<std::decay_t<decltype(read(std::declval<T*>()))>> change;
    const QList<QGraphicsItem*> selected = scene.selectedItems();
    for (QGraphicsItem* gi : selected) {
        auto* item = dynamic_cast<T*>(gi);
        if (!item)
            continue;
        change.before.insert(gi, read(item));
        write(item);
        change.after.insert(gi, read(item));
    }
    return change;
}

#endif
