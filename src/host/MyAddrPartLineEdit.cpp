#include "host/MyAddrPartLineEdit.h"

#include <QKeyEvent>

MyAddrPartLineEdit::MyAddrPartLineEdit(int maxLength, QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(maxLength);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
}

void MyAddrPartLineEdit::moveToNext()
{
    QLineEdit* next = nextPart();
    if (!next)
        return;
    next->setFocus(Qt::OtherFocusReason);
    next->selectAll();
}

void MyAddrPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Period)
        moveToNext();
    QLineEdit::keyPressEvent(event);
}

void MyAddrPartLineEdit::focusInEvent(QFocusEvent* event)
{
    selectAll();
    QLineEdit::focusInEvent(event);
}
