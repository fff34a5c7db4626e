/*
 * Turns the converter's command line into a request, then renders the PDF it names, page by page,
 * into numbered PPM pictures. The parser fills the request and the conversion reads it; both
 * report trouble in the error text, and the conversion also by a status code. File, document,
 * lock, page count and output folder are checked before the first page is rendered. The first page
 * that fails ends the run, and pictures already committed stay in the folder.
 */
#include "PdfToPages.h"

#include "platform/files/SafeFileWriter.h"

#include <poppler-qt6.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <memory>

// Options may stand anywhere, as whatever is not -r or -cfg counts as a file name. The request can
// be partly filled when this returns false: after "-r 300 a.pdf" dpi is already 300.
bool parsePdfToPagesArguments(const QStringList& args, PdfToPagesRequest& request, QString& error)
{
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("-r") || arg == QLatin1String("-cfg")) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("option %1 needs a value").arg(arg);
                return false;
            }
            // Advancing i here keeps the value from being read again as an option: in "-r -cfg"
            // the text "-cfg" is the value and fails as a number.
            const QString value = args.at(++i);
            if (arg == QLatin1String("-r")) {
                bool ok = false;
                const double dpi = value.toDouble(&ok);
                // Beyond a few hundred dots per inch a page no longer fits in memory.
                if (!ok || dpi < 10.0 || dpi > 1200.0) {
                    error = QStringLiteral("resolution \"%1\" is not a number from 10 to 1200").arg(value);
                    return false;
                }
                request.dpi = dpi;
            } else {
                request.settingsFile = value;
            }
        } else {
            positional.append(arg);
        }
    }
    if (positional.size() != 2) {
        error = QStringLiteral("usage: bmp [-r dpi] [-cfg settings-file] <pdf file> <output folder>");
        return false;
    }
    request.pdfFile = positional.at(0);
    request.outputFolder = positional.at(1);
    return true;
}

int convertPdfToPages(const PdfToPagesRequest& request, QString& error)
{
    const QFileInfo pdfInfo(request.pdfFile);
    if (!pdfInfo.isFile() || !pdfInfo.isReadable()) {
        error = QStringLiteral("cannot read the PDF file \"%1\"").arg(request.pdfFile);
        return PDF_PAGES_UNREADABLE;
    }

    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(request.pdfFile);
    if (!document) {
        error = QStringLiteral("\"%1\" is not a readable PDF document").arg(request.pdfFile);
        return PDF_PAGES_UNREADABLE;
    }
    // A document that opens only with a password cannot be shown on a page;
    // one that is merely protected against editing renders as usual.
    if (document->isLocked()) {
        error = QStringLiteral("\"%1\" is encrypted and needs a password").arg(request.pdfFile);
        return PDF_PAGES_ENCRYPTED;
    }
    const int pageCount = document->numPages();
    if (pageCount < 1) {
        error = QStringLiteral("\"%1\" has no pages").arg(request.pdfFile);
        return PDF_PAGES_NO_PAGES;
    }

    QDir folder(request.outputFolder);
    if (!folder.exists() && !QDir().mkpath(request.outputFolder)) {
        error = QStringLiteral("cannot create the output folder \"%1\"").arg(request.outputFolder);
        return PDF_PAGES_WRITE_FAILED;
    }

    document->setRenderHint(Poppler::Document::Antialiasing, true);
    document->setRenderHint(Poppler::Document::TextAntialiasing, true);

    for (int index = 0; index < pageCount; ++index) {
        // Poppler counts pages from 0 and the pictures from 1, so index 0 becomes 0001.ppm.
        const int number = index + 1;
        std::unique_ptr<Poppler::Page> page = document->page(index);
        QImage image;
        if (page)
            image = page->renderToImage(request.dpi, request.dpi);
        // A page that could not be loaded leaves the image null too, so both failures end here.
        if (image.isNull()) {
            error = QStringLiteral("page %1 of \"%2\" could not be rendered").arg(number).arg(request.pdfFile);
            return PDF_PAGES_RENDER_FAILED;
        }
        // PPM holds no alpha; pages are opaque paper anyway.
        image = image.convertToFormat(QImage::Format_RGB888);

        const QString path = folder.filePath(QString::asprintf("%04d.ppm", number));
        SafeFileWriter file(path);
        // The picture gets its name only in commit; if an earlier step fails, the writer's
        // destructor removes the unfinished file.
        if (!file.open() || !image.save(&file, "PPM") || !file.commit()) {
            error = QStringLiteral("cannot write the page picture \"%1\": %2").arg(path, file.errorString());
            return PDF_PAGES_WRITE_FAILED;
        }
    }
    return PDF_PAGES_OK;
}
