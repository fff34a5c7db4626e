#include "devices/CDlgEtextIP.h"

#include "devices/CEtextHost.h"
#include "devices/DeviceGlobals.h"
#include "devices/SelectedItemEdit.h"
#include "host/MyIpAddrEdit.h"
#include "host/MyMacAddrEdit.h"
#include "platform/prompts/Prompts.h"
#include "scene/CArrangeText.h"
#include "scene/CArrangeView.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CDlgEtextIP::CDlgEtextIP(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Network Settings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    m_pIpLabel = new QLabel(tr("IP:"), this);
    m_pIpLabel->setFixedWidth(100);
    m_pIpEdit = new MyIpAddrEdit(this);
    // The entry places its fields by hand; give the row room for them.
    m_pIpEdit->setMinimumSize(120, 20);
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedWidth(75);

    m_pCabinetBox = new QSpinBox(this);
    m_pCabinetBox->setRange(1, 99);

    m_pMacEdit = new MyMacAddrEdit(this);
    m_pMacEdit->setFixedWidth(155);
    m_pMacEdit->setMinimumHeight(20);
    m_pAlterButton = new QPushButton(tr("Alter"), this);

    auto* ipRow = new QHBoxLayout;
    ipRow->addWidget(m_pIpLabel);
    ipRow->addWidget(m_pIpEdit);
    ipRow->addWidget(m_pOkButton);

    auto* cabinetRow = new QHBoxLayout;
    cabinetRow->addWidget(new QLabel(tr("Cabinet Amount"), this));
    cabinetRow->addStretch();
    cabinetRow->addWidget(m_pCabinetBox);
    cabinetRow->addStretch();

    auto* macRow = new QHBoxLayout;
    macRow->addWidget(new QLabel(tr("Edit MAC address"), this));
    macRow->addWidget(m_pMacEdit);
    macRow->addWidget(m_pAlterButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ipRow);
    layout->addLayout(cabinetRow);
    layout->addLayout(macRow);

    // "OK" keeps the address and "Alter" sends the MAC address: each waits
    // until its entry is whole, so a refused part is never kept or sent.
    m_pIpEdit->enableWhileWhole(m_pOkButton);
    m_pMacEdit->enableWhileWhole(m_pAlterButton);

    connect(m_pOkButton, &QPushButton::clicked, this, &CDlgEtextIP::sl_SendIp);
    connect(m_pAlterButton, &QPushButton::clicked, this, &CDlgEtextIP::sl_Mac);
}

void CDlgEtextIP::runFromSelection(QWidget* parent)
{
    auto* dialog = new CDlgEtextIP(parent);
    dialog->loadFromSelection();
    Prompts::runDialog(dialog);
}

CArrangeText* CDlgEtextIP::selectedPlate() const
{
    return soleSelected<CArrangeText>(currentScene());
}

void CDlgEtextIP::loadFromSelection()
{
    CArrangeText* plate = selectedPlate();
    if (!plate)
        return;
    m_pIpEdit->setText(plate->m_strIP);
    m_pCabinetBox->setValue(plate->m_nBoxCount);
    m_pMacEdit->setText(plate->m_strMac);
}

void CDlgEtextIP::sl_SendIp()
{
    QGraphicsScene* scene = currentScene();
    if (!scene || scene->selectedItems().size() >= 2)
        return;
    if (CArrangeText* plate = selectedPlate()) {
        // Through the item, so the scene learns its new bounds.
        plate->setBoxCount(m_pCabinetBox->value());
        plate->m_strIP = m_pIpEdit->text();
        // The panel shows the plate's address: it shows the new one now.
        if (CArrangeView* view = currentView())
            view->updatePropertyPanel();
    }
    close();
}

void CDlgEtextIP::sl_Mac()
{
    CArrangeText* plate = selectedPlate();
    if (!plate)
        return;
    plate->m_strMac = m_pMacEdit->text();
    // To the address the item keeps: an address typed above is not in use
    // until "OK" has stored it.
    if (g_pEtextHost)
        g_pEtextHost->sendMacSet(plate->m_strMac, plate->m_strIP);
}
