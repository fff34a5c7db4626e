/*
 * Sets up the shared address entry with six hexadecimal groups and a colon, and gives it a note
 * for refused texts.
 */
#include "host/MyMacAddrEdit.h"

#include "host/MyMacPartLineEdit.h"

namespace {
const QRegularExpression& sixGroups()
{
    static const QRegularExpression mac(QStringLiteral("(([\\dA-Fa-f]{2}:){5})([\\dA-Fa-f]{2})"));
    return mac;
}
}

MyMacAddrEdit::MyMacAddrEdit(QWidget* parent)
    : MyAddrEdit(QLatin1Char(':'), sixGroups(), "input the MAC is error  ~!!", parent)
{
    QList<QLineEdit*> groups;
    for (int i = 0; i < 6; ++i)
        groups.append(new MyMacPartLineEdit(this));
    // The last group is a little wider.
    setParts(groups, 25, 30);
    // The sixth group keeps a null next, which ends the chain.
    for (int i = 0; i < 5; ++i)
        part(i)->next = part(i + 1);
}

void MyMacAddrEdit::setPartsStyleSheet(const QString& styleSheet)
{
    // A part's own style sheet outranks the entry's, so a border set here also replaces the red
    // one of a refused part.
    for (QLineEdit* group : parts())
        group->setStyleSheet(styleSheet);
}

MyMacPartLineEdit* MyMacAddrEdit::part(int index) const
{
    return static_cast<MyMacPartLineEdit*>(partAt(index));
}
