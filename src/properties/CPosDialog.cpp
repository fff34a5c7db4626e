/*
 * Moves the selected items of one scene to typed coordinates. The constructor fills the boxes,
 * connects them and then records the starting positions. Each edit of a box sets a changed flag
 * and a value, and sl_ensure applies the flagged coordinates and hands the old and new positions
 * to one CAction_Move.
 */
#include "properties/CPosDialog.h"

#include "platform/prompts/Prompts.h"
#include "properties/ItemDialogSupport.h"
#include "scene/CAction_Move.h"
#include "scene/WindowHooks.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CPosDialog::CPosDialog(QWidget* parent, QGraphicsScene* scene)
    : QDialog(parent)
    , m_dNewX(-1.0)
    , m_dNewY(-1.0)
    , m_bXChanged(false)
    , m_bYChanged(false)
    , m_pScene(scene)
{
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // The dialog is destroyed when it closes, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    m_pXBox = new QSpinBox(this);
    m_pYBox = new QSpinBox(this);
    for (QSpinBox* box : {m_pXBox, m_pYBox}) {
        // The minimum stays at the spin box default of 0, so the boxes cover 0 to 5000.
        box->setMaximum(5000);
        box->setFixedWidth(60);
    }
    auto* xRow = new QHBoxLayout;
    xRow->addWidget(new QLabel(QStringLiteral("X:"), this));
    xRow->addWidget(m_pXBox);
    auto* yRow = new QHBoxLayout;
    yRow->addWidget(new QLabel(QStringLiteral("Y:"), this));
    yRow->addWidget(m_pYBox);
    m_pOkButton = new QPushButton(tr("OK"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(xRow);
    layout->addLayout(yRow);
    layout->addWidget(m_pOkButton);

    // Filled before the signals are connected; otherwise showing the present position would set
    // the changed flags and count as an edit.
    loadFromSelection();

    connect(m_pOkButton, &QPushButton::clicked, this, &CPosDialog::sl_ensure);
    connect(m_pXBox, &QSpinBox::valueChanged, this, &CPosDialog::sl_xValueChanged);
    connect(m_pYBox, &QSpinBox::valueChanged, this, &CPosDialog::sl_yValueChanged);

    // Positions are recorded here, before any move, as the old side of the undo step.
    m_oldPos.clear();
    if (m_pScene) {
        for (QGraphicsItem* item : m_pScene->selectedItems())
            m_oldPos[item] = item->pos();
    }
}

void CPosDialog::openForScene(QGraphicsScene* scene)
{
    auto* dlg = new CPosDialog(WindowHooks::window(), scene);
    Prompts::runDialog(dlg);
}

void CPosDialog::loadFromSelection()
{
    // Without an item from soleSelectedItem both boxes stay at 0, and that 0 is not applied unless
    // the operator edits a box.
    QGraphicsItem* item = soleSelectedItem(m_pScene);
    if (!item)
        return;
    // The boxes clamp: left of or above the origin shows 0.
    m_pXBox->setValue(int(item->x()));
    m_pYBox->setValue(int(item->y()));
}

// The flag, not the value, marks an edit: an item at x 12.7 shows 12 and keeps 12.7 unless this
// box is changed.
void CPosDialog::sl_xValueChanged(int nValue)
{
    m_bXChanged = true;
    m_dNewX = nValue;
}

void CPosDialog::sl_yValueChanged(int nValue)
{
    m_bYChanged = true;
    m_dNewY = nValue;
}

// Applies the flagged coordinates to the whole selection. With x typed as 50, items at (10, 20)
// and (30, 40) go to (50, 20) and (50, 40).
void CPosDialog::sl_ensure()
{
    const QList<QGraphicsItem*> selection = m_pScene ? m_pScene->selectedItems() : QList<QGraphicsItem*>();
    for (QGraphicsItem* item : selection) {
        if (m_bXChanged)
            item->setX(m_dNewX);
        if (m_bYChanged)
            item->setY(m_dNewY);
    }
    m_newPos.clear();
    // Read back after both coordinates are set, so the record holds the final position of each
    // item.
    for (QGraphicsItem* item : selection)
        m_newPos[item] = item->pos();
    new CAction_Move(m_oldPos, m_newPos);
    if (m_pScene)
        m_pScene->update(QRectF());
    accept();
    close();
}
