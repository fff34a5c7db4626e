#ifndef KEL_MEETING_CDLGSIGNSETTING_H
#define KEL_MEETING_CDLGSIGNSETTING_H

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QSpinBox>

class QPushButton;

// "Sign-in Settings": how the selected sign-in buttons count the people they
// expect (the whole attendance or a custom count). OK writes every selected
// sign-in button and records one undo step.
class CDlgSignSetting : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgSignSetting(QWidget* parent = nullptr);

    // Creates the dialog with the parent and runs it modally; it deletes
    // itself when closed.
    static void openModal(QWidget* parent);

    // Loads the one selected sign-in button of the current scene; any other
    // selection leaves the starting values.
    void initFromSelection();

    QSpinBox m_spinCount;
    QLabel m_labelCount;
    QComboBox m_comboType;
    QLabel m_labelType;
    QPushButton* m_pBtnOk;
    QPushButton* m_pBtnCancel;

public Q_SLOTS:
    void sl_ok();
    // The count box is used only for a custom count (entry 1).
    void setDisabled(int index);
};

#endif
