/*
 * Edits the commands and the port of projector keypads. One index runs through the labels,
 * editors, Test buttons, test slots and the text fields of the keypad, and projectorText turns it
 * into the matching field for both loading and saving. The Test slots send the text in the editor
 * through testSend without storing it, while sl_ok writes the selected keypads and creates one
 * action. The Off command takes part in loading and saving although its row is hidden.
 */
#include "devices/CDlgKBProjection.h"

#include "devices/CAction_KBProjection.h"
#include "devices/CArrangeKBProjection.h"
#include "devices/KeypadDialogRows.h"
#include "devices/SelectedItemEdit.h"
#include "scene/SceneGlobals.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <type_traits>

namespace {
// Names the editor positions 0 to 8, in the order of the labels and of testSlots. The constructor
// relies on EDIT_OFF being 4, the place of the empty label.
enum { EDIT_UP, EDIT_STOP, EDIT_DOWN, EDIT_ON, EDIT_OFF, EDIT_AV, EDIT_VGA, EDIT_DVI, EDIT_HDMI };
}

CDlgKBProjection::CDlgKBProjection(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Keyboard Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    auto* main = new QVBoxLayout;
    m_pCombo = new QComboBox;
    main->addLayout(keypadPortRow(new QLabel(tr("COM")), m_pCombo, tr("COM1"), tr("COM2")));

    const QString labels[kEditCount] = {tr("Up"), tr("Stop"), tr("Down"), tr("Power"), QString(),
                                        tr("AV"), tr("VGA"), tr("DVI"), tr("HDMI")};
    for (int i = 0; i < kEditCount; ++i) {
        auto* label = new QLabel(labels[i]);
        label->setFixedWidth(50);
        m_edits[i] = new QLineEdit;
        m_testButtons[i] = new QPushButton(tr("Test"));
        auto* row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(m_edits[i]);
        row->addWidget(m_testButtons[i]);
        if (i == EDIT_OFF) {
            // The Off command is kept with the keypad, yet no key sends it:
            // its row exists but the window does not show it.
            m_pOffRow = new QWidget(this);
            // The row moves into a child widget that is not added to the main layout, so it takes
            // no space. Its editor is still loaded and saved: with one keypad selected, OK writes
            // the stored Off text back unchanged.
            m_pOffRow->setLayout(row);
            m_pOffRow->hide();
        } else {
            main->addLayout(row);
        }
    }
    m_pOk = new QPushButton(tr("OK"));
    m_pCancel = new QPushButton(tr("Cancel"));
    main->addLayout(keypadOkCancelRow(m_pOk, m_pCancel));
    setLayout(main);
    resize(320, 280);

    // Connected to pressed, so OK stores and closes before the mouse button is let go.
    connect(m_pOk, &QPushButton::pressed, this, &CDlgKBProjection::sl_ok);
    connect(m_pCancel, &QPushButton::pressed, this, &QDialog::close);

    loadFromSelection();

    using Slot = void (CDlgKBProjection::*)();
    // The slots count from 1 and the editors from 0: sl_ensureLine1Btn belongs to editor 0 and
    // sl_ensureLine5Btn to the hidden Off editor 4.
    const Slot testSlots[kEditCount] = {&CDlgKBProjection::sl_ensureLine1Btn, &CDlgKBProjection::sl_ensureLine2Btn,
                                        &CDlgKBProjection::sl_ensureLine3Btn, &CDlgKBProjection::sl_ensureLine4Btn,
                                        &CDlgKBProjection::sl_ensureLine5Btn, &CDlgKBProjection::sl_ensureLine6Btn,
                                        &CDlgKBProjection::sl_ensureLine7Btn, &CDlgKBProjection::sl_ensureLine8Btn,
                                        &CDlgKBProjection::sl_ensureLine9Btn};
    for (int i = 0; i < kEditCount; ++i)
        connect(m_testButtons[i], &QPushButton::clicked, this, testSlots[i]);
}

CDlgKBProjection::~CDlgKBProjection() = default;

// The editors stand in record order.
static QString* projectorText(CArrangeKBProjection* k, int i)
{
    // Stops the build when the number of fields and of editors differ. It does not check their
    // order, which must be kept by hand.
    static_assert(std::tuple_size<std::decay_t<decltype(CKBProjectionTexts::fields())>>::value
                  == CDlgKBProjection::kEditCount);
    // fields() lists pointers to members; applying entry i to the keypad gives the string itself,
    // so callers can read it or assign to it.
    return &(k->*CKBProjectionTexts::fields()[i]);
}

void CDlgKBProjection::loadFromSelection()
{
    auto* k = soleSelected<CArrangeKBProjection>(currentScene());
    if (!k)
        return;
    // Any stored index but 1 shows the first port.
    m_pCombo->setCurrentIndex(k->m_nComIndex == 1 ? 1 : 0);
    for (int i = 0; i < kEditCount; ++i)
        m_edits[i]->setText(*projectorText(k, i));
}

// Uses the port and text shown in the window, and passes empty text on too.
void CDlgKBProjection::testSend(int i)
{
    CArrangeKeypad::sendOnPort(m_pCombo->currentIndex(), m_edits[i]->text());
}

void CDlgKBProjection::sl_ok()
{
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    // Each selected projector keypad takes the port and all the texts, including the hidden Off
    // text; both states are kept for the action.
    const auto change = changeSelectedItems<CArrangeKBProjection>(
        *scene, [](CArrangeKBProjection* k) { return k->commands(); },
        [this](CArrangeKBProjection* k) {
            k->m_nComIndex = m_pCombo->currentIndex();
            for (int i = 0; i < kEditCount; ++i)
                *projectorText(k, i) = m_edits[i]->text();
        });
    new CAction_KBProjection(change.before, change.after);
    // Reached only when there was a scene; closing also deletes the dialog.
    close();
}

// Each slot passes its line number less one, the index of its editor.
void CDlgKBProjection::sl_ensureLine1Btn() { testSend(0); }
void CDlgKBProjection::sl_ensureLine2Btn() { testSend(1); }
void CDlgKBProjection::sl_ensureLine3Btn() { testSend(2); }
void CDlgKBProjection::sl_ensureLine4Btn() { testSend(3); }
void CDlgKBProjection::sl_ensureLine5Btn() { testSend(4); }
void CDlgKBProjection::sl_ensureLine6Btn() { testSend(5); }
void CDlgKBProjection::sl_ensureLine7Btn() { testSend(6); }
void CDlgKBProjection::sl_ensureLine8Btn() { testSend(7); }
void CDlgKBProjection::sl_ensureLine9Btn() { testSend(8); }
