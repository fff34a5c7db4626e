#ifndef KEL_HOST_SELECTEDSEATS_H
#define KEL_HOST_SELECTEDSEATS_H

#include <QList>

class CArrangeSeat;
class QGraphicsScene;

// The seats among the scene's selected items, in selection order.
QList<CArrangeSeat*> selectedSeats(QGraphicsScene* scene);

#endif
