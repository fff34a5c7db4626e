#include "host/CDlgSendMsg.h"

#include "app/Globals.h"
#include "host/CHost.h"
#include "host/HostDialogs.h"
#include "host/HostTypes.h"
#include "host/SelectedSeats.h"
#include "scene/CArrangeSeat.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

CDlgSendMsg::CDlgSendMsg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Send Message"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    m_pText = new QTextEdit;
    m_pText->setFixedSize(400, 200);
    m_pBroadcast = new QCheckBox(tr("Send Broadcast Message"));
    m_pSend = new QPushButton(tr("Send Message"));
    m_pSend->setDefault(true);
    m_pSend->setFixedWidth(100);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Message Context:")));
    layout->addWidget(m_pText);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pBroadcast);
    row->addStretch();
    row->addWidget(m_pSend);
    auto* close = new QPushButton(tr("Close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    layout->addLayout(row);

    connect(m_pSend, &QPushButton::clicked, this, &CDlgSendMsg::sl_sendMsg);
}

void CDlgSendMsg::sl_sendMsg()
{
    const QString text = m_pText->toPlainText();
    if (text.isEmpty()) {
        HostDialogs::showInfo(this, tr("Warning"), tr("Message Context cann't empty."));
        return;
    }
    if (m_pBroadcast->isChecked()) {
        g_pHost->sendMessage(kAllUnits, text);
        close();
        return;
    }
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    for (CArrangeSeat* seat : selectedSeats(scene))
        g_pHost->sendMessage(seat->m_nSeatId, text);
    close();
}
