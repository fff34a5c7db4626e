#ifndef KEL_HOST_CDLGSENDMSG_H
#define KEL_HOST_CDLGSENDMSG_H

#include <QDialog>
#include <QList>

class QCheckBox;
class QPushButton;
class QTextEdit;

// "Send Message": a short text for every unit or for the selected seats.
class CDlgSendMsg : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgSendMsg(QWidget* parent = nullptr);

    QTextEdit* textEdit() const { return m_pText; }
    QCheckBox* broadcastBox() const { return m_pBroadcast; }
    QPushButton* sendButton() const { return m_pSend; }

private Q_SLOTS:
    void sl_sendMsg();

private:
    void tellSent(bool linkUp, const QList<int>& units);

    QTextEdit* m_pText;
    QCheckBox* m_pBroadcast;
    QPushButton* m_pSend;
};

#endif
