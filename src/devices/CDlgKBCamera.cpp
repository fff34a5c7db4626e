/*
 * Lets the user edit the commands and port of camera keypads and try each command before it is
 * stored. The constructor builds the rows, fills them from the one selected keypad and then wires
 * the buttons. A Test button passes the text in its editor to testSend and stores nothing; sl_ok
 * alone writes to the keypads and creates the action for undo. The label tables, slot tables and
 * motionText all follow the order of the Row enum, so a new motion key needs an entry at the same
 * place in each of them.
 */
#include "devices/CDlgKBCamera.h"

#include "devices/CAction_KBCamera.h"
#include "devices/CArrangeKBCamera.h"
#include "devices/KeypadDialogRows.h"
#include "devices/SelectedItemEdit.h"
#include "platform/widgets/TextFit.h"
#include "scene/SceneGlobals.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CDlgKBCamera::CDlgKBCamera(QWidget* parent)
    : QDialog(parent)
    , m_pOk(nullptr)
    , m_pCancel(nullptr)
{
    setWindowTitle(tr("Keyboard Settings"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // Closing deletes the dialog, so it must be created with new, and a caller must not use its
    // pointer after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(500, 400);
    setModal(true);

    auto* main = new QVBoxLayout;
    m_labelCom.setText(tr("COM"));
    setFixedWidthForText(&m_labelCom, 60);
    auto* comRow = keypadPortRow(&m_labelCom, &m_comboCom, tr("COM1"), tr("COM2"));
    comRow->addStretch();
    main->addLayout(comRow);

    const QString pressLabels[ROW_COUNT] = {tr("Up"), tr("Down"), tr("Left"), tr("Right"),
                                            tr("Far Focus"), tr("Near Focus"), tr("+"), tr("-")};
    const QString releaseLabels[ROW_COUNT] = {tr("Up-Stop"), tr("Down-Stop"), tr("Left-Stop"), tr("Right-Stop"),
                                              tr("Far-Stop"), tr("Near-Stop"), tr("+ Stop"), tr("- Stop")};
    for (int r = 0; r < ROW_COUNT; ++r) {
        auto* row = new QHBoxLayout;
        auto* l1 = new QLabel(pressLabels[r]);
        setFixedWidthForText(l1, 60);
        auto* l2 = new QLabel(releaseLabels[r]);
        setFixedWidthForText(l2, 60);
        m_testButtons[r] = new QPushButton(tr("Test"));
        row->addWidget(l1);
        // The editors are members, not heap objects. The layout makes them children of the dialog,
        // but they are destroyed before the QWidget base deletes its children, and each leaves its
        // parent as it goes, so none is deleted twice.
        row->addWidget(&m_pressEdits[r]);
        row->addWidget(l2);
        row->addWidget(&m_releaseEdits[r]);
        row->addWidget(m_testButtons[r]);
        main->addLayout(row);
    }
    const QString singleLabels[2] = {tr("Pan-view"), tr("stop")};
    QLineEdit* singleEdits[2] = {&m_editAll, &m_editStop};
    for (int i = 0; i < 2; ++i) {
        auto* row = new QHBoxLayout;
        auto* l = new QLabel(singleLabels[i]);
        setFixedWidthForText(l, 60);
        // The two single commands follow the motion rows: ROW_COUNT is 8, so Pan-view gets button
        // 8 and stop gets button 9.
        m_testButtons[ROW_COUNT + i] = new QPushButton(tr("Test"));
        row->addWidget(l);
        row->addWidget(singleEdits[i]);
        row->addWidget(m_testButtons[ROW_COUNT + i]);
        main->addLayout(row);
    }
    m_pOk = new QPushButton(tr("OK"));
    m_pCancel = new QPushButton(tr("Cancel"));
    main->addLayout(keypadOkCancelRow(m_pOk, m_pCancel));
    setLayout(main);

    // OK and Cancel act as soon as the mouse button goes down.
    connect(m_pOk, &QPushButton::pressed, this, &CDlgKBCamera::sl_ok);
    connect(m_pCancel, &QPushButton::pressed, this, &QDialog::close);
    // The minimum of 500 by 400 set above wins over this smaller size, so the window comes out at
    // 500 by 400.
    resize(320, 100);

    loadFromSelection();

    using Slot = void (CDlgKBCamera::*)();
    // Entry r must serve row r, because the loop below pairs slots and buttons by index alone.
    const Slot pressSlots[ROW_COUNT] = {&CDlgKBCamera::sl_ensureUpBtnPressed, &CDlgKBCamera::sl_ensureDownBtnPressed,
                                        &CDlgKBCamera::sl_ensureLeftBtnPressed, &CDlgKBCamera::sl_ensureRightBtnPressed,
                                        &CDlgKBCamera::sl_ensureFarBtnPressed, &CDlgKBCamera::sl_ensureNearBtnPressed,
                                        &CDlgKBCamera::sl_ensureAddBtnPressed, &CDlgKBCamera::sl_ensureReduceBtnPressed};
    const Slot releaseSlots[ROW_COUNT] = {
        &CDlgKBCamera::sl_ensureUpBtnReleased, &CDlgKBCamera::sl_ensureDownBtnReleased,
        &CDlgKBCamera::sl_ensureLeftBtnReleased, &CDlgKBCamera::sl_ensureRightBtnReleased,
        &CDlgKBCamera::sl_ensureFarBtnReleased, &CDlgKBCamera::sl_ensureNearBtnReleased,
        &CDlgKBCamera::sl_ensureAddBtnReleased, &CDlgKBCamera::sl_ensureReduceBtnReleased};
    // One click on a motion row sends two commands: the press text when the button goes down and
    // the release text when it comes up.
    for (int r = 0; r < ROW_COUNT; ++r) {
        connect(m_testButtons[r], &QPushButton::pressed, this, pressSlots[r]);
        connect(m_testButtons[r], &QPushButton::released, this, releaseSlots[r]);
    }
    // Pan-view and stop have no release text, so they send once, on the press.
    connect(m_testButtons[ROW_COUNT], &QPushButton::pressed, this, &CDlgKBCamera::sl_ensureAllBtn);
    connect(m_testButtons[ROW_COUNT + 1], &QPushButton::pressed, this, &CDlgKBCamera::sl_ensureStopBtn);
}

CDlgKBCamera::~CDlgKBCamera() = default;

// Returns a pointer into the keypad, so loading reads and sl_ok writes through the same table. The
// row is not checked and must be from 0 to ROW_COUNT - 1.
static QString* motionText(CArrangeKBCamera* k, int row)
{
    QString* texts[CDlgKBCamera::ROW_COUNT] = {&k->m_strUp, &k->m_strDown, &k->m_strLeft, &k->m_strRight,
                                              &k->m_strFar, &k->m_strNear, &k->m_strAdd, &k->m_strReduce};
    return texts[row];
}

void CDlgKBCamera::loadFromSelection()
{
    // Null unless exactly one item is selected and it is a camera keypad; the editors then stay
    // empty.
    auto* k = soleSelected<CArrangeKBCamera>(currentScene());
    if (!k)
        return;
    for (int r = 0; r < ROW_COUNT; ++r) {
        // One stored string holds both commands of a key; sl_ok joins them again with a comma.
        const QString text = *motionText(k, r);
        m_pressEdits[r].setText(CArrangeKBCamera::pressPart(text));
        m_releaseEdits[r].setText(CArrangeKBCamera::releasePart(text));
    }
    m_editAll.setText(k->m_strAll);
    m_editStop.setText(k->m_strStop);
    // An index other than 1 shows as the first port: a stored 2 selects entry 0, and OK then
    // stores 0.
    m_comboCom.setCurrentIndex(k->m_nComIndex == 1 ? 1 : 0);
}

// Sends the text as it stands in the editor, saved or not. Empty text is handed on as well.
void CDlgKBCamera::testSend(const QLineEdit& edit)
{
    // The dialog's port, not the keypad's stored one.
    CArrangeKeypad::sendOnPort(m_comboCom.currentIndex(), edit.text());
}

void CDlgKBCamera::sl_ok()
{
    QGraphicsScene* scene = currentScene();
    // Without a scene nothing is written and the dialog stays open.
    if (!scene)
        return;
    // The first function reads the commands of a keypad and the second changes them; the result
    // holds the state before and after, which the action needs. Each selected camera keypad takes
    // all the editor texts, blank ones included.
    const auto change = changeSelectedItems<CArrangeKBCamera>(
        *scene, [](CArrangeKBCamera* k) { return k->commands(); },
        [this](CArrangeKBCamera* k) {
            // Press "ab" and release "cd" are stored as "ab,cd"; two empty editors still store the
            // comma alone.
            for (int r = 0; r < ROW_COUNT; ++r)
                *motionText(k, r) = m_pressEdits[r].text() + QLatin1Char(',') + m_releaseEdits[r].text();
            k->m_strAll = m_editAll.text();
            k->m_strStop = m_editStop.text();
            k->m_nComIndex = m_comboCom.currentIndex();
        });
    new CAction_KBCamera(change.before, change.after);
    close();
}

// The press slots differ only in the editor they read; the port is looked up in testSend at the
// moment of sending.
void CDlgKBCamera::sl_ensureUpBtnPressed() { testSend(m_pressEdits[ROW_UP]); }
void CDlgKBCamera::sl_ensureDownBtnPressed() { testSend(m_pressEdits[ROW_DOWN]); }
void CDlgKBCamera::sl_ensureLeftBtnPressed() { testSend(m_pressEdits[ROW_LEFT]); }
void CDlgKBCamera::sl_ensureRightBtnPressed() { testSend(m_pressEdits[ROW_RIGHT]); }
void CDlgKBCamera::sl_ensureReduceBtnPressed() { testSend(m_pressEdits[ROW_REDUCE]); }
void CDlgKBCamera::sl_ensureAddBtnPressed() { testSend(m_pressEdits[ROW_ADD]); }
void CDlgKBCamera::sl_ensureAllBtn() { testSend(m_editAll); }
void CDlgKBCamera::sl_ensureFarBtnPressed() { testSend(m_pressEdits[ROW_FAR]); }
void CDlgKBCamera::sl_ensureNearBtnPressed() { testSend(m_pressEdits[ROW_NEAR]); }
void CDlgKBCamera::sl_ensureStopBtn() { testSend(m_editStop); }
// The release slots read the second editor of the same row, so text changed between two tests
// counts at once.
void CDlgKBCamera::sl_ensureUpBtnReleased() { testSend(m_releaseEdits[ROW_UP]); }
void CDlgKBCamera::sl_ensureDownBtnReleased() { testSend(m_releaseEdits[ROW_DOWN]); }
void CDlgKBCamera::sl_ensureLeftBtnReleased() { testSend(m_releaseEdits[ROW_LEFT]); }
void CDlgKBCamera::sl_ensureRightBtnReleased() { testSend(m_releaseEdits[ROW_RIGHT]); }
void CDlgKBCamera::sl_ensureReduceBtnReleased() { testSend(m_releaseEdits[ROW_REDUCE]); }
void CDlgKBCamera::sl_ensureAddBtnReleased() { testSend(m_releaseEdits[ROW_ADD]); }
void CDlgKBCamera::sl_ensureFarBtnReleased() { testSend(m_releaseEdits[ROW_FAR]); }
void CDlgKBCamera::sl_ensureNearBtnReleased() { testSend(m_releaseEdits[ROW_NEAR]); }
