/*
 * Compares the families asked for with the installed ones, and finds the first character of a
 * laid-out document that is not drawn as asked. The second check walks the document line by line
 * and reads the glyph runs the layout really produced, so it needs a finished layout. A line is
 * first judged as a whole and taken apart only when a run in it fails.
 */
#include "ManualFonts.h"

#include "platform/pdf/PdfTextRepair.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// A glyph run that draws with an allowed family and a glyph for every
// character; empty when it does, else what is wrong with it.
QString runFault(const QGlyphRun& run, const QStringList& families)
{
    const QString family = run.rawFont().familyName();
    if (!families.contains(family, Qt::CaseInsensitive))
        return QStringLiteral("drawn with \"%1\"").arg(family);
    if (run.glyphIndexes().contains(0))
        return QStringLiteral("no glyph in \"%1\"").arg(family);
    return QString();
}

QString lineFault(const QTextLine& line, const QString& text, const QStringList& families)
{
    const int start = line.textStart();
    // The end is held within the text, as the line's length may reach past it.
    const int end = std::min<int>(start + line.textLength(), text.size());
    if (end <= start)
        return QString();
    bool clean = true;
    for (const QGlyphRun& run : line.glyphRuns(start, end - start))
        clean = clean && runFault(run, families).isEmpty();
    if (clean)
        return QString();
    // One character at a time, to name the one that is drawn wrong.
    for (int i = start; i < end;) {
        // A surrogate pair is taken as one character of two units, so the message can give its
        // full code point.
        const int n = text.at(i).isHighSurrogate() && i + 1 < end ? 2 : 1;
        const QString character = text.mid(i, n);
        i += n;
        // Breaks and separators are laid out, not drawn.
        if (character.at(0).isSpace() || character.at(0).category() == QChar::Other_Control)
            continue;
        for (const QGlyphRun& run : line.glyphRuns(i - n, n)) {
            const QString fault = runFault(run, families);
            if (!fault.isEmpty()) {
                return QStringLiteral("U+%1 \"%2\" in \"%3\": %4")
                    .arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0'))
                    .arg(character, text.mid(start, end - start).trimmed().left(60), fault);
            }
        }
    }
    // Also reached when the faulty run held nothing but spaces or control characters, which count
    // as no fault.
    return QString();
}

}

QStringList ManualFonts::missingFamilies(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    for (const QString& family : families) {
        if (!installed.contains(family, Qt::CaseInsensitive))
            missing.append(family);
    }
    return missing;
}

QString ManualFonts::strayGlyphs(QTextDocument& document, const QStringList& families)
{
    QString fault;
    PdfTextRepair::forEachLine(document, [&](const QTextLayout& layout, const QString& text, int line) {
        fault = lineFault(layout.lineAt(line), text, families);
        // False asks the walk to stop, for a later line would overwrite the fault.
        return fault.isEmpty();
    });
    return fault;
}
