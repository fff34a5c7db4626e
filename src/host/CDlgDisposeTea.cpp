#include "host/CDlgDisposeTea.h"

#include "host/CDisposeTeaTabWidget.h"

#include <QHBoxLayout>

CDlgDisposeTea::CDlgDisposeTea(QWidget* parent)
    : QDialog(parent)
    , m_pTable(new CDisposeTeaTabWidget(this))
{
    (new QHBoxLayout(this))->addWidget(m_pTable);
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
