// Makes the user's manual PDF that F1 opens from the manual's HTML text.
//
//   manualgen <manual.html> <output.pdf> <font family>
//
// Run it with QT_QPA_PLATFORM=offscreen: it needs fonts, not a screen. The
// font family is the document's base font; the Chinese manual names a CJK
// family so its text is drawn, not boxes. The PDF's text reads back as
// written (searchable, copyable), CJK included.

#include "platform/files/SafeFileWriter.h"
#include "platform/pdf/PdfTextRepair.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: manualgen <manual.html> <output.pdf> <font family>\n");
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "manualgen: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString html = QString::fromUtf8(in.readAll());

    QTextDocument doc;
    QFont font(args.at(3));
    font.setPointSizeF(10.5);
    doc.setDefaultFont(font);
    doc.setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: 20pt; color: #1f5ea8; }"
        "h2 { font-size: 14pt; color: #1f5ea8; margin-top: 14px; }"
        "h3 { font-size: 11.5pt; margin-top: 10px; }"
        "td, th { padding: 3px; }"
        "th { background-color: #dce6f2; }"
        "code { font-family: monospace; }"));
    doc.setHtml(html);
    PdfTextRepair repair;
    PdfTextRepair::prepare(doc);

    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("kel manualgen"));
        doc.print(&writer);
    }
    repair.note(doc);
    pdf = repair.repaired(pdf);

    // Written to a temporary file first, so a failed run never leaves half a
    // manual where the program would open it.
    QString reason;
    if (!SafeFileWriter::writeFile(args.at(2), pdf, &reason)) {
        std::fprintf(stderr, "manualgen: cannot write %s: %s\n", qPrintable(args.at(2)), qPrintable(reason));
        return 1;
    }
    return 0;
}
