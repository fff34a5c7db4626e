// The PDF converter that kel starts for a PDF page item: it turns every page
// of a document into one picture file in the item's page folder.

#include "PdfToPages.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    PdfToPagesRequest request;
    QString error;
    if (!parsePdfToPagesArguments(args, request, error)) {
        err << "bmp: " << error << Qt::endl;
        return PDF_PAGES_USAGE;
    }
    // The settings file carries font and character-map directives for other
    // converters; the pages are rendered with the fonts of this system.
    const int status = convertPdfToPages(request, error);
    if (status != PDF_PAGES_OK)
        err << "bmp: " << error << Qt::endl;
    return status;
}
