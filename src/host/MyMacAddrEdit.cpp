#include "host/MyMacAddrEdit.h"

#include "host/MyMacPartLineEdit.h"

#include <QDebug>
#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

MyMacAddrEdit::MyMacAddrEdit(QWidget* parent)
    : QWidget(parent)
{
    for (int i = 0; i < 6; ++i) {
        m_parts[i] = new MyMacPartLineEdit(this);
        m_parts[i]->setGeometry(25 * i, 0, i == 5 ? 30 : 25, 20);
    }
    for (int i = 0; i < 5; ++i) {
        m_colons[i] = new QLabel(QStringLiteral(" :"), this);
        m_colons[i]->setAlignment(Qt::AlignCenter);
        m_colons[i]->setGeometry(22 + 25 * i, 1, 6, 18);
    }
    for (int i = 0; i < 5; ++i) {
        setTabOrder(m_parts[i], m_parts[i + 1]);
        m_parts[i]->next = m_parts[i + 1];
    }
    for (MyMacPartLineEdit* part : m_parts) {
        connect(part, &QLineEdit::textChanged, this, &MyMacAddrEdit::textchangedslot);
        connect(part, &QLineEdit::textEdited, this, &MyMacAddrEdit::texteditedslot);
    }
}

MyMacPartLineEdit* MyMacAddrEdit::part(int index) const
{
    return index >= 0 && index < 6 ? m_parts[index] : nullptr;
}

QString MyMacAddrEdit::text() const
{
    return QStringLiteral("%1:%2:%3:%4:%5:%6")
        .arg(m_parts[0]->text(), m_parts[1]->text(), m_parts[2]->text(), m_parts[3]->text(),
             m_parts[4]->text(), m_parts[5]->text());
}

void MyMacAddrEdit::setText(const QString& text)
{
    static const QRegularExpression mac(QStringLiteral("(([\\dA-Fa-f]{2}:){5})([\\dA-Fa-f]{2})"));
    QRegularExpressionValidator check(mac);
    QString copy = text;
    int pos = 0;
    QString groups[6];
    if (check.validate(copy, pos) == QValidator::Acceptable) {
        const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        for (int i = 0; i < 6 && i < parts.size(); ++i)
            groups[i] = parts.at(i);
    } else {
        qDebug("input the MAC is error  ~!!");
    }
    for (int i = 0; i < 6; ++i)
        m_parts[i]->setText(groups[i]);
}

void MyMacAddrEdit::setPartsStyleSheet(const QString& styleSheet)
{
    for (MyMacPartLineEdit* part : m_parts)
        part->setStyleSheet(styleSheet);
}

void MyMacAddrEdit::textchangedslot(const QString& text)
{
    Q_UNUSED(text);
    emit textchanged(this->text());
}

void MyMacAddrEdit::texteditedslot(const QString& text)
{
    Q_UNUSED(text);
    emit textedited(this->text());
}
