#include "host/MyIpPartLineEdit.h"

#include <QIntValidator>

MyIpPartLineEdit::MyIpPartLineEdit(QWidget* parent)
    : MyAddrPartLineEdit(3, parent)
    , m_pNext(nullptr)
{
    setValidator(new QIntValidator(0, 255, this));
    connect(this, &QLineEdit::textEdited, this, &MyIpPartLineEdit::text_edited);
}

void MyIpPartLineEdit::text_edited(const QString& text)
{
    QIntValidator check(0, 255);
    QString copy = text;
    int pos = 0;
    if (check.validate(copy, pos) != QValidator::Acceptable)
        return;
    // Three digits are complete; two from 26 up could take no third digit
    // without passing 255.
    if (text.size() == 3 || (text.size() == 2 && text.toInt() >= 26))
        moveToNext(true);
}
