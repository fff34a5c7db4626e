/*
 * Learns which characters were drawn with each font and uses that to correct the glyph-to-text
 * maps inside a finished PDF. Fonts are prepared before layout; the noting calls then walk the
 * laid-out lines and fill m_fonts, keyed by PostScript name. Only after that can repaired() do
 * anything: it finds objects through the cross-reference table, has each composite font's map
 * rebuilt against m_fonts, and splices the new maps in while shifting the file's offsets. The
 * parsing helpers answer with an empty result when they meet a form they do not handle, and the
 * bytes concerned then stay as they were.
 */
#include "platform/pdf/PdfTextRepair.h"

#include "platform/files/SafeFileWriter.h"

#include <QFile>
#include <QGlyphRun>
#include <QMap>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The name under which a PDF embeds a font: its PostScript name (name table
// entry 6), blanks written as underscores.
QByteArray postScriptName(const QRawFont& font)
{
    // The table starts with a six-byte header: the record count at byte 2 and the start of the
    // string storage at byte 4. Records of 12 bytes follow. A shorter table gives an empty name,
    // which makes noteText() pass over the font.
    const QByteArray table = font.fontTable("name");
    if (table.size() < 6)
        return QByteArray();
    const auto* d = reinterpret_cast<const uchar*>(table.constData());
    const int count = qFromBigEndian<quint16>(d + 2);
    const int strings = qFromBigEndian<quint16>(d + 4);
    QByteArray best;
    int bestRank = 0;
    for (int i = 0; i < count; ++i) {
        const int at = 6 + 12 * i;
        // A table cut off in its record list still yields the best name found so far.
        if (at + 12 > table.size())
            break;
        const int platform = qFromBigEndian<quint16>(d + at);
        const int nameId = qFromBigEndian<quint16>(d + at + 6);
        const int length = qFromBigEndian<quint16>(d + at + 8);
        const int offset = strings + qFromBigEndian<quint16>(d + at + 10);
        // The bounds test keeps the string reads below inside the table; a record pointing past
        // its end is skipped, not fatal.
        if (nameId != 6 || offset + length > table.size())
            continue;
        // Platform 3 is preferred to 1, and 1 to 0. Any other platform ranks 0 and can never beat
        // the starting bestRank; between equal ranks the first record stays.
        const int rank = platform == 3 ? 3 : platform == 1 ? 2 : platform == 0 ? 1 : 0;
        if (rank <= bestRank)
            continue;
        QByteArray name;
        // Platform 1 names hold one byte per character; the others are read as big-endian 16-bit
        // units, where a stray odd byte at the end is ignored.
        if (platform == 1) {
            name = table.mid(offset, length);
        } else {
            QString text;
            for (int k = 0; k + 1 < length; k += 2)
                text.append(QChar(qFromBigEndian<quint16>(d + offset + k)));
            name = text.toLatin1();
        }
        best = name;
        bestRank = rank;
    }
    return best.replace(' ', '_');
}

// A subset tag ("ABCDEF+") in front of a font name is not part of the name.
QByteArray withoutSubsetTag(const QByteArray& name)
{
    // More than seven bytes means that something is left after the tag: "ABCDEF+Sans" becomes
    // "Sans", while "Abcdef+Sans" stays whole because the tag must be six capitals.
    if (name.size() > 7 && name.at(6) == '+') {
        bool tag = true;
        for (int i = 0; i < 6; ++i)
            tag = tag && name.at(i) >= 'A' && name.at(i) <= 'Z';
        if (tag)
            return name.mid(7);
    }
    return name;
}

// Glyph 0 is the font's "missing" glyph, so it doubles as the answer for no usable glyph,
// including when the character does not come out as exactly one.
quint32 glyphOf(const QRawFont& font, char32_t c)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
    return glyphs.size() == 1 ? glyphs.first() : 0;
}

// ---- Character maps (the ToUnicode streams)

QString fromHexUtf16(const QByteArray& hex)
{
    // Four digits make one UTF-16 unit, so "4EBA" is one character and "D842DFB7" a surrogate pair
    // for U+20BB7. One to three digits left at the end are ignored; a bad group empties the whole
    // result.
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
        bool ok = false;
        const ushort unit = hex.mid(i, 4).toUShort(&ok, 16);
        if (!ok)
            return QString();
        text.append(QChar(unit));
    }
    return text;
}

// The inverse of fromHexUtf16(). Padding matters, since the reader counts in fours: a space must
// be "0020", not "20".
QByteArray toHexUtf16(const QString& text)
{
    QByteArray hex;
    for (QChar unit : text)
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

// Reads the bfchar and bfrange entries of a character map into code → text.
// Nothing when the map holds anything this reader does not know.
std::optional<QMap<quint16, QString>> readCharacterMap(const QByteArray& cmap)
{
    QMap<quint16, QString> entries;
    static const QRegularExpression block(
        QStringLiteral("\\d+\\s+begin(bfchar|bfrange)\\s(.*?)end\\1"),
        QRegularExpression::DotMatchesEverythingOption);
    // Only hex strings and brackets become tokens; whitespace and whatever else lies between them
    // is dropped, so the checks below look at token order alone.
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]*)>|\\[|\\]"));
    const QString text = QString::fromLatin1(cmap);
    auto blocks = block.globalMatch(text);
    while (blocks.hasNext()) {
        const QRegularExpressionMatch b = blocks.next();
        const bool range = b.captured(1) == QLatin1String("bfrange");
        QStringList tokens;
        auto tokenIt = token.globalMatch(b.captured(2));
        while (tokenIt.hasNext()) {
            const QRegularExpressionMatch t = tokenIt.next();
            tokens.append(t.captured(0));
        }
        auto hexOf = [](const QString& t) { return t.mid(1, t.size() - 2).toLatin1(); };
        qsizetype i = 0;
        while (i < tokens.size()) {
            // Single entries come in pairs of code and text: "<0003> <0020>" maps code 3 to a
            // space. A repeated code takes the later text.
            if (!range) {
                if (i + 1 >= tokens.size() || !tokens[i].startsWith('<') || !tokens[i + 1].startsWith('<'))
                    return std::nullopt;
                bool ok = false;
                const ushort code = hexOf(tokens[i]).toUShort(&ok, 16);
                if (!ok)
                    return std::nullopt;
                entries.insert(code, fromHexUtf16(hexOf(tokens[i + 1])));
                i += 2;
                continue;
            }
            if (i + 2 >= tokens.size() || !tokens[i].startsWith('<') || !tokens[i + 1].startsWith('<'))
                return std::nullopt;
            bool okLow = false;
            bool okHigh = false;
            // Held as int, not as 16 bits, so that a range ending at FFFF can step past its last
            // code and end the loop.
            const int low = hexOf(tokens[i]).toUShort(&okLow, 16);
            const int high = hexOf(tokens[i + 1]).toUShort(&okHigh, 16);
            if (!okLow || !okHigh || high < low)
                return std::nullopt;
            // The bracketed form lists one text per code: "<0005> <0007> [<0041> <0058> <0043>]"
            // gives A, X and C. Too few or too many texts reject the whole map.
            if (tokens[i + 2] == QLatin1String("[")) {
                qsizetype k = i + 3;
                for (int code = low; code <= high; ++code, ++k) {
                    if (k >= tokens.size() || !tokens[k].startsWith('<'))
                        return std::nullopt;
                    entries.insert(quint16(code), fromHexUtf16(hexOf(tokens[k])));
                }
                if (k >= tokens.size() || tokens[k] != QLatin1String("]"))
                    return std::nullopt;
                i = k + 1;
            } else {
                // The short form gives the text of the first code and counts its last UTF-16 unit
                // upwards: "<0010> <0012> <0041>" yields A, B and C. An empty text has no last
                // unit to count, hence the check.
                QString first = fromHexUtf16(hexOf(tokens[i + 2]));
                if (first.isEmpty())
                    return std::nullopt;
                for (int code = low; code <= high; ++code) {
                    entries.insert(quint16(code), first);
                    first.back() = QChar(ushort(first.back().unicode() + 1));
                }
                i += 3;
            }
        }
    }
    return entries;
}

// ---- The file: objects found through the cross-reference table

struct Splice
{
    // The half-open range [from, to) is measured in the original bytes, even when other splices
    // come before it.
    qsizetype from;
    qsizetype to;
    QByteArray with;
};

// All positions refer to the bytes the table was read from; they no longer hold once a splice has
// changed a length before them.
struct CrossReference
{
    qsizetype tablePos = -1;         // where "xref" starts
    qsizetype startxrefValuePos = -1; // where the number after "startxref" starts
    qsizetype startxrefValueEnd = -1;
    // Per object number: the offset, and where its ten digits lie in the file.
    QMap<int, QPair<qsizetype, qsizetype>> objects;
};

// Accepts only a classic table that the last "startxref" points to. A number that leads anywhere
// but to "xref", such as to a cross-reference stream, gives nothing, and repaired() then returns
// its input.
std::optional<CrossReference> readCrossReference(const QByteArray& pdf)
{
    CrossReference x;
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (start < 0)
        return std::nullopt;
    qsizetype p = start + 9;
    while (p < pdf.size() && (pdf.at(p) == '\r' || pdf.at(p) == '\n' || pdf.at(p) == ' '))
        ++p;
    x.startxrefValuePos = p;
    while (p < pdf.size() && std::isdigit(uchar(pdf.at(p))))
        ++p;
    x.startxrefValueEnd = p;
    bool ok = false;
    x.tablePos = pdf.mid(x.startxrefValuePos, p - x.startxrefValuePos).toLongLong(&ok);
    if (!ok || x.tablePos < 0 || !pdf.mid(x.tablePos).startsWith("xref"))
        return std::nullopt;
    p = x.tablePos + 4;
    // Subsections "first count" followed by 20-byte entries, up to "trailer".
    static const QRegularExpression subsection(QStringLiteral("^\\s*(\\d+) (\\d+)\\s*?(\\r\\n|\\n|\\r)"));
    // A line that is not two numbers ends the loop, which is how "trailer" stops it. Latin-1 turns
    // each byte into one character, so match lengths can be added to file positions.
    for (;;) {
        const QString rest = QString::fromLatin1(pdf.mid(p, 64));
        const QRegularExpressionMatch m = subsection.match(rest);
        if (!m.hasMatch())
            break;
        const int first = m.captured(1).toInt();
        const int count = m.captured(2).toInt();
        p += m.capturedLength(0);
        for (int i = 0; i < count; ++i, p += 20) {
            if (p + 20 > pdf.size())
                return std::nullopt;
            // An entry is ten offset digits, a blank, five generation digits, a blank and a letter
            // at index 17. Letters other than "n" mark no object in use and are skipped, yet still
            // count: in subsection "3 2" the second entry is object 4 whatever the first is.
            const QByteArray entry = pdf.mid(p, 18);
            if (entry.at(10) != ' ' || entry.at(16) != ' ')
                return std::nullopt;
            if (entry.at(17) != 'n')
                continue;
            bool digits = false;
            const qsizetype offset = entry.left(10).toLongLong(&digits);
            if (!digits || offset < 0 || offset >= pdf.size())
                return std::nullopt;
            // The entry's own position is kept as well, so that applySplices() can overwrite its
            // digits in place.
            x.objects.insert(first + i, qMakePair(offset, p));
        }
    }
    if (x.objects.isEmpty())
        return std::nullopt;
    return x;
}

// The text of an object from its header to "endobj", or to "stream" for a
// stream object, when the object starts as the table says.
QByteArray objectHead(const QByteArray& pdf, int number, qsizetype offset)
{
    // Only generation 0 is recognised. A mismatch gives an empty head, which contains no "/Type0"
    // and so drops out in repaired().
    const QByteArray header = QByteArray::number(number) + " 0 obj";
    if (!pdf.mid(offset, header.size()).startsWith(header))
        return QByteArray();
    const qsizetype end = pdf.indexOf("endobj", offset);
    const qsizetype stream = pdf.indexOf("stream", offset);
    // Whichever word comes first ends the head, so binary stream data is never searched for font
    // keys.
    const qsizetype stop = stream >= 0 && (end < 0 || stream < end) ? stream : end;
    return stop < 0 ? QByteArray() : pdf.mid(offset, stop - offset);
}

// Needs splices that do not overlap and that lie before the table, with x read from this same pdf.
// The list is taken by value because it is sorted here.
QByteArray applySplices(const QByteArray& pdf, std::vector<Splice> splices, const CrossReference& x)
{
    std::sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) { return a.from < b.from; });
    // Adds up the growth of the splices that end at or before a position. If [100, 150) is
    // replaced by 70 bytes, an object at 200 moves to 220, while the replaced object itself still
    // starts at 100.
    auto moved = [&splices](qsizetype pos) {
        qsizetype shift = 0;
        for (const Splice& s : splices) {
            if (s.to <= pos)
                shift += s.with.size() - (s.to - s.from);
        }
        return pos + shift;
    };
    QByteArray out = pdf;
    // Offsets first: the table and the startxref number lie after every
    // object and keep their width, so they are rewritten in the old bytes.
    for (auto it = x.objects.cbegin(); it != x.objects.cend(); ++it) {
        const QByteArray digits = QByteArray::number(moved(it.value().first)).rightJustified(10, '0');
        out.replace(it.value().second, 10, digits);
    }
    // This number may gain a digit, say from 9990 to 10010. That disturbs nothing, because the
    // ranges still to be replaced lie before it.
    out.replace(x.startxrefValuePos, x.startxrefValueEnd - x.startxrefValuePos,
                QByteArray::number(moved(x.tablePos)));
    // Working from the back keeps the positions of the earlier splices valid while the length
    // changes.
    for (auto s = splices.rbegin(); s != splices.rend(); ++s)
        out.replace(s->from, s->to - s->from, s->with);
    return out;
}

} // namespace

// Must run before the document is laid out for noting and printing, so that both see the same
// glyphs. The font is a copy and takes effect only when set again.
void PdfTextRepair::prepare(QTextDocument& document)
{
    QFont font = document.defaultFont();
    prepare(font);
    document.setDefaultFont(font);
}

// The flag is added to the strategy already set, so other choices such as antialiasing survive.
void PdfTextRepair::prepare(QFont& font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
}

// The number handed to visit is the line's index within its block and starts again at 0 for each
// block.
bool PdfTextRepair::forEachLine(QTextDocument& document,
                                const std::function<bool(const QTextLayout&, const QString&, int)>& visit)
{
    document.pageCount(); // lays the whole document out
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        const QString text = block.text(); // a block's layout keeps no text of its own
        for (int l = 0; l < layout->lineCount(); ++l) {
            if (!visit(*layout, text, l))
                return false;
        }
    }
    return true;
}

void PdfTextRepair::note(QTextDocument& document)
{
    forEachLine(document, [this](const QTextLayout& layout, const QString& text, int line) {
        noteLine(layout, text, line);
        return true;
    });
}

// The layout must already have its lines; without any, nothing is noted. Unlike a document's
// block, it carries its own text.
void PdfTextRepair::note(const QTextLayout& layout)
{
    const QString text = layout.text();
    for (int l = 0; l < layout.lineCount(); ++l)
        noteLine(layout, text, l);
}

void PdfTextRepair::noteLine(const QTextLayout& layout, const QString& text, int l)
{
    const QTextLine line = layout.lineAt(l);
    const int start = line.textStart();
    // The clamp keeps the indexing below within the text, even if the line claims more characters
    // than were passed in.
    const int end = std::min<int>(start + line.textLength(), text.size());
    if (end <= start)
        return;
    // A line drawn in one font drew all its characters in it.
    const QList<QGlyphRun> runs = line.glyphRuns(start, end - start);
    if (runs.size() == 1) {
        noteText(runs.first().rawFont(), text.mid(start, end - start));
        return;
    }
    for (int i = start; i < end;) {
        // A surrogate pair is taken as one step of two units; split, its halves would be noted as
        // characters that do not exist.
        const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // One character at a time, so each font is credited with
        // exactly the characters it drew.
        for (const QGlyphRun& run : line.glyphRuns(i, n))
            noteText(run.rawFont(), text.mid(i, n));
        i += n;
    }
}

// An empty name is cached too, so a font without one has its table read just once and is then
// ignored. Fonts that share a PostScript name, for instance at different sizes, share one entry,
// and the first of them serves for glyph lookups.
void PdfTextRepair::noteText(const QRawFont& font, const QString& text)
{
    auto known = m_names.constFind(font);
    if (known == m_names.cend())
        known = m_names.insert(font, postScriptName(font));
    const QByteArray name = known.value();
    if (name.isEmpty())
        return;
    FontText& entry = m_fonts[name];
    if (!entry.font.isValid())
        entry.font = font;
    for (char32_t c : text.toUcs4())
        entry.chars.insert(c);
}

// Suppose U+2F08 was written and the font has one glyph for it and U+4EBA. If only U+4EBA was
// noted, that is returned; if U+2F08 was itself noted, it stays, since the map may be right.
char32_t PdfTextRepair::drawnCharacter(const QByteArray& fontName, char32_t written) const
{
    const auto it = m_fonts.constFind(withoutSubsetTag(fontName));
    if (it == m_fonts.cend() || it->chars.contains(written))
        return written;
    const quint32 glyph = glyphOf(it->font, written);
    if (glyph == 0)
        return written;
    // The glyph was drawn for a character that shares it; should several,
    // the lowest is taken, as the writer would have.
    char32_t best = 0;
    // The set has no fixed order, so taking the minimum also makes the result the same on every
    // run.
    for (char32_t c : it->chars) {
        if ((best == 0 || c < best) && glyphOf(it->font, c) == glyph)
            best = c;
    }
    return best ? best : written;
}

QByteArray PdfTextRepair::repairedMap(const QByteArray& fontName, const QByteArray& cmap, bool* changed) const
{
    *changed = false;
    // Everything before this keyword is carried over unchanged; without it there is no place to
    // attach new entries.
    const qsizetype head = cmap.indexOf("endcodespacerange");
    if (head < 0)
        return cmap;
    const std::optional<QMap<quint16, QString>> read = readCharacterMap(cmap);
    if (!read)
        return cmap;
    QMap<quint16, QString> entries = *read;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // A code that stands for several characters, or for none, keeps its text: the lookup works
        // on single characters.
        const QList<uint> points = it.value().toUcs4();
        if (points.size() != 1)
            continue;
        const char32_t drawn = drawnCharacter(fontName, points.first());
        if (drawn != points.first()) {
            it.value() = QString::fromUcs4(&drawn, 1);
            *changed = true;
        }
    }
    if (!*changed)
        return cmap;

    QByteArray out = cmap.left(head) + "endcodespacerange\n";
    QList<quint16> codes = entries.keys();
    // Ranges are written out as single entries, since corrected texts need not follow one another.
    // A block holds at most 100 entries, the limit for character maps, so 250 codes give blocks of
    // 100, 100 and 50.
    for (qsizetype i = 0; i < codes.size(); i += 100) {
        const qsizetype n = qMin<qsizetype>(100, codes.size() - i);
        out += QByteArray::number(n) + " beginbfchar\n";
        for (qsizetype k = i; k < i + n; ++k) {
            out += '<' + QByteArray::number(codes[k], 16).rightJustified(4, '0').toUpper() + "> <"
                + toHexUtf16(entries.value(codes[k])) + ">\n";
        }
        out += "endbfchar\n";
    }
    // Replaces the closing lines that were cut off along with the old entries.
    out += "endcmap\n"
           "CMapName currentdict /CMap defineresource pop\n"
           "end\n"
           "end\n";
    return out;
}

QByteArray PdfTextRepair::repaired(const QByteArray& pdf, bool* changed) const
{
    if (changed)
        *changed = false;
    if (m_fonts.isEmpty())
        return pdf;
    const std::optional<CrossReference> x = readCrossReference(pdf);
    if (!x)
        return pdf;

    static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/([^\\s/<>\\[\\]()]+)"));
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode\\s+(\\d+)\\s+0\\s+R"));
    // The dictionary may hold nothing but a direct length. "/Length 12 0 R" fails because ">>"
    // must follow the number, and a filter entry fails likewise, so compressed data is never read
    // as text.
    static const QRegularExpression streamDict(
        QStringLiteral("^\\d+ 0 obj\\s*<<\\s*/Length\\s+(\\d+)\\s*>>\\s*stream(\\r\\n|\\n)"));

    std::vector<Splice> splices;
    for (auto it = x->objects.cbegin(); it != x->objects.cend(); ++it) {
        const QByteArray head = objectHead(pdf, it.key(), it.value().first);
        // Composite fonts are the ones looked at here; the map is a separate object that the font
        // names by number.
        if (!head.contains("/Type0"))
            continue;
        const QString headText = QString::fromLatin1(head);
        const QRegularExpressionMatch name = baseFont.match(headText);
        const QRegularExpressionMatch map = toUnicode.match(headText);
        if (!name.hasMatch() || !map.hasMatch())
            continue;
        const int mapObject = map.captured(1).toInt();
        const auto where = x->objects.constFind(mapObject);
        if (where == x->objects.cend())
            continue;
        const qsizetype start = where.value().first;
        // Qt writes its character maps uncompressed with a direct length;
        // any other form is left as it is.
        const QRegularExpressionMatch dict = streamDict.match(QString::fromLatin1(pdf.mid(start, 200)));
        if (!dict.hasMatch())
            continue;
        const qsizetype length = dict.captured(1).toLongLong();
        const qsizetype dataStart = start + dict.capturedLength(0);
        // A length that runs past the end of the file cannot be trusted as the range to replace,
        // so this font is skipped.
        if (dataStart + length > pdf.size())
            continue;
        bool mapChanged = false;
        const QByteArray cmap = repairedMap(name.captured(1).toLatin1(), pdf.mid(dataStart, length), &mapChanged);
        if (!mapChanged)
            continue;
        // The replaced range runs from the object's header to the end of its data, so the length
        // is renewed with the data, and "endstream" and "endobj" stay in place behind it.
        const QByteArray header = QByteArray::number(mapObject) + " 0 obj\n<< /Length "
            + QByteArray::number(cmap.size()) + " >>\nstream\n";
        splices.push_back({start, dataStart + length, header + cmap});
    }
    if (splices.empty())
        return pdf;
    if (changed)
        *changed = true;
    return applySplices(pdf, std::move(splices), *x);
}

bool PdfTextRepair::repairFile(const QString& path, QString* error) const
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    const QByteArray pdf = in.readAll();
    in.close();
    bool changed = false;
    const QByteArray fixed = repaired(pdf, &changed);
    // An unchanged result is a success and leaves the file untouched on disk, without a needless
    // rewrite.
    if (!changed)
        return true;
    // Never half a PDF: written beside it, checked, and renamed over it.
    return SafeFileWriter::writeFile(path, fixed, error);
}
