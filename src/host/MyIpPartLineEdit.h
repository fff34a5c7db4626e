#ifndef KEL_HOST_MYIPPARTLINEEDIT_H
#define KEL_HOST_MYIPPARTLINEEDIT_H

#include "host/MyAddrPartLineEdit.h"

// One octet of the address entry: up to three digits, valid from 0 to 255.
// The focus moves on to the next octet once no further digit could follow,
// or on '.'. Digits past 255 stay in the octet, refused, rather than being
// cut off into another address.
class MyIpPartLineEdit : public MyAddrPartLineEdit
{
    Q_OBJECT
public:
    explicit MyIpPartLineEdit(QWidget* parent = nullptr);

    void setNextTabEdit(MyIpPartLineEdit* next) { m_pNext = next; }
    MyIpPartLineEdit* nextTabEdit() const { return m_pNext; }

protected:
    QLineEdit* nextPart() const override { return m_pNext; }
    QString refusalText() const override;

private Q_SLOTS:
    void text_edited(const QString& text);

private:
    MyIpPartLineEdit* m_pNext;
};

#endif
