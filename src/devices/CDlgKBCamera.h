#ifndef KEL_DEVICES_CDLGKBCAMERA_H
#define KEL_DEVICES_CDLGKBCAMERA_H

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

class QPushButton;

// "Keyboard Settings" of the camera keypads: a press and a release command
// for each motion key, the centre and stop commands and the serial port,
// each row with a Test button that sends at once. OK writes every selected
// camera keypad as one undoable step.
class CDlgKBCamera : public QDialog
{
    Q_OBJECT
public:
    // Rows of the motion keys, top to bottom.
    enum Row { ROW_UP = 0, ROW_DOWN, ROW_LEFT, ROW_RIGHT, ROW_FAR, ROW_NEAR, ROW_ADD, ROW_REDUCE, ROW_COUNT };

    explicit CDlgKBCamera(QWidget* parent = nullptr);
    ~CDlgKBCamera() override;

    // For tests and the openers: the widgets of a row.
    QLineEdit* pressEdit(int row) { return &m_pressEdits[row]; }
    QLineEdit* releaseEdit(int row) { return &m_releaseEdits[row]; }
    QLineEdit* allEdit() { return &m_editAll; }
    QLineEdit* stopEdit() { return &m_editStop; }
    QComboBox* comBox() { return &m_comboCom; }
    QPushButton* testButton(int row) const { return m_testButtons[row]; } // 0..7 motion, 8 all, 9 stop
    QPushButton* okButton() const { return m_pOk; }
    QPushButton* cancelButton() const { return m_pCancel; }

public Q_SLOTS:
    void sl_ok();
    void sl_ensureUpBtnPressed();
    void sl_ensureDownBtnPressed();
    void sl_ensureLeftBtnPressed();
    void sl_ensureRightBtnPressed();
    void sl_ensureReduceBtnPressed();
    void sl_ensureAddBtnPressed();
    void sl_ensureAllBtn();
    void sl_ensureFarBtnPressed();
    void sl_ensureNearBtnPressed();
    void sl_ensureStopBtn();
    void sl_ensureUpBtnReleased();
    void sl_ensureDownBtnReleased();
    void sl_ensureLeftBtnReleased();
    void sl_ensureRightBtnReleased();
    void sl_ensureReduceBtnReleased();
    void sl_ensureAddBtnReleased();
    void sl_ensureFarBtnReleased();
    void sl_ensureNearBtnReleased();

private:
    void loadFromSelection();
    void testSend(const QLineEdit& edit);

    QLineEdit m_pressEdits[ROW_COUNT];
    QLineEdit m_releaseEdits[ROW_COUNT];
    QLineEdit m_editAll;
    QLineEdit m_editStop;
    QLabel m_labelCom;
    QComboBox m_comboCom;
    QPushButton* m_testButtons[ROW_COUNT + 2];
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
};

#endif
