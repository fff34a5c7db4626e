#include "host/MyIpPartLineEdit.h"

#include <QIntValidator>
#include <QKeyEvent>

MyIpPartLineEdit::MyIpPartLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_pNext(nullptr)
{
    setMaxLength(3);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setValidator(new QIntValidator(0, 255, this));
    connect(this, &QLineEdit::textEdited, this, &MyIpPartLineEdit::text_edited);
}

void MyIpPartLineEdit::moveToNext()
{
    if (!m_pNext)
        return;
    m_pNext->setFocus(Qt::OtherFocusReason);
    m_pNext->selectAll();
}

void MyIpPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Period)
        moveToNext();
    QLineEdit::keyPressEvent(event);
}

void MyIpPartLineEdit::focusInEvent(QFocusEvent* event)
{
    selectAll();
    QLineEdit::focusInEvent(event);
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
        moveToNext();
}
