#include "properties/ItemDialogSupport.h"

#include "app/Globals.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "tools/CAction_SetSeatByID.h"

#include <QGraphicsScene>
#include <QPushButton>

void setUpItemDialog(QDialog* dialog, Qt::WindowFlags flags)
{
    dialog->setWindowFlags(flags);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
}

void showColorOnButton(QPushButton* button, const QColor& color)
{
    QPalette pal = button->palette();
    pal.setBrush(QPalette::All, QPalette::ButtonText, QBrush(color));
    button->setPalette(pal);
}

void giveSeatId(CArrangeScene* scene, CArrangeSeat* seat, int newId)
{
    CAction_SetSeatByID::Entry entry;
    entry.holder = scene->seatById(newId);
    entry.seat = seat;
    entry.oldId = seat->m_nSeatId;
    entry.newId = newId;
    scene->setSeatId(newId, seat);
    raiseMaxSeatId(newId);
    new CAction_SetSeatByID(QList<CAction_SetSeatByID::Entry>{entry});
}
