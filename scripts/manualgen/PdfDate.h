#ifndef KEL_MANUALGEN_PDFDATE_H
#define KEL_MANUALGEN_PDFDATE_H

#include <QByteArray>
#include <QString>

#include <optional>

// The date a PDF that Qt wrote in UTC carries in its document information.
namespace PdfDate {

// Gives the PDF the date of the epoch (seconds since 1970, UTC), or no date
// at all without one. Every byte keeps its place, so the file's table of
// object offsets stays true. False, with the reason, when the PDF does not
// carry its date once in the form Qt writes in UTC.
bool settle(QByteArray& pdf, std::optional<qint64> epoch, QString* error);

}

#endif
