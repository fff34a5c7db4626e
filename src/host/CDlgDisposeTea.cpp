/*
 * Wraps the request table in a dialog of fixed size and passes seats on to it. Close merely
 * rejects the dialog; nothing here empties the table then.
 */
#include "host/CDlgDisposeTea.h"

#include "host/CDisposeTeaTabWidget.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

CDlgDisposeTea::CDlgDisposeTea(QWidget* parent)
    : QDialog(parent)
    , m_pTable(new CDisposeTeaTabWidget(this))
{
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_pTable);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_pCloseButton = buttons->button(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    setFixedSize(400, 300);
    // Comes last because it writes to the Close button and the table, which must both exist by
    // now.
    retranslate();
}

void CDlgDisposeTea::retranslate()
{
    m_pCloseButton->setText(tr("Close"));
    setWindowTitle(tr("Apply Tea"));
    m_pTable->retranslate();
}

void CDlgDisposeTea::addRequest(int seatId)
{
    m_pTable->addSeat(seatId);
}

void CDlgDisposeTea::removeRequest(int seatId)
{
    m_pTable->removeSeat(seatId);
}
