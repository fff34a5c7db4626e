#include "host/MyMacPartLineEdit.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {
const QRegularExpression& groupPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[a-fA-F0-9]{2}"));
    return pattern;
}
}

MyMacPartLineEdit::MyMacPartLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , next(nullptr)
{
    setMaxLength(2);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setValidator(new QRegularExpressionValidator(groupPattern(), this));
    connect(this, &QLineEdit::textEdited, this, &MyMacPartLineEdit::textEdited);
}

void MyMacPartLineEdit::moveToNext()
{
    if (!next)
        return;
    next->setFocus(Qt::OtherFocusReason);
    next->selectAll();
}

void MyMacPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Period)
        moveToNext();
    QLineEdit::keyPressEvent(event);
}

void MyMacPartLineEdit::focusInEvent(QFocusEvent* event)
{
    selectAll();
    QLineEdit::focusInEvent(event);
}

void MyMacPartLineEdit::textEdited(const QString& text)
{
    QRegularExpressionValidator check(groupPattern());
    QString copy = text;
    int pos = 0;
    if (check.validate(copy, pos) == QValidator::Acceptable && text.size() == 2)
        moveToNext();
}
