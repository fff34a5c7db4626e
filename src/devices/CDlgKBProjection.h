#ifndef KEL_DEVICES_CDLGKBPROJECTION_H
#define KEL_DEVICES_CDLGKBPROJECTION_H

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Keyboard Settings" of the projector keypads: the serial port and one
// command per key, each with a Test button. The Off command has an editor
// that is kept but not shown. OK writes every selected projector keypad as
// one undoable step.
class CDlgKBProjection : public QDialog
{
    Q_OBJECT
public:
    // Editors in record order: Up, Stop, Down, On, Off, AV, VGA, DVI, HDMI.
    static constexpr int kEditCount = 9;

    explicit CDlgKBProjection(QWidget* parent = nullptr);
    ~CDlgKBProjection() override;

    QLineEdit* edit(int i) const { return m_edits[i]; }
    QPushButton* testButton(int i) const { return m_testButtons[i]; }
    QComboBox* comBox() const { return m_pCombo; }
    QPushButton* okButton() const { return m_pOk; }
    QPushButton* cancelButton() const { return m_pCancel; }

public Q_SLOTS:
    void sl_ok();
    void sl_ensureLine1Btn();
    void sl_ensureLine2Btn();
    void sl_ensureLine3Btn();
    void sl_ensureLine4Btn();
    void sl_ensureLine5Btn();
    void sl_ensureLine6Btn();
    void sl_ensureLine7Btn();
    void sl_ensureLine8Btn();
    void sl_ensureLine9Btn();

private:
    void loadFromSelection();
    void testSend(int i);

    QLineEdit* m_edits[kEditCount];
    QPushButton* m_testButtons[kEditCount];
    QComboBox* m_pCombo;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    QWidget* m_pOffRow; // built, never shown
};

#endif
