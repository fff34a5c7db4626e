/*
 * Edits the sixteen commands and the port of DVD keypads, with one text per command and no
 * separate release text. The constructor creates the editors by command number, lays them out in a
 * different display order, loads the one selected keypad and connects the buttons. Testing goes
 * from a slot through testSend to the chosen port and leaves the keypads alone; sl_ensure is the
 * only method that writes to them. The labels, editors, buttons and test slots are all indexed by
 * command, so these tables must change together.
 */
#include "devices/CDlgKBDvd.h"

#include "devices/CAction_KBDVD.h"
#include "devices/CArrangeKBDvd.h"
#include "devices/KeypadDialogRows.h"
#include "devices/SelectedItemEdit.h"
#include "platform/widgets/TextFit.h"
#include "scene/SceneGlobals.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDlgKBDvd::CDlgKBDvd(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Keyboard Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // The dialog is deleted once it closes, so it must live on the heap and its pointer ends with
    // the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    resize(320, 500);

    auto* main = new QVBoxLayout;
    m_pCombo = new QComboBox;
    main->addLayout(keypadPortRow(new QLabel(tr("COM Port Selection")), m_pCombo, tr("COM1"), tr("COM2")));

    // Indexed by command, not by place in the window: Stop comes before Pause here, as in
    // testSlots, although the window shows them the other way round.
    const QString labels[DVD_CMD_COUNT] = {tr("Power Supply"), tr("Open"), tr("Mute"), tr("Menu"),
                                           tr("Back"), tr("Settings"), tr("Next Song"), tr("Former Song"),
                                           tr("Up"), tr("Down"), tr("Left"), tr("Right"),
                                           tr("OK"), tr("Stop"), tr("Pause"), tr("Play")};
    // All the editors and buttons are made before the layout loop, which picks them by command
    // number and so may visit them in a different order.
    for (int c = 0; c < DVD_CMD_COUNT; ++c) {
        m_edits[c] = new QLineEdit;
        m_testButtons[c] = new QPushButton(tr("Test"));
    }
    // Pause stands above Stop on the window; the editors keep command order.
    const int displayOrder[DVD_CMD_COUNT] = {DVD_CMD_POWER, DVD_CMD_INOUT, DVD_CMD_MUTE, DVD_CMD_MENU,
                                             DVD_CMD_BACK, DVD_CMD_SET, DVD_CMD_NEXT, DVD_CMD_PREVIOUS,
                                             DVD_CMD_UP, DVD_CMD_DOWN, DVD_CMD_LEFT, DVD_CMD_RIGHT,
                                             DVD_CMD_OK, DVD_CMD_PAUSE, DVD_CMD_STOP, DVD_CMD_PLAY};
    for (int c : displayOrder) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(labels[c]);
        setFixedWidthForText(label, 66);
        row->addWidget(label);
        row->addWidget(m_edits[c]);
        row->addWidget(m_testButtons[c]);
        main->addLayout(row);
    }
    auto* okRow = new QHBoxLayout;
    m_pOk = new QPushButton(tr("OK"));
    okRow->addWidget(m_pOk);
    main->addLayout(okRow);
    // This gives the widgets created without a parent to the dialog, which then deletes them with
    // itself.
    setLayout(main);

    loadFromSelection();

    connect(m_pOk, &QPushButton::clicked, this, &CDlgKBDvd::sl_ensure);
    using Slot = void (CDlgKBDvd::*)();
    // Must keep the order of the labels, since button c is connected to entry c; a swapped pair
    // would send the command of another row.
    const Slot testSlots[DVD_CMD_COUNT] = {
        &CDlgKBDvd::sl_ensurePowerBtn, &CDlgKBDvd::sl_ensureInoutBtn, &CDlgKBDvd::sl_ensureMuteBtn,
        &CDlgKBDvd::sl_ensureMenuBtn, &CDlgKBDvd::sl_ensureBackBtn, &CDlgKBDvd::sl_ensureSetBtn,
        &CDlgKBDvd::sl_ensureNextBtn, &CDlgKBDvd::sl_ensurePreviousBtn, &CDlgKBDvd::sl_ensureUPBtn,
        &CDlgKBDvd::sl_ensureDownBtn, &CDlgKBDvd::sl_ensureLeftBtn, &CDlgKBDvd::sl_ensureRightBtn,
        &CDlgKBDvd::sl_ensureOKBtn, &CDlgKBDvd::sl_ensureStopBtn, &CDlgKBDvd::sl_ensurePauseBtn,
        &CDlgKBDvd::sl_ensurePlayBtn};
    for (int c = 0; c < DVD_CMD_COUNT; ++c)
        connect(m_testButtons[c], &QPushButton::clicked, this, testSlots[c]);
}

CDlgKBDvd::~CDlgKBDvd() = default;

void CDlgKBDvd::loadFromSelection()
{
    // With no scene, several items selected or another kind of item, this is null and the editors
    // stay empty.
    auto* k = soleSelected<CArrangeKBDvd>(currentScene());
    if (!k)
        return;
    for (int c = 0; c < DVD_CMD_COUNT; ++c)
        m_edits[c]->setText(k->m_strCommands[c]);
    // Only 1 selects the second port; other stored values, such as -1, fall back to the first.
    m_pCombo->setCurrentIndex(k->m_nComIndex == 1 ? 1 : 0);
}

// Takes a command number below DVD_CMD_COUNT, which is not checked. Text and port come from the
// window, so a command can be tried before OK stores it.
void CDlgKBDvd::testSend(int command)
{
    const QString text = m_edits[command]->text();
    // An empty editor leaves even the port alone.
    if (text.isEmpty())
        return;
    CArrangeKeypad::sendOnPort(m_pCombo->currentIndex(), text);
}

void CDlgKBDvd::sl_ensure()
{
    QGraphicsScene* scene = currentScene();
    // The window stays open when there is no scene to write to.
    if (!scene)
        return;
    // The same editor texts and port go to each selected DVD keypad. The commands are read through
    // the first function so that the states before and after can be handed to the action.
    const auto change = changeSelectedItems<CArrangeKBDvd>(
        *scene, [](CArrangeKBDvd* k) { return k->commands(); },
        [this](CArrangeKBDvd* k) {
            for (int c = 0; c < DVD_CMD_COUNT; ++c)
                k->m_strCommands[c] = m_edits[c]->text();
            k->m_nComIndex = m_pCombo->currentIndex();
        });
    // A single action carries the whole change, however many keypads were selected.
    new CAction_KBDVD(change.before, change.after);
    // Deletion on close is deferred to the event loop, so this slot can still return normally.
    close();
}

// One slot per command, because clicked carries no command number; the name of the slot settles
// which editor is sent.
void CDlgKBDvd::sl_ensurePowerBtn() { testSend(DVD_CMD_POWER); }
void CDlgKBDvd::sl_ensureInoutBtn() { testSend(DVD_CMD_INOUT); }
void CDlgKBDvd::sl_ensureMuteBtn() { testSend(DVD_CMD_MUTE); }
void CDlgKBDvd::sl_ensureMenuBtn() { testSend(DVD_CMD_MENU); }
void CDlgKBDvd::sl_ensureBackBtn() { testSend(DVD_CMD_BACK); }
void CDlgKBDvd::sl_ensureSetBtn() { testSend(DVD_CMD_SET); }
void CDlgKBDvd::sl_ensureNextBtn() { testSend(DVD_CMD_NEXT); }
void CDlgKBDvd::sl_ensurePreviousBtn() { testSend(DVD_CMD_PREVIOUS); }
void CDlgKBDvd::sl_ensureUPBtn() { testSend(DVD_CMD_UP); }
void CDlgKBDvd::sl_ensureDownBtn() { testSend(DVD_CMD_DOWN); }
void CDlgKBDvd::sl_ensureLeftBtn() { testSend(DVD_CMD_LEFT); }
void CDlgKBDvd::sl_ensureRightBtn() { testSend(DVD_CMD_RIGHT); }
void CDlgKBDvd::sl_ensureOKBtn() { testSend(DVD_CMD_OK); }
void CDlgKBDvd::sl_ensureStopBtn() { testSend(DVD_CMD_STOP); }
void CDlgKBDvd::sl_ensurePauseBtn() { testSend(DVD_CMD_PAUSE); }
void CDlgKBDvd::sl_ensurePlayBtn() { testSend(DVD_CMD_PLAY); }
