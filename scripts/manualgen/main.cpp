// Makes the user's manual PDF that F1 opens from the manual's HTML text.
//
//   manualgen <manual.html> <output.pdf> <font family> <monospace family>
//
// Run it with QT_QPA_PLATFORM=offscreen: it needs fonts, not a screen. The
// font family is the document's base font; the Chinese manual names a CJK
// family so its text is drawn, not boxes. The monospace family draws the
// code. The PDF's text reads back as written (searchable, copyable), CJK
// included.
//
// Two runs over the same text and fonts give the same bytes, whatever else
// the machine has installed and whenever it runs: the manual draws with the
// two families it is given and no other (a character neither has stops the
// run, rather than being drawn with whatever face the machine would lend),
// its line breaks come from the fonts' own measures, not from the hinting the
// machine's font settings ask for, and it carries no time of making: its
// date is SOURCE_DATE_EPOCH when that is set, and none otherwise.

#include "ManualFonts.h"
#include "PdfDate.h"

#include "platform/files/SafeFileWriter.h"
#include "platform/pdf/PdfTextRepair.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHashSeed>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

QFont manualFont(const QString& family, qreal pointSize)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    // Measured by the face's own metrics: the hinting a machine's font
    // settings ask for moves the line breaks.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A style sheet's font-family value that names exactly this family.
QString quotedFamily(const QString& family)
{
    QString quoted = family;
    quoted.remove(QLatin1Char('"'));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}

int main(int argc, char** argv)
{
    // Qt's hash tables take a new seed in every process unless told, and the
    // order of their entries shows in the PDF's objects.
    QHashSeed::setDeterministicGlobalSeed();
    // The PDF writer writes its date in local time, whose length varies with
    // the zone; in UTC it always has the one form the date is replaced in.
    qputenv("TZ", "UTC");
    tzset();

    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: manualgen <manual.html> <output.pdf> <font family> <monospace family>\n");
        return 2;
    }
    const QString family = args.at(3);
    const QString monoFamily = args.at(4);
    const QStringList missing = ManualFonts::missingFamilies({family, monoFamily});
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "manualgen: the font family \"%s\" is not installed; the manual is drawn with the "
                             "families it names and no other\n",
                     qPrintable(missing.first()));
        return 1;
    }
    std::optional<qint64> epoch;
    const QByteArray epochText = qgetenv("SOURCE_DATE_EPOCH");
    if (!epochText.isEmpty()) {
        bool ok = false;
        epoch = epochText.toLongLong(&ok);
        if (!ok || *epoch < 0) {
            std::fprintf(stderr, "manualgen: SOURCE_DATE_EPOCH is not a number of seconds: %s\n",
                         epochText.constData());
            return 2;
        }
    }

    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "manualgen: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString html = QString::fromUtf8(in.readAll());

    QTextDocument doc;
    doc.setDefaultFont(manualFont(family, 10.5));
    doc.setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: 20pt; color: #1f5ea8; }"
        "h2 { font-size: 14pt; color: #1f5ea8; margin-top: 14px; }"
        "h3 { font-size: 11.5pt; margin-top: 10px; }"
        "td, th { padding: 3px; }"
        "th { background-color: #dce6f2; }"
        "code { font-family: %1; }").arg(quotedFamily(monoFamily)));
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
    // Checked on the layout the PDF was printed from: a character the
    // named faces lack is drawn with a face of the machine's choosing, or
    // not at all.
    const QString stray = ManualFonts::strayGlyphs(doc, {family, monoFamily});
    if (!stray.isEmpty()) {
        std::fprintf(stderr, "manualgen: %s: %s\n", qPrintable(args.at(1)), qPrintable(stray));
        return 1;
    }
    repair.note(doc);
    pdf = repair.repaired(pdf);
    QString dateError;
    if (!PdfDate::settle(pdf, epoch, &dateError)) {
        std::fprintf(stderr, "manualgen: %s\n", qPrintable(dateError));
        return 1;
    }

    // Written to a temporary file first, so a failed run never leaves half a
    // manual where the program would open it.
    QString reason;
    if (!SafeFileWriter::writeFile(args.at(2), pdf, &reason)) {
        std::fprintf(stderr, "manualgen: cannot write %s: %s\n", qPrintable(args.at(2)), qPrintable(reason));
        return 1;
    }
    return 0;
}
