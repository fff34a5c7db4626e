/*
 * Shows which functions are withdrawn from the selected seats and writes the operator's choice
 * back to them. The constructor merges the stored permissions of these seats into four check
 * boxes; sl_ok reads the boxes once and gives each selected seat the same four values, first in
 * g_pUnitEnableOpt, then through g_pHost. Seats that differed before are therefore alike after
 * "OK".
 */
#include "host/CDlgSetSeatFunciton.h"

#include "host/CHost.h"
#include "host/CUnitEnableOpt.h"
#include "host/HostGlobals.h"
#include "host/HostTypes.h"
#include "host/SelectedSeats.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneGlobals.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CDlgSetSeatFunciton::CDlgSetSeatFunciton(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Edit Personal Authority"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // Closing deletes the dialog, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    m_pUnit = new QCheckBox(tr("Forbidden  Unit"));
    m_pSpeak = new QCheckBox(tr("Forbidden Speak"));
    m_pSign = new QCheckBox(tr("Forbidden Sign-in"));
    m_pVote = new QCheckBox(tr("Forbidden Voting"));
    m_pOk = new QPushButton(tr("OK"));
    m_pCancel = new QPushButton(tr("Cancel"));

    auto* layout = new QVBoxLayout(this);
    for (QCheckBox* box : {m_pUnit, m_pSpeak, m_pSign, m_pVote})
        layout->addWidget(box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    layout->addLayout(buttons);

    connect(m_pOk, &QPushButton::clicked, this, &CDlgSetSeatFunciton::sl_ok);
    connect(m_pCancel, &QPushButton::clicked, this, &CDlgSetSeatFunciton::sl_close);
    // Connected before the boxes get their first state, so a unit box that starts checked already
    // greys out the other three.
    for (QCheckBox* box : {m_pSpeak, m_pSign, m_pVote})
        connect(m_pUnit, &QCheckBox::toggled, box, &QCheckBox::setDisabled);

    // A box starts checked when any selected unit has that function
    // withdrawn. Seats without a unit id have no permissions to show; were
    // they counted, one of them would check every box and "OK" would
    // withdraw everything from the other seats.
    bool unit = true, mic = true, sign = true, vote = true;
    // Without the stored permissions the four flags stay true and the boxes start unchecked.
    if (g_pUnitEnableOpt) {
        for (CArrangeSeat* seat : selectedSeats(currentScene())) {
            const int id = seat->m_nSeatId;
            if (!isUnitId(id))
                continue;
            // One withdrawn seat is enough: with unit 3 enabled and unit 5 not, true && false
            // leaves false, and the box starts checked.
            unit = unit && g_pUnitEnableOpt->isUnitEnabled(id);
            mic = mic && g_pUnitEnableOpt->isMicEnabled(id);
            sign = sign && g_pUnitEnableOpt->isSignEnabled(id);
            vote = vote && g_pUnitEnableOpt->isVoteEnabled(id);
        }
    }
    // The flags say "enabled" and the boxes say "forbidden", hence the negation here and again in
    // sl_ok.
    m_pUnit->setChecked(!unit);
    m_pSpeak->setChecked(!mic);
    m_pSign->setChecked(!sign);
    m_pVote->setChecked(!vote);
}

void CDlgSetSeatFunciton::sl_close()
{
    // Leaves without storing or sending, so changed boxes have no effect.
    close();
}

void CDlgSetSeatFunciton::sl_ok()
{
    // The three lower boxes count even while the whole unit greys them out.
    const bool unit = !m_pUnit->isChecked();
    const bool mic = !m_pSpeak->isChecked();
    const bool sign = !m_pSign->isChecked();
    const bool vote = !m_pVote->isChecked();
    // The selection is read afresh here, not kept from the constructor.
    for (CArrangeSeat* seat : selectedSeats(currentScene())) {
        const int id = seat->m_nSeatId;
        if (g_pUnitEnableOpt) {
            g_pUnitEnableOpt->setUnitEnabled(id, unit);
            g_pUnitEnableOpt->setMicEnabled(id, mic);
            g_pUnitEnableOpt->setSignEnabled(id, sign);
            g_pUnitEnableOpt->setVoteEnabled(id, vote);
        }
        g_pHost->sl_sendEnableMic(id, mic);
        g_pHost->sl_sendEnableSign(id, sign);
        g_pHost->sl_sendEnableVote(id, vote);
        g_pHost->sl_sendEnableAll(id, unit);
    }
    close();
}
