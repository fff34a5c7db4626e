#include "properties/CDlgSetSeatId.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "tools/CAction_SetSeatByID.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CDlgSetSeatId::CDlgSetSeatId(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Edit Seat ID"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    m_pSeatIdBox = new QSpinBox(this);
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
    auto* dlg = new CDlgSetSeatId(g_pMainWindow);
    dlg->loadFromSelection();
    dlg->exec();
}

void CDlgSetSeatId::loadFromSelection()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> selection = scene->selectedItems();
    if (selection.size() != 1)
        return;
    if (auto* seat = dynamic_cast<CArrangeSeat*>(selection.first()))
        m_pSeatIdBox->setValue(seat->m_nSeatId);
}

void CDlgSetSeatId::okClicked()
{
    auto* scene = qobject_cast<CArrangeScene*>(currentScene());
    if (!scene)
        return;
    const QList<QGraphicsItem*> selection = scene->selectedItems();
    if (selection.size() != 1)
        return;
    auto* seat = dynamic_cast<CArrangeSeat*>(selection.first());
    if (!seat || seat->m_nType != ITEM_SEAT)
        return;
    const int newId = m_pSeatIdBox->value();
    CAction_SetSeatByID::Entry entry;
    entry.holder = scene->seatById(newId);
    entry.seat = seat;
    entry.oldId = seat->m_nSeatId;
    entry.newId = newId;
    scene->setSeatId(newId, seat);
    raiseMaxSeatId(newId);
    new CAction_SetSeatByID(QList<CAction_SetSeatByID::Entry>{entry});
    scene->update(QRectF());
    accept();
}

void CDlgSetSeatId::cancelClicked()
{
    close();
}
