/*
 * Sends a typed text through g_pHost, either once to kAllUnits or once for each selected seat of
 * the current scene. sl_sendMsg does the sending and gathers the ids that count as units; tellSent
 * then turns the link state and those ids into one status line. The dialog closes after a send,
 * but stays open when the text is empty or there is no scene.
 */
#include "host/CDlgSendMsg.h"

#include "host/CHost.h"
#include "host/HostDialogs.h"
#include "host/HostGlobals.h"
#include "host/HostTypes.h"
#include "host/SelectedSeats.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

CDlgSendMsg::CDlgSendMsg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Send Message"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // The dialog deletes itself once closed, so it must be created with new and not used
    // afterwards.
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
    // An auto-default button becomes the default while it has the focus; switched off, "Send
    // Message" keeps that role.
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
    // Read before the sends, so that the notice describes the link as it was when they began.
    const bool linkUp = g_pHost->isLinkUp();
    if (m_pBroadcast->isChecked()) {
        g_pHost->sendMessage(kAllUnits, text);
        tellSent(linkUp, {});
        close();
        return;
    }
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    QList<int> units;
    for (CArrangeSeat* seat : selectedSeats(scene)) {
        g_pHost->sendMessage(seat->m_nSeatId, text);
        // A seat without a unit id is sent nothing.
        if (seat->m_nSeatId >= 1 && seat->m_nSeatId <= kLastUnitId)
            units.append(seat->m_nSeatId);
    }
    tellSent(linkUp, units);
    close();
}

// The status line says where the text went; with the link down nothing was
// written, and that is what it says. A name plate in picture mode takes the
// text through its own download dialog, which reports for itself.
void CDlgSendMsg::tellSent(bool linkUp, const QList<int>& units)
{
    if (g_pHost->m_nVfdSendMode != 0)
        return;
    if (!linkUp) {
        SceneNotices::tellOperator(tr("The message was not sent: the host is not connected."));
        return;
    }
    // An empty list alone is ambiguous: a broadcast passes one, and so does a selection without
    // unit ids. The check box tells them apart.
    if (units.isEmpty() && m_pBroadcast->isChecked()) {
        SceneNotices::tellOperator(tr("Message sent to all units."));
        return;
    }
    if (units.isEmpty()) {
        SceneNotices::tellOperator(tr("The message was not sent: no seat is selected."));
        return;
    }
    // Sorted as numbers before they become text: 10 and 2 give "2, 10", where sorted strings would
    // put 10 first.
    QList<int> sorted = units;
    std::sort(sorted.begin(), sorted.end());
    QStringList ids;
    for (int id : sorted)
        ids << QString::number(id);
    SceneNotices::tellOperator(
        tr("Message sent to unit(s) %1.", nullptr, int(ids.size())).arg(ids.join(QStringLiteral(", "))));
}
