#ifndef KEL_MEETING_CDLGVOTESETTING_H
#define KEL_MEETING_CDLGVOTESETTING_H

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QSpinBox>

class QPushButton;

// "Voting Settings": how the selected vote, election and rating buttons
// count the people they expect (all members, those signed in, or a custom
// count). OK writes every selected button of these kinds and records one
// undo step; other selected items are left alone.
class CDlgVoteSetting : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgVoteSetting(QWidget* parent = nullptr);

    // Creates the dialog with the parent and runs it modally; it deletes
    // itself when closed.
    static void openModal(QWidget* parent);

    // Loads the one selected vote, election or rating button of the current
    // scene; any other selection leaves the starting values.
    void initFromSelection();

    QComboBox m_comboType;
    QSpinBox m_spinCount;
    QLabel m_labelType;
    QLabel m_labelCount;
    QPushButton* m_pBtnOk;
    QPushButton* m_pBtnCancel;

public Q_SLOTS:
    void sl_ok();
    // The count box is used only for a custom count (entry 2).
    void setShapeIndex(int nIndex);
};

#endif
