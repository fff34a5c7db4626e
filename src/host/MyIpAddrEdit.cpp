/*
 * Sets up the shared address entry with four octet fields, a dot and a pattern that limits each
 * octet to 255.
 */
#include "host/MyIpAddrEdit.h"

#include "host/MyIpPartLineEdit.h"

namespace {
const QRegularExpression& dottedQuad()
{
    static const QRegularExpression quad(QStringLiteral(
        "((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)"));
    return quad;
}
}

MyIpAddrEdit::MyIpAddrEdit(QWidget* parent)
    : MyAddrEdit(QLatin1Char('.'), dottedQuad(), nullptr, parent)
{
    QList<QLineEdit*> octets;
    for (int i = 0; i < 4; ++i)
        octets.append(new MyIpPartLineEdit(this));
    setParts(octets, 30, 30);
    // The last octet keeps its null next, so the focus stays there when it is complete.
    for (int i = 0; i < 3; ++i)
        part(i)->setNextTabEdit(part(i + 1));
}

MyIpPartLineEdit* MyIpAddrEdit::part(int index) const
{
    return static_cast<MyIpPartLineEdit*>(partAt(index));
}
