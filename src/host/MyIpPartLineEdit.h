#ifndef KEL_HOST_MYIPPARTLINEEDIT_H
#define KEL_HOST_MYIPPARTLINEEDIT_H

#include "host/MyAddrPartLineEdit.h"

// One octet of the address entry: up to three digits 0..255. The focus moves
// on to the next octet once no further digit could follow, or on '.'.
class MyIpPartLineEdit : public MyAddrPartLineEdit
{
    Q_OBJECT
public:
    explicit MyIpPartLineEdit(QWidget* parent = nullptr);

    void setNextTabEdit(MyIpPartLineEdit* next) { m_pNext = next; }
    MyIpPartLineEdit* nextTabEdit() const { return m_pNext; }

protected:
    QLineEdit* nextPart() const override { return m_pNext; }

private Q_SLOTS:
    void text_edited(const QString& text);

private:
    MyIpPartLineEdit* m_pNext;
};

#endif
