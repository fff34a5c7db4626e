#include "host/MyIpPartLineEdit.h"

#include <QIntValidator>

namespace {
// 0..255 as the plain integer check has it, except that a value past 255
// may stand in the octet as an unfinished one: the operator sees what was
// typed and the octet is refused, where the plain check would drop the
// digit and leave the first two as another octet.
class OctetValidator : public QIntValidator
{
public:
    explicit OctetValidator(QObject* parent)
        : QIntValidator(0, 255, parent)
    {
    }

    State validate(QString& input, int& pos) const override
    {
        Q_UNUSED(pos);
        if (input.size() > 3)
            return Invalid;
        for (const QChar c : input) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        }
        if (input.isEmpty())
            return Intermediate;
        return input.toInt() <= top() ? Acceptable : Intermediate;
    }
};
}

MyIpPartLineEdit::MyIpPartLineEdit(QWidget* parent)
    : MyAddrPartLineEdit(3, parent)
    , m_pNext(nullptr)
{
    setValidator(new OctetValidator(this));
    connect(this, &QLineEdit::textEdited, this, &MyIpPartLineEdit::text_edited);
}

QString MyIpPartLineEdit::refusalText() const
{
    return tr("Each part of an address is a number from 0 to 255");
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
