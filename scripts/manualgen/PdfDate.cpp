/*
 * Finds the one creation date in the PDF's bytes and overwrites it in place, with blanks or with
 * new digits of the same length; on failure the bytes are left as they were.
 */
#include "PdfDate.h"

#include <QDateTime>
#include <QRegularExpression>

bool PdfDate::settle(QByteArray& pdf, std::optional<qint64> epoch, QString* error)
{
    static const QRegularExpression date(QStringLiteral("\n(/CreationDate \\(D:(\\d{14})Z\\))\n"));
    // Latin-1 turns each byte into one character, so the match's positions in the text are also
    // positions in the bytes.
    const QString text = QString::fromLatin1(pdf);
    QRegularExpressionMatchIterator it = date.globalMatch(text);
    if (!it.hasNext()) {
        *error = QStringLiteral("the PDF carries no creation date in the form written in UTC");
        return false;
    }
    const QRegularExpressionMatch match = it.next();
    if (it.hasNext()) {
        *error = QStringLiteral("the PDF carries more than one creation date");
        return false;
    }
    if (!epoch) {
        // Blanks where the entry was: a dictionary may hold any white space.
        pdf.replace(match.capturedStart(1), match.capturedLength(1), QByteArray(match.capturedLength(1), ' '));
        return true;
    }
    const QDateTime when = QDateTime::fromSecsSinceEpoch(*epoch, Qt::UTC);
    const QByteArray digits = when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    // Epoch 0 gives 19700101000000, the 14 digits the entry holds; text of another length would
    // shift everything behind it.
    if (digits.size() != match.capturedLength(2)) {
        *error = QStringLiteral("SOURCE_DATE_EPOCH %1 is past the year 9999").arg(*epoch);
        return false;
    }
    pdf.replace(match.capturedStart(2), digits.size(), digits);
    return true;
}
