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
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    setFixedSize(400, 300);
    setWindowTitle(tr("Apply Tea"));
}

void CDlgDisposeTea::addRequest(int seatId)
{
    m_pTable->addSeat(seatId);
}

void CDlgDisposeTea::removeRequest(int seatId)
{
    m_pTable->removeSeat(seatId);
}
