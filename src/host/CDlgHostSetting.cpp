/*
 * Builds a dialog for name display, microphone mode and count, voting options and the way voters
 * and sign-ins are counted, all held in the shared g_pHost object. The constructor fills the
 * controls from the host and connects them last. After that each slot stores its value in the host
 * and, except for anonymous voting, calls a send or notify method. Some choices steer others:
 * microphone mode 2 fixes the speaker count, a vote type can force the sign-in option, and a
 * custom sign-in count switches the vote type as well.
 */
#include "host/CDlgHostSetting.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "platform/widgets/TextFit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QDialogButtonBox>

namespace {
// Once the border is styled, Qt no longer draws the combo box natively, so the arrow and the
// drop-down part need rules of their own.
const char* const kComboStyle =
    "QComboBox{border:1px solid rgb(180, 180, 180);}QComboBox QAbstractItemView::item{height:30px;}"
    "QComboBox::down-arrow{image:url(:/images/skin/ComboBox-D.png);}QComboBox::drop-down{width:20px; "
    "border-left:1px solid rgb(180, 180, 180);}";
}

// Needs g_pHost set beforehand, and creation with new, because the dialog deletes itself on
// closing.
CDlgHostSetting::CDlgHostSetting(QWidget* parent)
    : QDialog(parent)
    , m_pDisplayGroup(new QButtonGroup(this))
    , m_pMicModeGroup(new QButtonGroup(this))
    , m_pMaxSpeakGroup(new QButtonGroup(this))
{
    setWindowTitle(tr("Host Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setFixedSize(500, 380);
    setAttribute(Qt::WA_DeleteOnClose);
    CHost* host = g_pHost;

    // Name display.
    QPushButton* name = addButton(m_pDisplayGroup, tr("Name"), 1);
    // Button ids are the stored m_eVFDDisplayMode values, and they differ from the order on
    // screen: name is 1, position is 2 and the combined form is 0.
    QPushButton* position = addButton(m_pDisplayGroup, tr("Position"), 2);
    QPushButton* both = addButton(m_pDisplayGroup, tr("Name/Position"), 0);
    // A stored value other than 1 or 2 shows as "Name/Position"; the host field itself is left as
    // it is.
    m_pDisplayGroup->button(host->m_eVFDDisplayMode == 1 || host->m_eVFDDisplayMode == 2 ? host->m_eVFDDisplayMode
                                                                                        : 0)
        ->setChecked(true);

    // Microphone mode and count.
    QPushButton* fifo = addButton(m_pMicModeGroup, tr("FIFO"), 0);
    QPushButton* normal = addButton(m_pMicModeGroup, tr("NORMAL"), 1);
    QPushButton* free = addButton(m_pMicModeGroup, tr("FREE"), 2);
    QPushButton* apply = addButton(m_pMicModeGroup, tr("APPLY"), 3);
    // The ids are codes, not counts: 0, 1, 2 and 3 stand for 1, 2, 4 and 6 speakers, so a stored 2
    // checks the button "4".
    QPushButton* one = addButton(m_pMaxSpeakGroup, tr("1"), 0);
    QPushButton* two = addButton(m_pMaxSpeakGroup, tr("2"), 1);
    QPushButton* four = addButton(m_pMaxSpeakGroup, tr("4"), 2);
    QPushButton* six = addButton(m_pMaxSpeakGroup, tr("6"), 3);
    const int mode = host->m_eMicOpenSwitchMode;
    (mode >= 0 && mode <= 2 ? m_pMicModeGroup->button(mode) : apply)->setChecked(true);
    // Matches what sl_clickMicGroupBtton does for mode 2, so the smaller counts are also disabled
    // when the dialog opens in that mode.
    if (mode == 2) {
        six->setChecked(true);
        one->setEnabled(false);
        two->setEnabled(false);
        four->setEnabled(false);
    }
    const int maxOpen = host->m_eMicMaxOpen;
    (maxOpen >= 0 && maxOpen <= 2 ? m_pMaxSpeakGroup->button(maxOpen) : six)->setChecked(true);

    // Voting options and counting rules.
    m_pMustSign = new QCheckBox(tr("Force Sign-in First"));
    m_pFirstEnable = new QCheckBox(tr("Effective at the first time"));
    m_pAnonymity = new QCheckBox(tr("Anonymous Voting"));
    m_pMustSign->setChecked(host->m_bCheckinBeforeVote);
    m_pFirstEnable->setChecked(host->m_bFirstVoteValid);
    m_pAnonymity->setChecked(host->m_bSceretVote);

    m_pVoteType = new QComboBox;
    // The item order is part of the stored data: the index goes unchanged into m_nVoteType, and
    // applyVoteType tests for 0, 1 and 2. The sign-in list below relies on its order in the same
    // way.
    m_pVoteType->addItems({tr("All Senator"), tr("Sign-in Person Selection"), tr("Customize")});
    m_pSignType = new QComboBox;
    m_pSignType->addItems({tr("All Conference Person"), tr("Customize")});
    for (QComboBox* combo : {m_pVoteType, m_pSignType}) {
        combo->setStyleSheet(QLatin1String(kComboStyle));
        setFixedWidthForText(combo, 120);
    }
    m_pVoteType->setCurrentIndex(host->m_nVoteType);
    m_pSignType->setCurrentIndex(host->m_nSignInType);

    m_pVoteSum = new QSpinBox;
    m_pSignSum = new QSpinBox;
    // Both boxes start disabled; the two apply calls below enable them for the custom types. The
    // range turns a stored 0 into a shown 1, without writing that back to the host.
    for (QSpinBox* spin : {m_pVoteSum, m_pSignSum}) {
        spin->setRange(1, 4000);
        spin->setFixedWidth(120);
        spin->setEnabled(false);
    }
    m_pVoteSum->setValue(host->m_nVoteSum);
    m_pSignSum->setValue(host->m_nSignInSum);
    // Needs m_pMustSign and m_pVoteSum to exist already. For type 1 it ticks the sign-in box,
    // which stores nothing yet because the slot is not connected.
    applyVoteType(m_pVoteType->currentIndex());
    applySignType(m_pSignType->currentIndex());

    // Layout.
    auto* displayBox = new QGroupBox(tr("Name Display Unit Information"));
    auto* displayRow = new QHBoxLayout(displayBox);
    for (QPushButton* b : {name, position, both})
        displayRow->addWidget(b);

    auto* micBox = new QGroupBox(tr("Microphone Settings"));
    auto* micRows = new QVBoxLayout(micBox);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(new QLabel(tr("Conference Mode:")));
    for (QPushButton* b : {fifo, normal, free, apply})
        modeRow->addWidget(b);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(tr("Max Active Speakers:")));
    for (QPushButton* b : {one, two, four, six})
        countRow->addWidget(b);
    micRows->addLayout(modeRow);
    micRows->addLayout(countRow);

    auto* voteBox = new QGroupBox(tr("Voting Settings"));
    auto* voteRow = new QHBoxLayout(voteBox);
    voteRow->addWidget(m_pMustSign);
    voteRow->addWidget(m_pFirstEnable);
    voteRow->addWidget(m_pAnonymity);

    auto* amountBox = new QGroupBox(tr("Voting and Sign-in Amount Settings"));
    auto* amountRows = new QVBoxLayout(amountBox);
    auto* voteAmount = new QHBoxLayout;
    voteAmount->addWidget(new QLabel(tr("Voting Person AmountType")));
    voteAmount->addWidget(m_pVoteType);
    voteAmount->addWidget(new QLabel(tr("Customize")));
    voteAmount->addWidget(m_pVoteSum);
    auto* signAmount = new QHBoxLayout;
    signAmount->addWidget(new QLabel(tr("Sign-in Person Selection")));
    signAmount->addWidget(m_pSignType);
    signAmount->addWidget(new QLabel(tr("Customize")));
    signAmount->addWidget(m_pSignSum);
    amountRows->addLayout(voteAmount);
    amountRows->addLayout(signAmount);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(displayBox);
    layout->addWidget(micBox);
    layout->addWidget(voteBox);
    layout->addWidget(amountBox);
    auto* closeButtons = new QDialogButtonBox(QDialogButtonBox::Close);
    closeButtons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // Return confirms what is typed in the dialog; it must not close it.
    closeButtons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(closeButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(closeButtons);
    setFixedSizeForLayout(this, QSize(500, 380));

    // Connected last, so that filling the controls writes and sends nothing.
    connect(m_pDisplayGroup, &QButtonGroup::idClicked, this, &CDlgHostSetting::sl_clickEVFDDisplayMode);
    connect(m_pMicModeGroup, &QButtonGroup::idClicked, this, &CDlgHostSetting::sl_clickMicGroupBtton);
    connect(m_pMaxSpeakGroup, &QButtonGroup::idClicked, this, &CDlgHostSetting::sl_clickMaxSpeakBtton);
    connect(m_pVoteType, &QComboBox::currentIndexChanged, this, &CDlgHostSetting::sl_setVoteLimit);
    connect(m_pSignType, &QComboBox::currentIndexChanged, this, &CDlgHostSetting::sl_setSignLimit);
    // editingFinished comes on Return or loss of focus, so a half-typed count is not sent. It does
    // not fire on setValue, which is why sl_setSignLimit calls the vote slot itself.
    connect(m_pVoteSum, &QSpinBox::editingFinished, this, &CDlgHostSetting::sl_VoteUserEditingFinished);
    connect(m_pSignSum, &QSpinBox::editingFinished, this, &CDlgHostSetting::sl_SignUserEditingFinished);
    // stateChanged does fire when code ticks the box, and applyVoteType depends on that to get the
    // forced sign-in option stored and sent.
    connect(m_pMustSign, &QCheckBox::stateChanged, this, &CDlgHostSetting::sl_clickMustSign);
    connect(m_pFirstEnable, &QCheckBox::stateChanged, this, &CDlgHostSetting::sl_clickFirstEnable);
    connect(m_pAnonymity, &QCheckBox::stateChanged, this, &CDlgHostSetting::sl_clickAnonymityVote);
}

// The group makes its buttons exclusive but does not own them; they get their parent when their
// row joins a group box layout. The id must be explicit, as the slots store it in the host.
QPushButton* CDlgHostSetting::addButton(QButtonGroup* group, const QString& text, int id)
{
    auto* button = new QPushButton(text);
    button->setCheckable(true);
    // Return in a count box finishes the edit; it must not press a button.
    button->setAutoDefault(false);
    group->addButton(button, id);
    return button;
}

void CDlgHostSetting::sl_clickEVFDDisplayMode(int buttonid)
{
    if (buttonid >= 0 && buttonid <= 2)
        g_pHost->m_eVFDDisplayMode = buttonid;
    g_pHost->sendVfdDisplayMode();
}

void CDlgHostSetting::sl_clickMicGroupBtton(int buttonid)
{
    // Unlocks the smaller counts first, so that leaving mode 2 makes them available again. The
    // branch for mode 2 disables them once more.
    for (int id = 0; id <= 2; ++id)
        m_pMaxSpeakGroup->button(id)->setEnabled(true);
    if (buttonid == 0 || buttonid == 1 || buttonid == 3) {
        g_pHost->setMicMode(buttonid);
    } else if (buttonid == 2) {
        // Free discussion allows only six open microphones.
        m_pMaxSpeakGroup->button(3)->setChecked(true);
        for (int id = 0; id <= 2; ++id)
            m_pMaxSpeakGroup->button(id)->setEnabled(false);
        g_pHost->setMicMode(2);
        // Checking the button in code does not run sl_clickMaxSpeakBtton, so the count code 3,
        // meaning six, is set here, before the single send below.
        g_pHost->setMicMaxOpen(3);
    }
    g_pHost->sendMicMode();
}

void CDlgHostSetting::sl_clickMaxSpeakBtton(int buttonid)
{
    if (buttonid >= 0 && buttonid <= 3)
        g_pHost->setMicMaxOpen(buttonid);
    // The count has no send method of its own in this dialog; it goes out through the same call as
    // the mode.
    g_pHost->sendMicMode();
}

void CDlgHostSetting::sl_setVoteLimit(int index)
{
    // The type is stored before applyVoteType, which may itself send. Choosing type 1 with the
    // sign-in box unticked stores 1, ticks the box, lets sl_clickMustSign store and send that
    // option, and only then announces the type.
    g_pHost->m_nVoteType = index;
    applyVoteType(index);
    g_pHost->notifyChangeVoteType();
}

// Going back to type 0 locks the sign-in count but leaves the vote type and vote count as they
// were.
void CDlgHostSetting::sl_setSignLimit(int nIndex)
{
    if (nIndex == 0) {
        g_pHost->m_nSignInType = 0;
        g_pHost->notifyChangeSignType();
        m_pSignSum->setEnabled(false);
    } else if (nIndex == 1) {
        g_pHost->m_nSignInType = 1;
        g_pHost->notifyChangeSignType();
        m_pSignSum->setEnabled(true);
        // A custom sign-in count also counts the voters the same way.
        m_pVoteType->setCurrentIndex(2);
        m_pVoteSum->setValue(m_pSignSum->value());
        sl_VoteUserEditingFinished();
    }
}

void CDlgHostSetting::sl_VoteUserEditingFinished()
{
    g_pHost->m_nVoteSum = m_pVoteSum->value();
    g_pHost->notifyChangeVoteCustomNum();
}

void CDlgHostSetting::sl_SignUserEditingFinished()
{
    g_pHost->m_nSignInSum = m_pSignSum->value();
    g_pHost->notifyChangeSignCustomNum();
}

int CDlgHostSetting::sl_clickMustSign(int state)
{
    g_pHost->m_bCheckinBeforeVote = m_pMustSign->isChecked();
    g_pHost->sendVoteOptions();
    return state;
}

int CDlgHostSetting::sl_clickFirstEnable(int state)
{
    g_pHost->m_bFirstVoteValid = m_pFirstEnable->isChecked();
    g_pHost->sendVoteOptions();
    return state;
}

int CDlgHostSetting::sl_clickAnonymityVote(int state)
{
    // Kept by this program only; the host is never told.
    g_pHost->m_bSceretVote = m_pAnonymity->isChecked();
    return state;
}

// Shared by the constructor and sl_setVoteLimit. Type 1 counts signed-in people, so signing in
// first is forced and locked. Moving on to type 0 or 2 unlocks the box but leaves it ticked. Other
// values change nothing.
void CDlgHostSetting::applyVoteType(int kind)
{
    if (kind == 0) {
        m_pVoteSum->setEnabled(false);
        m_pMustSign->setEnabled(true);
    } else if (kind == 1) {
        m_pVoteSum->setEnabled(false);
        m_pMustSign->setChecked(true);
        m_pMustSign->setEnabled(false);
    } else if (kind == 2) {
        m_pVoteSum->setEnabled(true);
        m_pMustSign->setEnabled(true);
    }
}

// Used while the dialog is being filled; sl_setSignLimit switches the count box itself along with
// its other steps.
void CDlgHostSetting::applySignType(int kind)
{
    if (kind == 0)
        m_pSignSum->setEnabled(false);
    else if (kind == 1)
        m_pSignSum->setEnabled(true);
}
