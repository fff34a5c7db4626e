/*
 * Builds a modal dialog that edits four levels, seven switches and a language choice held in the
 * shared g_pHost object. The constructor copies host values into the widgets, lays them out and
 * connects the signals as its last step. From then on a changed widget runs its slot, which writes
 * the host field and then calls the matching send method. For levels the slider is the hub: the
 * spin box feeds it, and the slider's slot writes the spin box back.
 */
#include "host/CDlgHostDetSetting.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "platform/widgets/TextFit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QDialogButtonBox>

namespace {
// Shown range is the stored value minus the offset.
const int kOffsets[4] = {6, 6, 12, 12};
// Adding the offsets gives the stored ranges: -6 to 4 becomes 0 to 10 for input and output, and
// -12 to 12 becomes 0 to 24 for bass and treble.
const int kLows[4] = {-6, -6, -12, -12};
const int kHighs[4] = {4, 4, 12, 12};
}

// g_pHost is read here and in the slots, so it must point to a host for the dialog's whole life.
// WA_DeleteOnClose deletes the dialog when it closes, so it has to be created with new.
CDlgHostDetSetting::CDlgHostDetSetting(QWidget* parent)
    : QDialog(parent)
    , m_pLanguage(new QButtonGroup(this))
{
    setWindowTitle(tr("CCU Advanced Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setFixedSize(500, 274);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    CHost* host = g_pHost;

    // Same order as the Level enum and the three tables above, so one index picks value, offset
    // and limits together.
    const int stored[4] = {host->m_nInputVol, host->m_nOutputVol, host->m_nBass, host->m_nTreble};
    for (int i = 0; i < 4; ++i) {
        m_pSliders[i] = new QSlider(Qt::Horizontal);
        m_pSpins[i] = new QSpinBox;
        m_pSliders[i]->setRange(kLows[i], kHighs[i]);
        m_pSpins[i]->setRange(kLows[i], kHighs[i]);
        // A stored input volume of 8 shows as 2. Both widgets clamp to their range: a stored 15
        // gives 9 and shows as 4, while the host keeps 15 until the level is moved.
        m_pSliders[i]->setValue(stored[i] - kOffsets[i]);
        m_pSpins[i]->setValue(stored[i] - kOffsets[i]);
    }

    m_pChairSign = new QCheckBox(tr("Start Chairman Unit Sign-in Function"));
    m_pChairVote = new QCheckBox(tr("Start Chairman Unit Voting Function"));
    m_pVersion = new QCheckBox(tr("Open Display Host Version"));
    m_pNeedCard = new QCheckBox(tr("Force Inserting Smart IC Card First"));
    m_pSpeaker = new QCheckBox(tr("Loudspeaker ON/OFF"));
    m_pCardCheck = new QCheckBox(tr("Force Inserting Smart IC Card for Downloading info"));
    m_pTea = new QCheckBox(tr("Tea Service"));
    m_pSpeaker->setChecked(host->m_bEnableSpeaker);
    m_pChairSign->setChecked(host->m_bEnableStartCheckin);
    m_pChairVote->setChecked(host->m_bEnableStartVote);
    m_pTea->setChecked(host->m_bTeaService);
    m_pCardCheck->setChecked(host->m_bCardCheck);
    m_pVersion->setChecked(host->m_bEnableDisplayVersion);
    // The card-first option always opens unchecked.

    m_pChinese = new QPushButton(tr("Chinese"));
    m_pEnglish = new QPushButton(tr("English"));
    m_pChinese->setCheckable(true);
    // Return in a level box must not press a language button.
    m_pChinese->setAutoDefault(false);
    m_pEnglish->setAutoDefault(false);
    m_pEnglish->setCheckable(true);
    // The ids equal the m_nLanguage values that the two language slots store.
    m_pLanguage->addButton(m_pChinese, 0);
    m_pLanguage->addButton(m_pEnglish, 1);
    (host->m_nLanguage == 0 ? m_pChinese : m_pEnglish)->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Volume")));
    const QString labels[4] = {tr("Input:"), tr("Output:"), tr("Low-Volume:"), tr("High-Volume:")};
    for (int i = 0; i < 4; ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(labels[i]));
        row->addWidget(m_pSliders[i]);
        row->addWidget(m_pSpins[i]);
        layout->addLayout(row);
    }
    // The boxes were created without a parent; adding the row to the dialog's layout makes the
    // dialog their parent and owner.
    auto addPair = [layout](QWidget* a, QWidget* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(a);
        row->addWidget(b);
        layout->addLayout(row);
    };
    addPair(m_pChairSign, m_pChairVote);
    addPair(m_pVersion, m_pNeedCard);
    addPair(m_pSpeaker, m_pCardCheck);
    layout->addWidget(m_pTea);
    layout->addWidget(new QLabel(tr("Language Settings")));
    addPair(m_pChinese, m_pEnglish);
    auto* closeButtons = new QDialogButtonBox(QDialogButtonBox::Close);
    closeButtons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // Return confirms what is typed in the dialog; it must not close it.
    closeButtons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(closeButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(closeButtons);
    setFixedSizeForLayout(this, QSize(500, 274));

    // Connected last, so that opening the dialog sends nothing. The spin box
    // moves its slider, and only the slider runs the level slot, so every
    // change sends exactly one frame.
    void (CDlgHostDetSetting::*const levelSlots[4])(int) = {
        &CDlgHostDetSetting::sl_clickInputVolSlider, &CDlgHostDetSetting::sl_clickOutputVolSlider,
        // The bass row is served by the "high" slot and the treble row by the
        // "low" one: the names are kept as they are known.
        &CDlgHostDetSetting::sl_clickHighVolSlider, &CDlgHostDetSetting::sl_clickLowVolSlider};
    // The two setters form a loop that ends by itself, since neither widget signals when given the
    // value it already has. Typing 3 in the input box moves the slider to 3; its slot sets the box
    // to 3 again, which changes nothing, then stores 9 and sends.
    for (int i = 0; i < 4; ++i) {
        connect(m_pSpins[i], &QSpinBox::valueChanged, m_pSliders[i], &QSlider::setValue);
        connect(m_pSliders[i], &QSlider::valueChanged, this, levelSlots[i]);
    }
    connect(m_pSpeaker, &QCheckBox::stateChanged, this, &CDlgHostDetSetting::sl_clickSpeakCheckBox);
    connect(m_pChairSign, &QCheckBox::stateChanged, this, &CDlgHostDetSetting::sl_clickRegCheckBox);
    connect(m_pChairVote, &QCheckBox::stateChanged, this, &CDlgHostDetSetting::sl_clickVoteCheckBox);
    connect(m_pTea, &QCheckBox::stateChanged, this, &CDlgHostDetSetting::sl_clickTeaApplayCheckBox);
    connect(m_pCardCheck, &QCheckBox::stateChanged, this, &CDlgHostDetSetting::sl_clickCardCheckBox);
    connect(m_pNeedCard, &QCheckBox::stateChanged, this, &CDlgHostDetSetting::sl_usedNeedCardBox);
    connect(m_pVersion, &QCheckBox::stateChanged, this, &CDlgHostDetSetting::sl_clickVersionCheckBox);
    // pressed comes before the click changes the checked state, so these slots store fixed numbers
    // instead of asking the group.
    connect(m_pChinese, &QPushButton::pressed, this, &CDlgHostDetSetting::sl_clickChinaButton);
    connect(m_pEnglish, &QPushButton::pressed, this, &CDlgHostDetSetting::sl_clickEnglishButton);
}

// After a drag the spin box is still behind and catches up here. The field is written before the
// send, which takes no argument and so cannot be handed the new level.
void CDlgHostDetSetting::sl_clickInputVolSlider(int val)
{
    m_pSpins[InputLevel]->setValue(val);
    g_pHost->m_nInputVol = val + kOffsets[InputLevel];
    g_pHost->sendInputVol();
}

void CDlgHostDetSetting::sl_clickOutputVolSlider(int val)
{
    m_pSpins[OutputLevel]->setValue(val);
    g_pHost->m_nOutputVol = val + kOffsets[OutputLevel];
    g_pHost->sendOutputVol();
}

void CDlgHostDetSetting::sl_clickHighVolSlider(int val)
{
    m_pSpins[BassLevel]->setValue(val);
    g_pHost->m_nBass = val + kOffsets[BassLevel];
    g_pHost->sendBass();
}

void CDlgHostDetSetting::sl_clickLowVolSlider(int val)
{
    m_pSpins[TrebleLevel]->setValue(val);
    g_pHost->m_nTreble = val + kOffsets[TrebleLevel];
    g_pHost->sendTreble();
}

// The box has no third state, so isChecked gives the full answer. The returned state is dropped
// when a signal makes the call. The other check box slots work the same way.
int CDlgHostDetSetting::sl_clickSpeakCheckBox(int state)
{
    g_pHost->m_bEnableSpeaker = m_pSpeaker->isChecked();
    g_pHost->sendSpeaker();
    return state;
}

int CDlgHostDetSetting::sl_clickRegCheckBox(int state)
{
    g_pHost->m_bEnableStartCheckin = m_pChairSign->isChecked();
    g_pHost->sendChairmanSignIn();
    return state;
}

int CDlgHostDetSetting::sl_clickVoteCheckBox(int state)
{
    g_pHost->m_bEnableStartVote = m_pChairVote->isChecked();
    g_pHost->sendChairmanVote();
    return state;
}

int CDlgHostDetSetting::sl_clickTeaApplayCheckBox(int state)
{
    g_pHost->m_bTeaService = m_pTea->isChecked();
    g_pHost->sendTeaService();
    return state;
}

int CDlgHostDetSetting::sl_clickCardCheckBox(int state)
{
    g_pHost->m_bCardCheck = m_pCardCheck->isChecked();
    g_pHost->sendCardCheck();
    return state;
}

int CDlgHostDetSetting::sl_usedNeedCardBox(int state)
{
    g_pHost->m_bNeedCardFirst = m_pNeedCard->isChecked();
    g_pHost->sendNeedCardFirst();
    return state;
}

int CDlgHostDetSetting::sl_clickVersionCheckBox(int state)
{
    g_pHost->m_bEnableDisplayVersion = m_pVersion->isChecked();
    g_pHost->sendShowVersion();
    return state;
}

void CDlgHostDetSetting::sl_clickChinaButton()
{
    g_pHost->m_nLanguage = 0;
    g_pHost->sendHostLanguage();
}

// The constructor checks the English button for any stored language other than 0, not just for
// this 1.
void CDlgHostDetSetting::sl_clickEnglishButton()
{
    g_pHost->m_nLanguage = 1;
    g_pHost->sendHostLanguage();
}
