/*
 * Narrows the scene's selection to its seats by a dynamic cast; a null scene gives an empty list.
 */
#include "host/SelectedSeats.h"

#include "scene/CArrangeSeat.h"

#include <QGraphicsScene>

QList<CArrangeSeat*> selectedSeats(QGraphicsScene* scene)
{
    QList<CArrangeSeat*> seats;
    if (!scene)
        return seats;
    for (QGraphicsItem* item : scene->selectedItems())
        if (auto* seat = dynamic_cast<CArrangeSeat*>(item))
            seats.append(seat);
    return seats;
}
