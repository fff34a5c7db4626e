#include "host/MyIpAddrEdit.h"

#include "host/MyIpPartLineEdit.h"

#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

MyIpAddrEdit::MyIpAddrEdit(QWidget* parent)
    : QWidget(parent)
{
    for (int i = 0; i < 4; ++i) {
        m_parts[i] = new MyIpPartLineEdit(this);
        m_parts[i]->setGeometry(30 * i, 0, 30, 20);
    }
    for (int i = 0; i < 3; ++i) {
        m_dots[i] = new QLabel(QStringLiteral(" ."), this);
        m_dots[i]->setAlignment(Qt::AlignCenter);
        m_dots[i]->setGeometry(27 + 30 * i, 1, 6, 18);
    }
    for (int i = 0; i < 3; ++i) {
        setTabOrder(m_parts[i], m_parts[i + 1]);
        m_parts[i]->setNextTabEdit(m_parts[i + 1]);
    }
    for (MyIpPartLineEdit* part : m_parts) {
        connect(part, &QLineEdit::textChanged, this, &MyIpAddrEdit::textchangedslot);
        connect(part, &QLineEdit::textEdited, this, &MyIpAddrEdit::texteditedslot);
    }
}

MyIpPartLineEdit* MyIpAddrEdit::part(int index) const
{
    return index >= 0 && index < 4 ? m_parts[index] : nullptr;
}

QString MyIpAddrEdit::text() const
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(m_parts[0]->text(), m_parts[1]->text(), m_parts[2]->text(), m_parts[3]->text());
}

void MyIpAddrEdit::setText(const QString& text)
{
    static const QRegularExpression quad(QStringLiteral(
        "((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)"));
    QRegularExpressionValidator check(quad);
    QString copy = text;
    int pos = 0;
    QString octets[4];
    if (check.validate(copy, pos) == QValidator::Acceptable) {
        const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        for (int i = 0; i < 4 && i < parts.size(); ++i)
            octets[i] = parts.at(i);
    }
    for (int i = 0; i < 4; ++i)
        m_parts[i]->setText(octets[i]);
}

void MyIpAddrEdit::textchangedslot(const QString& text)
{
    Q_UNUSED(text);
    emit textchanged(this->text());
}

void MyIpAddrEdit::texteditedslot(const QString& text)
{
    Q_UNUSED(text);
    emit textedited(this->text());
}
