#ifndef KEL_HOST_MYMACPARTLINEEDIT_H
#define KEL_HOST_MYMACPARTLINEEDIT_H

#include "host/MyAddrPartLineEdit.h"

// One group of the MAC address entry: two hexadecimal digits. The focus
// moves on to the next group after the second digit, or on '.'. A group left
// empty or with one digit is refused: the entry could not show such an
// address again, and an empty group would go out as 00.
class MyMacPartLineEdit : public MyAddrPartLineEdit
{
    Q_OBJECT
public:
    explicit MyMacPartLineEdit(QWidget* parent = nullptr);

    // The group that takes the focus after this one; null for the last.
    MyMacPartLineEdit* next;

protected:
    QLineEdit* nextPart() const override { return next; }
    QString refusalText() const override;

private Q_SLOTS:
    void textEdited(const QString& text);
};

#endif
