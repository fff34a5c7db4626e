/*
 * Builds a modal dialog with three rows, each an address entry with a button: main host, backup
 * host and MAC address. The entries are filled from g_pHost, and each one controls whether its
 * button is enabled. Pressing a button copies the entry's text into the matching host field and
 * then starts the connection or sends the address. Typing alone changes nothing in the host.
 */
#include "host/CDlgNetSetting.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "host/MyIpAddrEdit.h"
#include "host/MyMacAddrEdit.h"
#include "platform/widgets/TextFit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QCoreApplication>
#include <QVBoxLayout>

namespace {
// Puts the three widgets into a new titled box, which becomes their parent. The caller must add
// the box to a layout, as it has no parent yet.
QGroupBox* row(const QString& title, QLabel* label, QWidget* entry, QPushButton* button)
{
    auto* box = new QGroupBox(title);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(label);
    layout->addWidget(entry);
    layout->addWidget(button);
    setFixedSizeForLayout(box, QSize(330, 45));
    return box;
}
}

CDlgNetSetting::CDlgNetSetting(QWidget* parent)
    : QDialog(parent)
{
    // Context and source text together form the key for the translation, so changing either one
    // here loses the translated text.
    setWindowTitle(QCoreApplication::translate("CDlgNetSetting", "Conference Network Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setFixedSize(350, 160);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    m_pHostIp = new MyIpAddrEdit;
    m_pHostIp->setFixedSize(120, 30);
    m_pBackupIp = new MyIpAddrEdit;
    m_pBackupIp->setFixedSize(120, 30);
    m_pMac = new MyMacAddrEdit;
    m_pMac->setFixedSize(155, 30);
    m_pHostIp->setText(g_pHost->m_strHostIP);
    m_pBackupIp->setText(g_pHost->m_strHostBackupIP);
    m_pMac->setText(g_pHost->m_strMAC);

    m_pConnect = new QPushButton(QCoreApplication::translate("CDlgNetSetting", "Connect"));
    setFixedSizeForText(m_pConnect, QSize(70, 22));
    m_pBackup = new QPushButton(QCoreApplication::translate("CDlgNetSetting", "Connect Hot Back CCU"));
    setFixedSizeForText(m_pBackup, QSize(80, 22));
    m_pMacOk = new QPushButton(QCoreApplication::translate("CDlgNetSetting", "OK"));
    setFixedSizeForText(m_pMacOk, QSize(70, 22));
    // Push buttons in a dialog react to Return by default; switched off, Return in an address
    // entry does not start a connection or send a MAC address.
    for (QPushButton* b : {m_pConnect, m_pBackup, m_pMacOk})
        b->setAutoDefault(false);

    auto* hostLabel = new QLabel(QCoreApplication::translate("CDlgNetSetting", "IP Address:"));
    setFixedSizeForText(hostLabel, QSize(70, 23));
    auto* backupLabel = new QLabel(QCoreApplication::translate("CDlgNetSetting", "IP Address:"));
    setFixedSizeForText(backupLabel, QSize(70, 23));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(row(QCoreApplication::translate("CDlgNetSetting", "Conference Settings"), hostLabel, m_pHostIp, m_pConnect));
    layout->addStretch();
    layout->addWidget(row(QCoreApplication::translate("CDlgNetSetting", "Dual-CCU Hot Back"), backupLabel, m_pBackupIp, m_pBackup));
    layout->addStretch();
    layout->addWidget(row(QCoreApplication::translate("CDlgNetSetting", "CAlter MAC Address"), new QLabel(QCoreApplication::translate("CDlgNetSetting", "MAC Address:")), m_pMac, m_pMacOk));

    setFixedSizeForLayout(this, QSize(350, 160));

    // Each button stays off until its entry holds a whole address: a part
    // left empty or past 255 is refused, never stored or sent.
    m_pHostIp->enableWhileWhole(m_pConnect);
    m_pBackupIp->enableWhileWhole(m_pBackup);
    m_pMac->enableWhileWhole(m_pMacOk);

    // A disabled button emits no pressed signal, so the slots take the text without checking it
    // again.
    connect(m_pConnect, &QPushButton::pressed, this, &CDlgNetSetting::sl_clickLinkHost);
    connect(m_pBackup, &QPushButton::pressed, this, &CDlgNetSetting::sl_clickLinkBackupHost);
    connect(m_pMacOk, &QPushButton::pressed, this, &CDlgNetSetting::sl_clickMacEdit);
}

void CDlgNetSetting::sl_clickLinkHost()
{
    // connectHost takes no address, so the new one has to be in the host field before the call.
    // The other two slots keep the same order.
    g_pHost->m_strHostIP = m_pHostIp->text();
    g_pHost->connectHost();
}

void CDlgNetSetting::sl_clickLinkBackupHost()
{
    g_pHost->m_strHostBackupIP = m_pBackupIp->text();
    g_pHost->connectBackupHost();
}

void CDlgNetSetting::sl_clickMacEdit()
{
    g_pHost->m_strMAC = m_pMac->text();
    g_pHost->sendMacAddress();
}

