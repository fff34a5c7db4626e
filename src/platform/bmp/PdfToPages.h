#ifndef KEL_PLATFORM_BMP_PDFTOPAGES_H
#define KEL_PLATFORM_BMP_PDFTOPAGES_H

#include <QString>

// What the converter was asked to do, read from its command line:
//   bmp -r <dpi> -cfg <settings file> <pdf file> <output folder>
struct PdfToPagesRequest
{
    double dpi = 180.0;
    QString settingsFile;
    QString pdfFile;
    QString outputFolder;
};

enum PdfToPagesStatus {
    PDF_PAGES_OK = 0,
    PDF_PAGES_USAGE = 1,
    PDF_PAGES_UNREADABLE = 2,
    PDF_PAGES_ENCRYPTED = 3,
    PDF_PAGES_NO_PAGES = 4,
    PDF_PAGES_WRITE_FAILED = 5,
    PDF_PAGES_RENDER_FAILED = 6
};

// Parses the arguments (without the program name). On a bad command line it
// returns false and fills error.
bool parsePdfToPagesArguments(const QStringList& args, PdfToPagesRequest& request, QString& error);

// Writes page n of the document as the picture "<folder>/%04d.ppm", from
// 0001.ppm on. Each page file appears complete or not at all, because the
// program showing the pages may read the folder while it fills up.
// Returns the exit status; error holds the operator-facing message.
int convertPdfToPages(const PdfToPagesRequest& request, QString& error);

#endif
