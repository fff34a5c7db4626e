#ifndef KEL_MEMBERS_CDLGEDITVFD_H
#define KEL_MEMBERS_CDLGEDITVFD_H


#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Edit Card Display": the name, position and seat information on the name
// cards of the selected seats, stored in the unit data and the bound
// members, sent to the units and recorded for undo.
class CDlgEditVfd : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgEditVfd(QWidget* parent = nullptr);

    QLineEdit* nameEdit() const { return m_pName; }
    QLineEdit* positionEdit() const { return m_pPosition; }
    QLineEdit* seatInfoEdit() const { return m_pSeatInfo; }
    QPushButton* okButton() const { return m_pOk; }
    QPushButton* cancelButton() const { return m_pCancel; }

public:
    void sl_ok();
    void sl_close();

private:
    void loadSeatInfo();

    QLabel* m_pNameLabel;
    QLabel* m_pPositionLabel;
    QLabel* m_pSeatInfoLabel;
    QLineEdit* m_pName;
    QLineEdit* m_pPosition;
    QLineEdit* m_pSeatInfo;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
};

#endif
