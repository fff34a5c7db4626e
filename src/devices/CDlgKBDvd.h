#ifndef KEL_DEVICES_CDLGKBDVD_H
#define KEL_DEVICES_CDLGKBDVD_H

#include "devices/CKBDvdCmd.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Keyboard Settings" of the DVD keypads: the serial port and the sixteen
// commands, each with a Test button. OK writes every selected DVD keypad as
// one undoable step; closing the window applies nothing.
class CDlgKBDvd : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgKBDvd(QWidget* parent = nullptr);
    ~CDlgKBDvd() override;

    // Editors and Test buttons by command (EDvdCommand).
    QLineEdit* edit(int command) const { return m_edits[command]; }
    QPushButton* testButton(int command) const { return m_testButtons[command]; }
    QComboBox* comBox() const { return m_pCombo; }
    QPushButton* okButton() const { return m_pOk; }

public Q_SLOTS:
    void sl_ensure();
    void sl_ensurePowerBtn();
    void sl_ensureInoutBtn();
    void sl_ensureMuteBtn();
    void sl_ensureMenuBtn();
    void sl_ensureBackBtn();
    void sl_ensureSetBtn();
    void sl_ensureNextBtn();
    void sl_ensurePreviousBtn();
    void sl_ensureUPBtn();
    void sl_ensureDownBtn();
    void sl_ensureLeftBtn();
    void sl_ensureRightBtn();
    void sl_ensureOKBtn();
    void sl_ensureStopBtn();
    void sl_ensurePauseBtn();
    void sl_ensurePlayBtn();

private:
    void loadFromSelection();
    void testSend(int command);

    QLineEdit* m_edits[DVD_CMD_COUNT];
    QPushButton* m_testButtons[DVD_CMD_COUNT];
    QComboBox* m_pCombo;
    QPushButton* m_pOk;
};

#endif
