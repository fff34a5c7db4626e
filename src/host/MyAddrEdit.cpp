/*
 * Presents several part fields as one address. A derived constructor creates the parts and hands
 * them to setParts; until then the text is empty and the address is not whole. Afterwards a change
 * in any part reaches the two slots, which report the joined text instead of the part's own. In
 * the other direction, a whole text is checked against the pattern before it is split over the
 * parts.
 */
#include "host/MyAddrEdit.h"

#include "host/MyAddrPartLineEdit.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStringList>

MyAddrEdit::MyAddrEdit(QChar separator, const QRegularExpression& whole, const char* refusedNote, QWidget* parent)
    : QWidget(parent)
    , m_separator(separator)
    , m_whole(whole)
    , m_refusedNote(refusedNote)
{
    // The mark of a refused part. The parts are frameless, so a frame of
    // its own stands out; the property is kept by the part.
    setStyleSheet(QStringLiteral("QLineEdit[%1=\"true\"] { border: 1px solid rgb(255, 0, 0); }")
                      .arg(QLatin1String(MyAddrPartLineEdit::kRefusedProperty)));
}

bool MyAddrEdit::isWhole() const
{
    // Without parts the loop would find nothing to object to and call an empty entry whole.
    if (m_partEdits.isEmpty())
        return false;
    for (const QLineEdit* part : m_partEdits) {
        if (!part->hasAcceptableInput())
            return false;
    }
    return true;
}

void MyAddrEdit::setParts(const QList<QLineEdit*>& parts, int step, int lastWidth)
{
    m_partEdits = parts;
    for (int i = 0; i < parts.size(); ++i)
        parts.at(i)->setGeometry(step * i, 0, i == parts.size() - 1 ? lastWidth : step, 20);
    for (int i = 0; i + 1 < parts.size(); ++i) {
        auto* label = new QLabel(QStringLiteral(" ") + m_separator, this);
        label->setAlignment(Qt::AlignCenter);
        // The label is 6 wide and centred on the join: with a step of 30 the first one covers 27
        // to 33.
        label->setGeometry(step - 3 + step * i, 1, 6, 18);
        m_separators.append(label);
    }
    for (int i = 0; i + 1 < parts.size(); ++i)
        setTabOrder(parts.at(i), parts.at(i + 1));
    for (QLineEdit* part : parts) {
        connect(part, &QLineEdit::textChanged, this, &MyAddrEdit::textchangedslot);
        connect(part, &QLineEdit::textEdited, this, &MyAddrEdit::texteditedslot);
    }
}

QLineEdit* MyAddrEdit::partAt(int index) const
{
    return m_partEdits.value(index, nullptr);
}

QString MyAddrEdit::text() const
{
    QStringList texts;
    for (const QLineEdit* part : m_partEdits)
        texts.append(part->text());
    return texts.join(m_separator);
}

void MyAddrEdit::enableWhileWhole(QWidget* control)
{
    // Set once here, because the signal only tells of later changes.
    control->setEnabled(isWhole());
    connect(this, &MyAddrEdit::textchanged, control, [this, control] { control->setEnabled(isWhole()); });
}

namespace {
bool acceptsWhole(const QRegularExpression& whole, const QString& text)
{
    QRegularExpressionValidator check(whole);
    QString copy = text;
    int pos = 0;
    return check.validate(copy, pos) == QValidator::Acceptable;
}
}

bool MyAddrEdit::takeWholeText(const QString& text)
{
    const QString address = text.trimmed();
    if (!acceptsWhole(m_whole, address))
        return false;
    setText(address);
    if (QLineEdit* last = m_partEdits.value(m_partEdits.size() - 1, nullptr)) {
        last->setFocus(Qt::OtherFocusReason);
        last->end(false);
    }
    // Setting a part's text from code emits textChanged but not textEdited, so the edit is
    // reported here, once for the whole address.
    emit textedited(this->text());
    return true;
}

void MyAddrEdit::setText(const QString& text)
{
    QStringList pieces;
    if (acceptsWhole(m_whole, text))
        pieces = text.split(m_separator, Qt::KeepEmptyParts);
    else if (m_refusedNote)
        qDebug("%s", m_refusedNote);
    for (int i = 0; i < m_partEdits.size(); ++i)
        m_partEdits.at(i)->setText(pieces.value(i));
}

void MyAddrEdit::textchangedslot(const QString& text)
{
    Q_UNUSED(text);
    emit textchanged(this->text());
}

void MyAddrEdit::texteditedslot(const QString& text)
{
    Q_UNUSED(text);
    emit textedited(this->text());
}
