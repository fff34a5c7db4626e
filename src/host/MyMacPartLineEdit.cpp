/*
 * Limits a group to two hexadecimal digits and passes the focus on when the second is typed.
 */
#include "host/MyMacPartLineEdit.h"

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
    : MyAddrPartLineEdit(2, parent)
    , next(nullptr)
{
    setValidator(new QRegularExpressionValidator(groupPattern(), this));
    // This signal comes from user edits only, so filling the groups by setText moves no focus.
    connect(this, &QLineEdit::textEdited, this, &MyMacPartLineEdit::textEdited);
}

QString MyMacPartLineEdit::refusalText() const
{
    return tr("Each part of a MAC address is two hexadecimal digits");
}

void MyMacPartLineEdit::textEdited(const QString& text)
{
    QRegularExpressionValidator check(groupPattern());
    QString copy = text;
    int pos = 0;
    // Passing true lets the next group swallow a colon typed right after this one.
    if (check.validate(copy, pos) == QValidator::Acceptable && text.size() == 2)
        moveToNext(true);
}
