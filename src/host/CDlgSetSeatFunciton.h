#ifndef KEL_HOST_CDLGSETSEATFUNCITON_H
#define KEL_HOST_CDLGSETSEATFUNCITON_H

#include <QDialog>

class QCheckBox;
class QPushButton;

// "Edit Personal Authority": withdraws or restores the whole unit, speaking,
// sign-in and voting of the selected seats; stored and sent on "OK".
class CDlgSetSeatFunciton : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgSetSeatFunciton(QWidget* parent = nullptr);

    QCheckBox* unitBox() const { return m_pUnit; }
    QCheckBox* speakBox() const { return m_pSpeak; }
    QCheckBox* signBox() const { return m_pSign; }
    QCheckBox* voteBox() const { return m_pVote; }
    QPushButton* okButton() const { return m_pOk; }
    QPushButton* cancelButton() const { return m_pCancel; }

private Q_SLOTS:
    void sl_close();
    void sl_ok();

private:
    QCheckBox* m_pUnit;
    QCheckBox* m_pSpeak;
    QCheckBox* m_pSign;
    QCheckBox* m_pVote;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
};

#endif
