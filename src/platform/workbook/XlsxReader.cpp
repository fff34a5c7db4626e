/*
 * Loads an .xlsx zip package into Workbook sheets, document properties and the active sheet's
 * index, and marks in each sheet's unkept flags what a later write would lose. readXlsx drives it:
 * Package inflates one part at a time into memory, PartReader walks its XML, and the relationships
 * tell which part holds what. Shared strings, styles and the 1904 date setting have to be known
 * before the first sheet is read, since cells refer to them by index. A byte total in Package and
 * a cell count passed from sheet to sheet bound the whole workbook, not just one part. A failure
 * in the workbook part, its relationships, texts, styles or sheets ends the read with false and a
 * reason, while property parts are read as far as they go.
 */
#include "platform/workbook/Workbook.h"

#include <unzip.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <atomic>
#include <cmath>

// Reads .xlsx packages. Everything in them is treated as hostile: part sizes
// are counted while inflating (the zip directory's sizes are not trusted),
// documents with a DTD are refused (no entity expansion), declared sheet
// dimensions are ignored, and every shared-string index and cell reference is
// checked before it is used.

namespace {

// No part of a workbook the program writes comes near this; a part that
// inflates beyond it is refused before it fills the memory.
constexpr qint64 kMaxPartSize = 64 * 1024 * 1024;
// All parts read together; a test lowers it to reach it with small parts.
std::atomic<qint64> g_maxTotalSize{ 256 * 1024 * 1024 };
constexpr int kMaxSharedStrings = 4 * 1024 * 1024;
// The limits of the sheet format itself, used to check references: the last column, XFD, is 24*676
// + 6*26 + 4 = 16384. Workbook::kMaxReadRows and kMaxReadColumns are separate limits, tested per
// cell in readSheet.
constexpr int kMaxXlsxRows = 1048576;
constexpr int kMaxXlsxColumns = 16384;


// The zip container through minizip's own reader: the same zip code that the
// .xlsx writer uses, so the two never meet different copies of it.
class Package
{
public:
    explicit Package(const QString& path) : m_path(QFile::encodeName(path)) {}
    ~Package()
    {
        // The handle is null when open() was not called or failed, and unzClose must not be given
        // that.
        if (m_zip)
            unzClose(m_zip);
    }

    // Has to succeed before has() or read() is called, as both hand m_zip straight to minizip.
    bool open()
    {
        m_zip = unzOpen64(m_path.constData());
        return m_zip != nullptr;
    }

    // Besides answering, this makes the found part minizip's current file, which is what read()
    // then opens. The 1 asks for a case-sensitive match of the name.
    bool has(const QString& name) { return unzLocateFile(m_zip, name.toUtf8().constData(), 1) == UNZ_OK; }

    // The inflated bytes of a part; false with a reason when it is missing,
    // broken or too large.
    bool read(const QString& name, QByteArray* out, QString* error)
    {
        // This call also selects the part, so nothing that moves minizip's current file may come
        // between it and unzOpenCurrentFile.
        if (!has(name)) {
            *error = Workbook::tr("The workbook lacks its part %1.").arg(name);
            return false;
        }
        if (unzOpenCurrentFile(m_zip) != UNZ_OK) {
            *error = Workbook::tr("The workbook's part %1 cannot be read.").arg(name);
            return false;
        }
        out->clear();
        char buffer[65536];
        for (;;) {
            // Returns the number of bytes inflated, 0 at the end of the part and a negative code
            // on broken data. At most 64 KiB come per turn, so the limits and a cancel are tested
            // at that grain.
            const int n = unzReadCurrentFile(m_zip, buffer, sizeof buffer);
            if (n < 0) {
                unzCloseCurrentFile(m_zip);
                *error = Workbook::tr("The workbook's part %1 is damaged.").arg(name);
                return false;
            }
            if (n == 0)
                break;
            if (WorkbookFormats::readCancelled()) {
                unzCloseCurrentFile(m_zip);
                *error = WorkbookFormats::cancelledText();
                return false;
            }
            // Counted before the bytes are appended, so a part over a limit never grows the buffer
            // past it. m_total is not reset between parts, and a part read twice counts twice.
            m_total += n;
            if (out->size() + n > kMaxPartSize || m_total > g_maxTotalSize.load()) {
                unzCloseCurrentFile(m_zip);
                *error = Workbook::tr("The workbook's part %1 is too large.").arg(name);
                return false;
            }
            out->append(buffer, n);
        }
        // The check sum is tested when the part is closed.
        if (unzCloseCurrentFile(m_zip) != UNZ_OK) {
            *error = Workbook::tr("The workbook's part %1 is damaged.").arg(name);
            return false;
        }
        return true;
    }

private:
    QByteArray m_path;
    unzFile m_zip = nullptr;
    // Bytes inflated through this object so far, over all its parts; compared with g_maxTotalSize.
    qint64 m_total = 0;
};

// A reader over one part that refuses DTDs, so no entity is ever declared.
class PartReader : public QXmlStreamReader
{
public:
    explicit PartReader(const QByteArray& data) : QXmlStreamReader(data) {}

    // Moves to the next start tag at any depth, skipping text and end tags, so callers see a flat
    // run of elements and match them by name alone. False means either the end or an error; the
    // caller tells them apart with hasError() after its loop.
    bool nextElement()
    {
        while (!atEnd()) {
            const TokenType t = readNext();
            if (t == DTD) {
                raiseError(QStringLiteral("DTD"));
                return false;
            }
            // Raising an error also makes atEnd() true, so a caller's loop stops and its
            // hasError() test turns the cancel into a failed read.
            if (WorkbookFormats::readCancelled()) {
                raiseError(WorkbookFormats::cancelledText());
                return false;
            }
            if (t == StartElement)
                return true;
        }
        return false;
    }

    // The text of the current element and its children (rich runs too);
    // phonetic runs are left out.
    QString collectText()
    {
        QString out;
        // The start tag of the element itself has been read already, hence 1. The loop ends after
        // its end tag, which leaves the reader just behind the element.
        int depth = 1;
        int textDepth = 0;  // depth of the <t> being read, 0 outside one
        int skipDepth = 0;  // depth of a phonetic run being skipped
        while (depth > 0 && !atEnd()) {
            const TokenType t = readNext();
            if (t == DTD) {
                raiseError(QStringLiteral("DTD"));
                return out;
            }
            if (t == StartElement) {
                ++depth;
                // Given <si><r><t>Ab</t></r><rPh><t>x</t></rPh></si>, the first <t> sits at depth
                // 3 and its text is taken; <rPh> sets skipDepth to 2, so the <t> inside it never
                // sets textDepth and the result is "Ab".
                if (!skipDepth && name() == QLatin1String("rPh"))
                    skipDepth = depth;
                else if (!skipDepth && !textDepth && name() == QLatin1String("t"))
                    textDepth = depth;
            } else if (t == EndElement) {
                // Compared before depth is lowered, because a start tag stores the depth it has
                // after raising it. The other order would close the run one level too late.
                if (depth == skipDepth)
                    skipDepth = 0;
                if (depth == textDepth)
                    textDepth = 0;
                --depth;
            } else if (t == Characters && textDepth && out.size() < Workbook::kMaxTextLength) {
                // Text past the limit is dropped, but the loop goes on to the end tag so that the
                // caller's position in the XML stays right.
                out += text().left(Workbook::kMaxTextLength - out.size());
            }
        }
        return out;
    }
};

QString xmlFailure(const QString& part)
{
    return Workbook::tr("The workbook's part %1 is not well-formed.").arg(part);
}

// "AB12" -> row 11, column 27; false for anything outside the sheet.
bool parseCellRef(QStringView ref, int* row, int* column)
{
    int i = 0;
    int col = 0;
    while (i < ref.size() && ref.at(i).isUpper()) {
        // Letters are digits of base 26 that run from 1 to 26, without a zero: "AB" gives 1*26 + 2
        // = 28, which becomes column 27 when 1 is taken off at the end.
        col = col * 26 + (ref.at(i).unicode() - 'A' + 1);
        // A fourth letter is refused at once, which also keeps col far from overflowing.
        if (++i > 3)
            return false;
    }
    // Both halves are needed: "12" has no letters and "AB" has no row number.
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    // toInt() accepts a leading plus sign, so "A+5" would pass as A5 without the last test; a
    // minus sign fails on r < 1. The outputs are written only once all the tests have passed.
    if (!ok || r < 1 || r > kMaxXlsxRows || col > kMaxXlsxColumns || ref.at(i) == QLatin1Char('+'))
        return false;
    *row = r - 1;
    *column = col - 1;
    return true;
}

// Accepts "A1:C3" and also a lone "B2", which becomes a range of one cell. A range whose end lies
// above or left of its start is refused. The merge may be partly filled when the result is false,
// so it is to be used only on true.
bool parseRangeRef(QStringView ref, Workbook::Merge* m)
{
    const int colon = ref.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return parseCellRef(ref, &m->firstRow, &m->firstColumn) && parseCellRef(ref, &m->lastRow, &m->lastColumn);
    return parseCellRef(ref.left(colon), &m->firstRow, &m->firstColumn)
        && parseCellRef(ref.mid(colon + 1), &m->lastRow, &m->lastColumn) && m->lastRow >= m->firstRow
        && m->lastColumn >= m->firstColumn;
}

// Resolves a relationship's target against the folder base. With base "xl",
// "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", and "/xl/styles.xml" counts from the
// package root and gives "xl/styles.xml".
QString partPath(const QString& base, QString target)
{
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QStringList parts = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& p : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".."))
            parts.removeLast();
        else if (p != QLatin1String("."))
            parts.append(p);
        // A target that climbs out of the base folder gives an empty path: "../a.xml" against "xl"
        // ends here, while "b/../a.xml" still gives "xl/a.xml". Callers treat an empty path as no
        // part named. Returning at once also means removeLast() never meets an empty list.
        if (parts.isEmpty() && p == QLatin1String(".."))
            return QString();
    }
    return parts.join(QLatin1Char('/'));
}

// Fills strings in document order, since cells refer to a text by its position in this list.
bool readSharedStrings(Package& pkg, const QString& part, QStringList* strings, QString* error)
{
    QByteArray data;
    if (!pkg.read(part, &data, error))
        return false;
    PartReader xml(data);
    while (xml.nextElement()) {
        if (xml.name() == QLatin1String("si")) {
            if (strings->size() >= kMaxSharedStrings) {
                *error = Workbook::tr("The workbook holds too many texts.");
                return false;
            }
            // An empty <si> is appended as well; leaving it out would shift the index of the texts
            // after it.
            strings->append(xml.collectText().left(Workbook::kMaxTextLength));
        }
    }
    // The loop ends in the same way for the end of the part and for broken XML, so only this test
    // tells a complete list from a cut one.
    if (xml.hasError()) {
        *error = xmlFailure(part);
        return false;
    }
    return true;
}

// What the cells' formats make of numbers, and what of them a rewrite
// would lose: the number format, the alignment, and whether the format
// brings a font, fill or border of its own.
struct CellFormats
{
    // One cell format with its references into fonts, fills and borders already resolved to a
    // single flag. An empty horizontal stands for general alignment, whether it was written out or
    // left away.
    struct Xf
    {
        int numberFormat = 0;
        QString horizontal;
        bool verticalCenter = false;
        bool styled = false;
    };
    // Indexed by the style number that cells, rows and columns carry.
    QList<Xf> xfs;
    // Number format codes by id, holding only those the styles part declares; an id without an
    // entry yields an empty code.
    QHash<int, QString> codes;
    // Comes from the workbook part, not from the styles part, and is set by readXlsx before the
    // first sheet is read.
    bool date1904 = false;

    // A style number outside the list counts as plain, so a workbook without styles still reads,
    // its numbers staying numbers.
    WorkbookFormats::NumberKind kind(int style) const
    {
        if (style < 0 || style >= xfs.size())
            return WorkbookFormats::NumberKind::Plain;
        const int id = xfs.at(style).numberFormat;
        return WorkbookFormats::numberKind(id, codes.value(id));
    }

    // Tells whether the format changes how a number looks, so that losing it has to be reported.
    bool numberFormatShown(int style) const
    {
        if (style < 0 || style >= xfs.size() || xfs.at(style).numberFormat == 0)
            return false;
        const int id = xfs.at(style).numberFormat;
        const QString code = codes.value(id);
        // An id below 164 needs no declared code: 14 without an entry counts as shown, 164 without
        // one does not. A declared code of "General", in any case, changes nothing and does not
        // count.
        return code.compare(QLatin1String("General"), Qt::CaseInsensitive) != 0 && !(code.isEmpty() && id >= 164);
    }
};

// Collects fonts, fills, borders and raw formats in one pass and joins them afterwards. It steps
// with readNext() rather than nextElement() because it needs the end tags to know when a section
// closes.
bool readStyles(Package& pkg, const QString& part, CellFormats* formats, QString* error)
{
    QByteArray data;
    if (!pkg.read(part, &data, error))
        return false;
    PartReader xml(data);
    enum Section { None, Fonts, Fills, Borders, CellXfs };
    // Elements named font, fill, border and xf can also stand in other lists of the styles part.
    // Only those inside the four sections are counted, as any extra entry would shift the indexes
    // that the formats use.
    Section section = None;
    QStringList fonts;    // each font's settings, its name aside
    QList<bool> fills;    // a fill that shows
    QList<bool> borders;  // a border that shows
    struct RawXf
    {
        int numFmt = 0, font = 0, fill = 0, border = 0;
        QString horizontal;
        bool verticalCenter = false;
    };
    QList<RawXf> raw;
    while (!xml.atEnd()) {
        const auto t = xml.readNext();
        if (t == QXmlStreamReader::DTD) {
            xml.raiseError(QStringLiteral("DTD"));
            break;
        }
        if (t == QXmlStreamReader::EndElement) {
            const auto n = xml.name();
            if (n == QLatin1String("fonts") || n == QLatin1String("fills") || n == QLatin1String("borders")
                || n == QLatin1String("cellXfs"))
                section = None;
            continue;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        // Ends the pass without an error once a list is full. What was read so far is used, and
        // style numbers beyond it count as plain.
        if (raw.size() >= 65536 || fonts.size() >= 65536 || fills.size() >= 65536 || borders.size() >= 65536)
            break;
        const auto n = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (n == QLatin1String("numFmt")) {
            formats->codes.insert(a.value(QLatin1String("numFmtId")).toInt(),
                                  a.value(QLatin1String("formatCode")).toString().left(1024));
        } else if (n == QLatin1String("fonts")) {
            section = Fonts;
        } else if (n == QLatin1String("fills")) {
            section = Fills;
        } else if (n == QLatin1String("borders")) {
            section = Borders;
        } else if (n == QLatin1String("cellXfs")) {
            section = CellXfs;
        } else if (section == Fonts && n == QLatin1String("font")) {
            // A new font starts empty and the elements inside it add to it below, so a font with
            // nothing but a name stays an empty string.
            fonts.append(QString());
        } else if (section == Fonts && !fonts.isEmpty() && n != QLatin1String("name")
                   && n != QLatin1String("family") && n != QLatin1String("scheme") && n != QLatin1String("charset")) {
            // Builds one comparable string per font: <b/><sz val="11"/> becomes "b;sz val=11;".
            // Two fonts that differ only in name, family, scheme or charset give the same string
            // and so count as equal.
            QString setting = n.toString();
            for (const QXmlStreamAttribute& attr : a)
                setting += QLatin1Char(' ') + attr.name().toString() + QLatin1Char('=') + attr.value().toString();
            fonts.last() += setting + QLatin1Char(';');
        } else if (section == Fills && n == QLatin1String("fill")) {
            fills.append(false);
        } else if (section == Fills && !fills.isEmpty()) {
            // The pattern types "none" and "gray125" do not count as a fill that shows, and
            // neither does a pattern without a type.
            const QStringView pattern = a.value(QLatin1String("patternType"));
            if (n == QLatin1String("gradientFill")
                || (n == QLatin1String("patternFill") && !pattern.isEmpty() && pattern != QLatin1String("none")
                    && pattern != QLatin1String("gray125")))
                fills.last() = true;
        } else if (section == Borders && n == QLatin1String("border")) {
            borders.append(false);
        } else if (section == Borders && !borders.isEmpty()) {
            // The style sits on the border's sides, such as <left style="thin"/>; one side with a
            // style is enough for the whole border to count.
            const QStringView style = a.value(QLatin1String("style"));
            if (!style.isEmpty() && style != QLatin1String("none"))
                borders.last() = true;
        } else if (section == CellXfs && n == QLatin1String("xf")) {
            RawXf x;
            x.numFmt = a.value(QLatin1String("numFmtId")).toInt();
            x.font = a.value(QLatin1String("fontId")).toInt();
            x.fill = a.value(QLatin1String("fillId")).toInt();
            x.border = a.value(QLatin1String("borderId")).toInt();
            raw.append(x);
        } else if (section == CellXfs && n == QLatin1String("alignment") && !raw.isEmpty()) {
            // The alignment is a child of its <xf>, so it belongs to the format appended last.
            const QString h = a.value(QLatin1String("horizontal")).toString();
            raw.last().horizontal = h == QLatin1String("general") ? QString() : h;
            raw.last().verticalCenter = a.value(QLatin1String("vertical")) == QLatin1String("center");
        }
    }
    if (xml.hasError()) {
        *error = xmlFailure(part);
        return false;
    }
    // Joined only after the whole part is read, so the result does not depend on the order in
    // which the sections stand.
    for (const RawXf& x : raw) {
        CellFormats::Xf f;
        f.numberFormat = x.numFmt;
        f.horizontal = x.horizontal;
        f.verticalCenter = x.verticalCenter;
        // A font counts only when its settings differ from those of font 0, which is taken as the
        // workbook's usual font. If font 0 is "sz val=11;", a format with "b;sz val=11;" is styled
        // and one that changes just the font's name is not. An index outside its list adds
        // nothing.
        f.styled = (x.font > 0 && x.font < fonts.size() && fonts.at(x.font) != fonts.first())
            || (x.fill >= 0 && x.fill < fills.size() && fills.at(x.fill))
            || (x.border >= 0 && x.border < borders.size() && borders.at(x.border));
        formats->xfs.append(f);
    }
    return true;
}

// Reads one sheet in a single pass, then settles alignments once the merged ranges are known.
// cellCount runs on from the sheets before, so the limit on cells holds for the workbook as a
// whole. On false the sheet may be partly filled.
bool readSheet(Package& pkg, const QString& part, const QStringList& shared, const CellFormats& formats,
               qint64* cellCount, Workbook::Sheet* sheet, QString* error)
{
    QByteArray data;
    if (!pkg.read(part, &data, error))
        return false;
    PartReader xml(data);
    // Position of the last row and cell, counted from 0. Both start at -1 so that a first row or
    // cell without a reference lands on 0.
    int row = -1;
    int column = -1;
    auto isTrue = [](QStringView v) { return v == QLatin1String("1") || v == QLatin1String("true"); };
    // True when dropping the format would lose no font, fill, border, number format or horizontal
    // alignment.
    auto plain = [&formats](int style) {
        return style < 0 || style >= formats.xfs.size()
            || (!formats.xfs.at(style).styled && !formats.numberFormatShown(style)
                && formats.xfs.at(style).horizontal.isEmpty());
    };
    // Style numbers of the cells that carry an alignment, by row and column. They wait here
    // because the merged ranges, which decide whether an alignment is kept, follow the cells in
    // the part.
    QMap<QPair<int, int>, int> aligned;
    while (xml.nextElement()) {
        const auto n = xml.name();
        if (n == QLatin1String("drawing") || n == QLatin1String("legacyDrawing") || n == QLatin1String("picture")
            || n == QLatin1String("oleObjects"))
            sheet->unkept |= Workbook::UnkeptDrawings;
        else if (n == QLatin1String("conditionalFormatting") || n == QLatin1String("dataValidations")
                 || n == QLatin1String("hyperlinks"))
            sheet->unkept |= Workbook::UnkeptSheetRules;
        else if (n == QLatin1String("col")) {
            const QXmlStreamAttributes a = xml.attributes();
            // Hidden columns are not written hidden again.
            if (isTrue(a.value(QLatin1String("hidden"))))
                sheet->unkept |= Workbook::UnkeptColumnWidths;
            bool ok = false;
            const double width = a.value(QLatin1String("width")).toDouble(&ok);
            const int first = a.value(QLatin1String("min")).toInt();
            // A column entry may span the whole sheet, so its end is capped before the loop stores
            // a width per column. A missing max reads as 0 and stores nothing.
            const int last = std::min(a.value(QLatin1String("max")).toInt(), Workbook::kMaxReadColumns);
            if (ok && width >= 0 && width <= 255 && first >= 1) {
                // min and max count from 1 and the map from 0: min 2 and max 4 set the widths of
                // columns 1, 2 and 3.
                for (int c = first; c <= last; ++c)
                    sheet->columnWidths.insert(c - 1, width);
            }
            // A missing style reads as 0, so format 0 is tested then.
            if (!plain(a.value(QLatin1String("style")).toInt()))
                sheet->unkept |= Workbook::UnkeptCellStyles;
        } else if (n == QLatin1String("sheetFormatPr")) {
            const QXmlStreamAttributes a = xml.attributes();
            bool ok = false;
            const double height = a.value(QLatin1String("defaultRowHeight")).toDouble(&ok);
            // A height out of range or not a number leaves the sheet's default as it was; the
            // widths and row heights are treated alike.
            if (ok && height >= 0 && height <= 409)
                sheet->defaultRowHeight = height;
            const double width = a.value(QLatin1String("defaultColWidth")).toDouble(&ok);
            if (ok && width >= 0 && width <= 255)
                sheet->defaultColumnWidth = width;
        } else if (n == QLatin1String("tabColor")) {
            const QXmlStreamAttributes a = xml.attributes();
            bool ok = false;
            // Parsed as hexadecimal, then the top byte is dropped: "FF3366CC" is stored as
            // 0x3366CC. A missing rgb fails to parse and so lands in the branch that reports the
            // loss.
            const quint32 argb = a.value(QLatin1String("rgb")).toUInt(&ok, 16);
            // A colour of the theme or an index is not written back.
            if (ok && a.value(QLatin1String("tint")).isEmpty())
                sheet->tabColor = argb & 0xFFFFFF;
            else
                sheet->unkept |= Workbook::UnkeptTabColours;
        } else if (n == QLatin1String("sheetProtection")) {
            // The writer takes a password, never its hash: a protected sheet
            // would come back unprotected.
            const QXmlStreamAttributes a = xml.attributes();
            if (isTrue(a.value(QLatin1String("sheet"))))
                sheet->unkept |= Workbook::UnkeptProtection;
        }
        if (n == QLatin1String("row")) {
            const QStringView r = xml.attributes().value(QLatin1String("r"));
            // The row number is optional; a row without one follows the row before it.
            if (r.isEmpty()) {
                ++row;
            } else {
                bool ok = false;
                const int v = r.toInt(&ok);
                if (!ok || v < 1 || v > kMaxXlsxRows) {
                    *error = Workbook::tr("The sheet %1 names a row outside the sheet.").arg(sheet->name);
                    return false;
                }
                row = v - 1;
            }
            // Cells without a reference count from the start of their own row.
            column = -1;
            const QXmlStreamAttributes a = xml.attributes();
            // A height is taken only when the row marks it as set by hand; otherwise ht is passed
            // over.
            if (a.value(QLatin1String("customHeight")) == QLatin1String("1")
                || a.value(QLatin1String("customHeight")) == QLatin1String("true")) {
                bool ok = false;
                const double ht = a.value(QLatin1String("ht")).toDouble(&ok);
                if (ok && ht >= 0 && ht <= 409)
                    sheet->rowHeights.insert(row, ht);
            }
            if (isTrue(a.value(QLatin1String("hidden")))
                || (isTrue(a.value(QLatin1String("customFormat"))) && !plain(a.value(QLatin1String("s")).toInt())))
                sheet->unkept |= Workbook::UnkeptCellStyles;
        } else if (n == QLatin1String("c")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QStringView ref = a.value(QLatin1String("r"));
            // A cell without a reference stands right of the one before it, even if that one had a
            // reference: after "C2" it is D2. A cell met before any row goes to row 0.
            if (ref.isEmpty()) {
                if (row < 0)
                    row = 0;
                if (++column >= kMaxXlsxColumns) {
                    *error = Workbook::tr("The sheet %1 names a cell outside the sheet.").arg(sheet->name);
                    return false;
                }
            } else {
                int r = 0;
                if (!parseCellRef(ref, &r, &column)) {
                    *error = Workbook::tr("The sheet %1 names a cell outside the sheet.").arg(sheet->name);
                    return false;
                }
                // The cell's own reference wins over the row element around it, and later cells
                // without a reference go on from there.
                row = r;
            }
            // Tested per cell rather than per row, so rows past the limit that hold no cells do
            // not make the sheet unreadable.
            if (row >= Workbook::kMaxReadRows || column >= Workbook::kMaxReadColumns) {
                *error = Workbook::tr("The sheet %1 has cells beyond row %L2 or column %L3; no sheet that large is read.")
                             .arg(sheet->name)
                             .arg(Workbook::kMaxReadRows)
                             .arg(Workbook::kMaxReadColumns);
                return false;
            }
            const QString type = a.value(QLatin1String("t")).toString();
            const int style = a.value(QLatin1String("s")).toInt();
            // Runs before the value is looked at, because a blank cell can carry a format too, and
            // the first cell of a merged range may well be blank. Format 0 is passed over as the
            // default.
            if (style > 0 && style < formats.xfs.size()) {
                const CellFormats::Xf& f = formats.xfs.at(style);
                if (f.styled)
                    sheet->unkept |= Workbook::UnkeptCellStyles;
                if (formats.numberFormatShown(style))
                    sheet->unkept |= Workbook::UnkeptNumberFormats;
                if (!f.horizontal.isEmpty() || f.verticalCenter)
                    aligned.insert(qMakePair(row, column), style);
            }
            QString value;
            bool haveValue = false;
            bool haveFormula = false;
            QString inlineText;
            bool haveInline = false;
            // Children: <v>, <f>, <is>.
            int depth = 1;
            // depth stays at 1 until </c>, since each branch for a start tag consumes its element
            // together with the end tag. A new branch has to do the same, or the loop would stop
            // early and misread the rest of the row.
            while (depth > 0 && !xml.atEnd()) {
                const auto t = xml.readNext();
                if (t == QXmlStreamReader::DTD) {
                    *error = xmlFailure(part);
                    return false;
                }
                if (t == QXmlStreamReader::StartElement) {
                    if (xml.name() == QLatin1String("v")) {
                        value = xml.readElementText(QXmlStreamReader::SkipChildElements);
                        haveValue = true;
                    } else if (xml.name() == QLatin1String("is")) {
                        inlineText = xml.collectText();
                        haveInline = true;
                    } else if (xml.name() == QLatin1String("f")) {
                        haveFormula = true;
                        // Reported even when a value is stored beside the formula, as only the
                        // value is taken over.
                        sheet->unkept |= Workbook::UnkeptFormulas;
                        xml.skipCurrentElement();
                    } else {
                        xml.skipCurrentElement();
                    }
                } else if (t == QXmlStreamReader::EndElement) {
                    --depth;
                }
            }
            // openpyxl and others save a formula with an empty value.
            if (haveFormula && (!haveValue || value.isEmpty()) && !haveInline) {
                // Listed by position so that the caller can tell such a cell from a blank one; no
                // cell is stored for it.
                sheet->formulasWithoutValue.append(qMakePair(row, column));
                continue;
            }
            Workbook::Cell cell;
            if (type == QLatin1String("s")) {
                if (!haveValue)
                    continue;
                bool ok = false;
                // The value is a position in the shared texts. One that is not a number or lies
                // outside the list fails the whole read instead of leaving a cell without its
                // text.
                const int index = value.trimmed().toInt(&ok);
                if (!ok || index < 0 || index >= shared.size()) {
                    *error = Workbook::tr("The sheet %1 names a text the workbook does not hold.").arg(sheet->name);
                    return false;
                }
                cell.text = shared.at(index);
            } else if (type == QLatin1String("inlineStr")) {
                // Stays empty when there was no <is>, and the cell is then dropped below as blank.
                cell.text = inlineText;
            } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                // Text results of formulas and error values such as "#N/A" both come as plain text
                // in <v>.
                cell.text = value;
            } else if (type == QLatin1String("b")) {
                if (!haveValue)
                    continue;
                cell.text = WorkbookFormats::booleanText(value.trimmed() == QLatin1String("1"));
            } else {
                // Takes numbers and any type not named above. The value is first tried as a number
                // and kept as text if that fails.
                if (!haveValue && !haveInline)
                    continue;
                bool ok = false;
                const double d = value.trimmed().toDouble(&ok);
                const WorkbookFormats::NumberKind kind = formats.kind(style);
                if (ok && std::isfinite(d) && kind != WorkbookFormats::NumberKind::Plain)
                    cell.text = WorkbookFormats::dateText(d, formats.date1904, kind);
                // An empty result of dateText() lets the cell fall through to the plain number, so
                // a value that makes no date is not lost.
                if (!cell.text.isEmpty()) {
                    // a date, as the .xls reader reads it
                } else if (ok && std::isfinite(d)) {
                    cell.isNumber = true;
                    cell.number = d;
                } else {
                    // Reached by values that are no number, such as "2020-01-05" in a cell of type
                    // "d".
                    cell.text = haveInline ? inlineText : value;
                }
            }
            if (!cell.isNumber && cell.text.isEmpty())
                continue;
            cell.text.truncate(Workbook::kMaxTextLength);
            const auto key = qMakePair(row, column);
            // The count rises only for a position not seen before, as contains() is tested first.
            // A second cell at the same position replaces the first without being counted again.
            if (!sheet->cells.contains(key) && ++*cellCount > WorkbookFormats::kMaxCells) {
                *error = WorkbookFormats::tooManyCells();
                return false;
            }
            sheet->cells.insert(key, cell);
        } else if (n == QLatin1String("mergeCell")) {
            Workbook::Merge m;
            // A range that does not parse is left out and the sheet still reads, unlike a bad cell
            // reference, which fails it.
            if (parseRangeRef(xml.attributes().value(QLatin1String("ref")), &m))
                sheet->merges.append(m);
        }
    }
    if (xml.hasError()) {
        *error = xmlFailure(part);
        return false;
    }
    // A merged range's alignment is its first cell's; an alignment
    // anywhere else is not kept.
    auto alignOf = [](const CellFormats::Xf& f) {
        // -1 marks an alignment a merged range has no value for here, such as "right". It matches
        // no range below, so such a cell is reported as a loss.
        return f.horizontal == QLatin1String("left")     ? Workbook::AlignLeft
            : f.horizontal == QLatin1String("center")    ? Workbook::AlignCenter
            : f.horizontal.isEmpty()                     ? Workbook::AlignGeneral
                                                         : Workbook::HAlign(-1);
    };
    // Has to run before the loop below, which compares each aligned cell with the alignment its
    // range got here.
    for (Workbook::Merge& m : sheet->merges) {
        const int style = aligned.value(qMakePair(m.firstRow, m.firstColumn), -1);
        if (style < 0 || alignOf(formats.xfs.at(style)) == Workbook::HAlign(-1))
            continue;
        m.align = alignOf(formats.xfs.at(style));
        m.verticalCenter = formats.xfs.at(style).verticalCenter;
    }
    // With A1:C1 merged and centred, a centred B1 is covered by its range. A centred D1 lies
    // outside it and a left-aligned B1 differs from it, so either one sets the flag.
    for (auto it = aligned.cbegin(); it != aligned.cend(); ++it) {
        const CellFormats::Xf& f = formats.xfs.at(it.value());
        const bool kept = std::any_of(sheet->merges.cbegin(), sheet->merges.cend(), [&](const Workbook::Merge& m) {
            return it.key().first >= m.firstRow && it.key().first <= m.lastRow && it.key().second >= m.firstColumn
                && it.key().second <= m.lastColumn && alignOf(f) == m.align && f.verticalCenter == m.verticalCenter;
        });
        if (!kept)
            sheet->unkept |= Workbook::UnkeptCellStyles;
    }
    return true;
}

}

qint64 WorkbookFormats::xlsxTotalBound()
{
    return g_maxTotalSize.load();
}

// The bound is loaded anew for each chunk, so a change also reaches a read that is already
// running.
void WorkbookFormats::setXlsxTotalBound(qint64 bytes)
{
    g_maxTotalSize = bytes;
}

bool WorkbookFormats::readXlsx(const QString& path, QList<Workbook::Sheet>* sheets, Workbook::Properties* properties,
                               QString* error, Workbook::Globals* globals)
{
    // One Package serves the whole call, so the bytes of all parts, the property parts included,
    // add up to one total.
    Package pkg(path);
    if (!pkg.open()) {
        *error = Workbook::tr("The workbook cannot be opened: it is damaged or not a workbook.");
        return false;
    }
    QByteArray workbookXml;
    // Inflated first, so a package without this part fails early, but parsed only after the
    // relationships, which it needs to find its sheets.
    if (!pkg.read(QStringLiteral("xl/workbook.xml"), &workbookXml, error))
        return false;

    // Part paths by relationship id.
    QHash<QString, QString> targets;
    QString sharedPart;
    QString stylesPart;
    QSet<QString> notWorksheets;
    int bookUnkept = 0;
    QByteArray rels;
    // The relationships may be missing; the usual part names then stand in for them further down.
    if (pkg.has(QStringLiteral("xl/_rels/workbook.xml.rels"))) {
        if (!pkg.read(QStringLiteral("xl/_rels/workbook.xml.rels"), &rels, error))
            return false;
        PartReader xml(rels);
        while (xml.nextElement()) {
            if (xml.name() != QLatin1String("Relationship"))
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            const QString target = partPath(QStringLiteral("xl"), a.value(QLatin1String("Target")).toString());
            targets.insert(a.value(QLatin1String("Id")).toString(), target);
            // Only the end of the type is compared, so the URI in front of it may differ.
            const QStringView type = a.value(QLatin1String("Type"));
            if (type.endsWith(QLatin1String("/chartsheet")) || type.endsWith(QLatin1String("/dialogsheet"))
                || type.endsWith(QLatin1String("/macrosheet")) || type.endsWith(QLatin1String("/xlMacrosheet")))
                notWorksheets.insert(a.value(QLatin1String("Id")).toString());
            if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/sharedStrings")))
                sharedPart = target;
            else if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/styles")))
                stylesPart = target;
        }
        if (xml.hasError()) {
            *error = xmlFailure(QStringLiteral("xl/_rels/workbook.xml.rels"));
            return false;
        }
    }
    if (sharedPart.isEmpty() && pkg.has(QStringLiteral("xl/sharedStrings.xml")))
        sharedPart = QStringLiteral("xl/sharedStrings.xml");

    QStringList shared;
    // A text part named by a relationship but absent from the package fails the read, since cells
    // could not resolve their texts. An absent styles part is tolerated below and leaves the
    // formats empty.
    if (!sharedPart.isEmpty() && !readSharedStrings(pkg, sharedPart, &shared, error))
        return false;
    CellFormats formats;
    if (stylesPart.isEmpty() && pkg.has(QStringLiteral("xl/styles.xml")))
        stylesPart = QStringLiteral("xl/styles.xml");
    if (!stylesPart.isEmpty() && pkg.has(stylesPart) && !readStyles(pkg, stylesPart, &formats, error))
        return false;

    struct SheetRef
    {
        QString name;
        QString part;
        Workbook::Visibility visibility;
    };
    QList<SheetRef> order;
    // The active tab counts every sheet; the workbook holds its worksheets
    // alone.
    int activeTab = 0;
    // Index among the worksheets in order, whereas activeTab counts the other sheets as well.
    int activeSheet = 0;
    {
        PartReader xml(workbookXml);
        int index = 0;
        while (xml.nextElement()) {
            if (xml.name() == QLatin1String("workbookView")) {
                bool ok = false;
                const int tab = xml.attributes().value(QLatin1String("activeTab")).toInt(&ok);
                if (ok && tab >= 0)
                    activeTab = tab;
            }
            if (xml.name() == QLatin1String("workbookPr")) {
                const QStringView d = xml.attributes().value(QLatin1String("date1904"));
                formats.date1904 = d == QLatin1String("1") || d == QLatin1String("true");
            }
            if (xml.name() == QLatin1String("definedName"))
                bookUnkept |= Workbook::UnkeptNames;
            if (xml.name() == QLatin1String("workbookProtection")) {
                const QXmlStreamAttributes a = xml.attributes();
                for (const char* lock : { "lockStructure", "lockWindows", "lockRevision" }) {
                    const QStringView v = a.value(QLatin1String(lock));
                    if (v == QLatin1String("1") || v == QLatin1String("true"))
                        bookUnkept |= Workbook::UnkeptProtection;
                }
            }
            if (xml.name() != QLatin1String("sheet"))
                continue;
            // order.size() is the place the next worksheet will take. With tabs Data, a chart and
            // Sums, activeTab 2 gives 1, which is Sums; activeTab 1, the chart, also gives 1, so
            // the worksheet after it becomes active.
            if (index == activeTab)
                activeSheet = int(order.size());
            ++index;
            const QXmlStreamAttributes a = xml.attributes();
            QString id;
            // Compared by local name because the attribute carries a namespace prefix, usually
            // "r:id", and the prefix is free to vary.
            for (const QXmlStreamAttribute& attr : a) {
                if (attr.name() == QLatin1String("id"))
                    id = attr.value().toString();
            }
            // Chart and macro sheets hold no cells.
            if (notWorksheets.contains(id)) {
                bookUnkept |= Workbook::UnkeptOtherSheets;
                continue;
            }
            QString part = targets.value(id);
            // index was raised already, so the first sheet falls back to sheet1.xml. It counts
            // chart sheets too.
            if (part.isEmpty())
                part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(index);
            const QStringView state = a.value(QLatin1String("state"));
            // The writer hides a sheet, but cannot hide it from the menus.
            if (state == QLatin1String("veryHidden"))
                bookUnkept |= Workbook::UnkeptProtection;
            order.append({ a.value(QLatin1String("name")).toString(), part,
                           state == QLatin1String("hidden") || state == QLatin1String("veryHidden")
                               ? Workbook::Hidden
                               : Workbook::Visible });
        }
        if (xml.hasError()) {
            *error = xmlFailure(QStringLiteral("xl/workbook.xml"));
            return false;
        }
    }
    if (order.isEmpty()) {
        *error = Workbook::tr("The workbook holds no sheet.");
        return false;
    }
    // Shared by all the sheets; a count per sheet would let the limit be passed by many sheets
    // together.
    qint64 cellCount = 0;
    for (const SheetRef& ref : order) {
        Workbook::Sheet sheet;
        sheet.name = ref.name;
        sheet.visibility = ref.visibility;
        if (ref.part.isEmpty() || !readSheet(pkg, ref.part, shared, formats, &cellCount, &sheet, error))
            return false;
        // Sheets are handed over one by one, so after a failure the caller's list can hold those
        // read before it.
        sheets->append(sheet);
    }
    // Losses that belong to the whole workbook are carried by the first sheet. It exists, as order
    // was not empty and each entry appended one; the list is expected to be empty on entry, or
    // another sheet would get them.
    sheets->first().unkept |= bookUnkept;
    // globals may be null, unlike properties. An active chart after the last worksheet gives an
    // index one past the end, which becomes 0.
    if (globals)
        globals->activeSheet = activeSheet < sheets->size() ? activeSheet : 0;

    // The document's properties; a part that does not read loses none of
    // the cells.
    auto readProperties = [&](const QString& part, const QHash<QString, QString*>& fields) {
        QByteArray data;
        QString ignored;
        // The reason for a failure goes to a local string, so error stays untouched when the call
        // still returns true.
        if (!pkg.has(part) || !pkg.read(part, &data, &ignored))
            return;
        PartReader xml(data);
        while (xml.nextElement()) {
            // Looked up by local name, so <dc:title> fills title. Elements not in the table are
            // passed over, and a field without an element keeps the value it had.
            if (QString* field = fields.value(xml.name().toString()))
                *field = xml.readElementText(QXmlStreamReader::IncludeChildElements).left(Workbook::kMaxTextLength);
        }
    };
    readProperties(QStringLiteral("docProps/core.xml"),
                   { { QStringLiteral("title"), &properties->title },
                     { QStringLiteral("subject"), &properties->subject },
                     { QStringLiteral("creator"), &properties->author },
                     { QStringLiteral("keywords"), &properties->keywords },
                     { QStringLiteral("description"), &properties->comments },
                     { QStringLiteral("category"), &properties->category } });
    readProperties(QStringLiteral("docProps/app.xml"),
                   { { QStringLiteral("Manager"), &properties->manager },
                     { QStringLiteral("Company"), &properties->company } });
    // Properties of the author's own naming are not written back.
    QByteArray custom;
    QString ignored;
    // The part alone does not count as a loss; it must hold at least one property, and the first
    // one found settles it.
    if (pkg.has(QStringLiteral("docProps/custom.xml")) && pkg.read(QStringLiteral("docProps/custom.xml"), &custom, &ignored)) {
        PartReader xml(custom);
        while (xml.nextElement()) {
            if (xml.name() == QLatin1String("property")) {
                sheets->first().unkept |= Workbook::UnkeptProperties;
                break;
            }
        }
    }
    return true;
}
