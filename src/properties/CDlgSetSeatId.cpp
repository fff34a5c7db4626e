/*
 * Changes the id of the one selected seat. Loading offers the seat's own number, or a free one if
 * it has none. OK looks the seat up again, asks SeatIdGuard whether the number may be taken from
 * other seats that hold it, and only then assigns it through giveSeatId. A refusal leaves both the
 * seat and the open dialog as they were.
 */
#include "properties/CDlgSetSeatId.h"

#include "properties/ItemDialogSupport.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"
#include "scene/WindowHooks.h"
#include "tools/CAction_SetSeatByID.h"
#include "tools/SeatIdGuard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CDlgSetSeatId::CDlgSetSeatId(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Edit Seat ID"));
    setUpItemDialog(this);

    m_pSeatIdBox = new QSpinBox(this);
    // 0 stands for a seat without a number, so real ids run from 1 to 3999.
    m_pSeatIdBox->setRange(0, 3999);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Seat ID:"), this));
    row->addWidget(m_pSeatIdBox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(row);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &CDlgSetSeatId::okClicked);
    connect(cancel, &QPushButton::clicked, this, &CDlgSetSeatId::cancelClicked);
}

void CDlgSetSeatId::openForSelection()
{
    openLoadedForSelection<CDlgSetSeatId>(WindowHooks::window());
}

void CDlgSetSeatId::loadFromSelection()
{
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    auto* seat = soleSelected<CArrangeSeat>(scene);
    if (!seat)
        return;
    // A seat without a number is offered the lowest one no seat holds, so
    // that a plain OK takes no seat's id; a numbered seat shows its own.
    m_pSeatIdBox->setValue(seat->m_nSeatId != 0 ? seat->m_nSeatId : SeatIdGuard::nextFreeId(scene, 1));
}

void CDlgSetSeatId::okClicked()
{
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    if (!scene)
        return;
    // The seat is taken from the current selection and not kept from loading, so OK does nothing
    // unless a sole seat is selected at that moment.
    auto* seat = soleSelected<CArrangeSeat>(scene);
    if (!seat || seat->m_nType != ITEM_SEAT)
        return;
    // The seat itself is excluded from the search for holders: confirming seat 7 with 7 finds no
    // conflict, while entering 12 finds any other seat numbered 12.
    const int newId = m_pSeatIdBox->value();
    // Kept open on a no, for another number.
    if (!SeatIdGuard::mayTake(this, windowTitle(), SeatIdGuard::heldByOthers(scene, {seat}, newId, 1)))
        return;
    giveSeatId(scene, seat, newId);
    scene->update(QRectF());
    accept();
}

void CDlgSetSeatId::cancelClicked()
{
    close();
}
