#include "platform/workbook/Workbook.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

// Reads 97-2003 (BIFF8) workbooks: the Workbook stream of the compound
// file, record by record. Every sheet's values are read as they show:
// texts from the shared string table (split over CONTINUE records or not),
// numbers in their four encodings, booleans, errors, and a formula's last
// result; numbers whose format is a date read as the date. Merged ranges
// and custom row heights are kept. Every length and index in the file is
// checked against the bytes there are before it is used.

namespace {

constexpr qint64 kMaxFileSize = 256 * 1024 * 1024;

enum : quint16 {
    kBof = 0x0809,
    kEof = 0x000A,
    kContinue = 0x003C,
    kSst = 0x00FC,
    kBoundSheet = 0x0085,
    kFormat = 0x041E,
    kXf = 0x00E0,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kRow = 0x0208,
    kLabelSst = 0x00FD,
    kLabel = 0x0204,
    kRString = 0x00D6,
    kRk = 0x027E,
    kMulRk = 0x00BD,
    kNumber = 0x0203,
    kBoolErr = 0x0205,
    kFormula = 0x0006,
    kString = 0x0207,
    kMergedCells = 0x00E5,
    kSharedFormula = 0x04BC,
    kArray = 0x0221,
    kTable = 0x0236,
    kFont = 0x0031,
    kName = 0x0018,
    kBlank = 0x0201,
    kMulBlank = 0x00BE,
    kColInfo = 0x007D,
};

// Records of what this program's writer cannot keep, by the kind of loss.
int unkeptKind(quint16 type)
{
    switch (type) {
    // A drawing record alone may be an empty container; every shape has
    // an object record.
    case 0x005D: // object
    case 0x001C: // note
    case 0x01B6: // text box
    case 0x007F: // picture data
        return Workbook::UnkeptDrawings;
    case 0x01B0: // conditional format
    case 0x01B1:
    case 0x01B2: // validation
    case 0x01BE:
    case 0x01B8: // hyperlink
        return Workbook::UnkeptSheetRules;
    default:
        return 0;
    }
}

QString unreadable()
{
    return Workbook::tr("The workbook cannot be opened: it is damaged or not a workbook.");
}

quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }

struct Record
{
    quint16 type = 0;
    qsizetype at = 0; // where the data begins in the stream
    int size = 0;
};

// The records of a stream from an offset; stops at the end of the stream
// or at a record that runs past it.
class Records
{
public:
    Records(const QByteArray& s, qsizetype from) : m_s(s), m_pos(from) {}

    bool next(Record* r)
    {
        if (m_pos < 0 || m_pos + 4 > m_s.size())
            return false;
        r->type = le16(m_s.constData() + m_pos);
        r->size = le16(m_s.constData() + m_pos + 2);
        r->at = m_pos + 4;
        if (r->at + r->size > m_s.size())
            return false;
        m_pos = r->at + r->size;
        return true;
    }
    // The next record's type without taking it; 0 at the end.
    quint16 peekType() const
    {
        return m_pos + 4 <= m_s.size() ? le16(m_s.constData() + m_pos) : 0;
    }

private:
    const QByteArray& m_s;
    qsizetype m_pos;
};

// A record's data and the CONTINUE records after it, read as one run of
// bytes, except that characters of a text broken by a CONTINUE go on after
// a new option byte there.
class Pieces
{
public:
    void add(const char* data, int size) { m_pieces.append(QByteArrayView(data, size)); }

    bool u8(quint8* v)
    {
        if (!ensure(1))
            return false;
        *v = quint8(cur()[m_pos]);
        m_pos += 1;
        return true;
    }
    bool u16(quint16* v)
    {
        quint8 a = 0, b = 0;
        if (!u8(&a) || !u8(&b))
            return false;
        *v = quint16(a | (b << 8));
        return true;
    }
    bool u32(quint32* v)
    {
        quint16 a = 0, b = 0;
        if (!u16(&a) || !u16(&b))
            return false;
        *v = quint32(a) | (quint32(b) << 16);
        return true;
    }
    bool skip(quint64 n)
    {
        while (n > 0) {
            if (!ensure(1))
                return false;
            const quint64 here = std::min<quint64>(n, quint64(cur().size() - m_pos));
            m_pos += qsizetype(here);
            n -= here;
        }
        return true;
    }

    // count characters, one or two bytes each as the option byte says;
    // those beyond the cell limit are passed over.
    bool chars(int count, bool high, QString* out)
    {
        int left = count;
        while (left > 0) {
            if (m_pos >= cur().size()) {
                if (m_piece + 1 >= m_pieces.size())
                    return false;
                ++m_piece;
                m_pos = 0;
                // A text going on in a CONTINUE record says again how wide
                // its characters are.
                quint8 option = 0;
                if (!u8(&option))
                    return false;
                high = option & 0x01;
            }
            const int unit = high ? 2 : 1;
            const int here = int(std::min<qsizetype>(left, (cur().size() - m_pos) / unit));
            if (here == 0)
                return false; // half a character at the end of a piece
            const char* p = cur().data() + m_pos;
            const int keep = std::max(0, std::min(here, int(Workbook::kMaxTextLength - out->size())));
            if (high) {
                for (int i = 0; i < keep; ++i)
                    out->append(QChar(le16(p + 2 * i)));
            } else {
                for (int i = 0; i < keep; ++i)
                    out->append(QChar(uchar(p[i])));
            }
            m_pos += qsizetype(here) * unit;
            left -= here;
        }
        return true;
    }

    // A text of the shared string table, a formula's STRING result or a
    // LABEL: length, options, then the runs and phonetic data to pass over.
    bool unicodeString(QString* out, bool lengthIs16 = true)
    {
        quint16 count = 0;
        quint8 option = 0;
        if (lengthIs16) {
            if (!u16(&count))
                return false;
        } else {
            quint8 c = 0;
            if (!u8(&c))
                return false;
            count = c;
        }
        if (!u8(&option))
            return false;
        quint16 runs = 0;
        quint32 extended = 0;
        if ((option & 0x08) && !u16(&runs))
            return false;
        if ((option & 0x04) && !u32(&extended))
            return false;
        out->clear();
        if (count > 0 && !chars(count, option & 0x01, out))
            return false;
        return skip(quint64(runs) * 4) && skip(extended);
    }

    bool atEnd() const { return m_piece >= m_pieces.size() || (m_piece == m_pieces.size() - 1 && m_pos >= cur().size()); }

private:
    QByteArrayView cur() const { return m_pieces.at(m_piece); }
    // Moves to the next piece when this one is spent; raw bytes go on
    // without an option byte.
    bool ensure(int)
    {
        while (m_piece < m_pieces.size() && m_pos >= cur().size()) {
            ++m_piece;
            m_pos = 0;
        }
        return m_piece < m_pieces.size();
    }
    QList<QByteArrayView> m_pieces;
    int m_piece = 0;
    qsizetype m_pos = 0;
};

// The data of a record and of the CONTINUE records that follow it.
Pieces withContinues(const QByteArray& s, const Record& r, Records& records)
{
    Pieces p;
    p.add(s.constData() + r.at, r.size);
    Record c;
    while (records.peekType() == kContinue && records.next(&c))
        p.add(s.constData() + c.at, c.size);
    return p;
}

double rkValue(quint32 rk)
{
    double v;
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 0x01) ? v / 100 : v;
}

QString errorText(quint8 code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#N/A");
    }
}

// A cell format as far as a rewrite is concerned.
struct CellFormat
{
    int numberFormat = 0;
    int horizontal = 0;      // 0 general, 1 left, 2 centre, ...
    bool verticalCenter = false;
    bool styled = false;     // a font, fill or border of its own
};

class BiffBook
{
public:
    explicit BiffBook(const QByteArray& stream) : m_s(stream) {}

    bool read(QList<Workbook::Sheet>* sheets, QString* error)
    {
        if (!readGlobals(error))
            return false;
        for (const SheetRef& ref : std::as_const(m_sheetRefs)) {
            Workbook::Sheet sheet;
            sheet.name = ref.name;
            if (!readSheet(ref.at, &sheet, error))
                return false;
            sheets->append(sheet);
        }
        if (!sheets->isEmpty())
            sheets->first().unkept |= m_bookUnkept;
        return true;
    }

private:
    struct SheetRef
    {
        QString name;
        qsizetype at;
    };

    bool readGlobals(QString* error)
    {
        Records records(m_s, 0);
        Record r;
        if (!records.next(&r) || r.type != kBof || r.size < 4) {
            *error = unreadable();
            return false;
        }
        if (le16(data(r)) != 0x0600 || le16(data(r) + 2) != 0x0005) {
            *error = Workbook::tr("The workbook is of an older format than 97-2003 and cannot be read; "
                                 "save it again as a 97-2003 or .xlsx workbook.");
            return false;
        }
        while (records.next(&r)) {
            if (WorkbookFormats::readCancelled()) {
                *error = WorkbookFormats::cancelledText();
                return false;
            }
            switch (r.type) {
            case kEof:
                return true;
            case kFilePass:
                *error = Workbook::tr("The workbook is protected by a password and cannot be read.");
                return false;
            case kDateMode:
                if (r.size >= 2)
                    m_date1904 = le16(data(r)) == 1;
                break;
            case kFormat: {
                if (r.size < 2)
                    break;
                Pieces p;
                p.add(data(r) + 2, r.size - 2);
                QString code;
                if (p.unicodeString(&code))
                    m_formats.insert(le16(data(r)), code);
                break;
            }
            case kFont:
                // The name aside, a font unlike the first is a style.
                m_fonts.append(QByteArray(data(r), std::min(r.size, 11)));
                break;
            case kXf:
                if (r.size >= 20)
                    m_xfs.append(cellFormat(data(r)));
                break;
            case kName:
                m_bookUnkept |= Workbook::UnkeptNames;
                break;
            case kBoundSheet: {
                if (r.size < 8)
                    break;
                // Worksheets only: chart and macro sheets hold no cells.
                if (quint8(data(r)[5]) != 0x00) {
                    m_bookUnkept |= Workbook::UnkeptOtherSheets;
                    break;
                }
                Pieces p;
                p.add(data(r) + 6, r.size - 6);
                QString name;
                if (!p.unicodeString(&name, false)) {
                    *error = unreadable();
                    return false;
                }
                m_sheetRefs.append({ name, qsizetype(le32(data(r))) });
                break;
            }
            case kSst: {
                Pieces p = withContinues(m_s, r, records);
                if (!readSst(p)) {
                    *error = Workbook::tr("The workbook's shared texts are damaged.");
                    return false;
                }
                break;
            }
            default:
                break;
            }
        }
        *error = unreadable();
        return false;
    }

    bool readSst(Pieces& p)
    {
        quint32 total = 0, unique = 0;
        if (!p.u32(&total) || !p.u32(&unique))
            return false;
        // The count is not trusted: every text takes at least three bytes,
        // so the stream bounds how many there are.
        for (quint32 i = 0; i < unique && !p.atEnd(); ++i) {
            QString s;
            if (!p.unicodeString(&s))
                return false;
            m_sst.append(s);
        }
        return true;
    }

    bool readSheet(qsizetype at, Workbook::Sheet* sheet, QString* error)
    {
        Records records(m_s, at);
        Record r;
        if (!records.next(&r) || r.type != kBof || r.size < 4 || le16(data(r) + 2) != 0x0010) {
            *error = Workbook::tr("A sheet of the workbook cannot be read.");
            return false;
        }
        int nested = 0;
        m_aligned.clear();
        m_widths.clear();
        while (records.next(&r)) {
            if (WorkbookFormats::readCancelled()) {
                *error = WorkbookFormats::cancelledText();
                return false;
            }
            if (r.type == kBof) {
                // A chart inside the sheet: its records are its own.
                ++nested;
                sheet->unkept |= Workbook::UnkeptDrawings;
                continue;
            }
            if (r.type == kEof) {
                if (nested == 0) {
                    finishSheet(sheet);
                    return true;
                }
                --nested;
                continue;
            }
            if (nested > 0)
                continue;
            sheet->unkept |= unkeptKind(r.type);
            if (!readSheetRecord(r, records, sheet, error))
                return false;
        }
        *error = Workbook::tr("A sheet of the workbook cannot be read.");
        return false;
    }

    bool readSheetRecord(const Record& r, Records& records, Workbook::Sheet* sheet, QString* error)
    {
        const char* d = data(r);
        // Every cell record begins with row, column and format.
        const bool isCell = r.type == kLabelSst || r.type == kLabel || r.type == kRString || r.type == kRk
            || r.type == kMulRk || r.type == kNumber || r.type == kBoolErr || r.type == kFormula;
        if (isCell && r.size < 6)
            return bad(sheet, error);
        const int row = isCell ? le16(d) : 0;
        const int col = isCell ? le16(d + 2) : 0;
        const int xf = isCell ? le16(d + 4) : 0;
        if (isCell && r.type != kMulRk)
            noteFormat(sheet, row, col, xf);
        switch (r.type) {
        case kBlank:
            if (r.size >= 6)
                noteFormat(sheet, le16(d), le16(d + 2), le16(d + 4));
            return true;
        case kMulBlank:
            for (int i = 0; 6 + i * 2 + 2 <= r.size; ++i)
                noteFormat(sheet, le16(d), le16(d + 2) + i, le16(d + 4 + i * 2));
            return true;
        case kColInfo:
            if (r.size >= 10) {
                const int first = le16(d), last = std::min<int>(le16(d + 2), Workbook::kMaxColumns - 1);
                // Hidden columns count as a width of 0.
                const int width = (le16(d + 8) & 0x01) ? 0 : le16(d + 4);
                for (int c = first; c <= last; ++c)
                    m_widths[width] += 1;
                if (plainFormat(le16(d + 6)) == false)
                    sheet->unkept |= Workbook::UnkeptCellStyles;
            }
            return true;
        case kLabelSst: {
            if (r.size < 10)
                return bad(sheet, error);
            const quint32 index = le32(d + 6);
            if (index >= quint32(m_sst.size())) {
                *error = Workbook::tr("The sheet %1 names a text the workbook does not hold.").arg(sheet->name);
                return false;
            }
            return putText(sheet, row, col, m_sst.at(int(index)), error);
        }
        case kLabel:
        case kRString: {
            Pieces p;
            p.add(d + 6, r.size - 6);
            QString text;
            if (!p.unicodeString(&text))
                return bad(sheet, error);
            return putText(sheet, row, col, text, error);
        }
        case kRk:
            if (r.size < 10)
                return bad(sheet, error);
            return putNumber(sheet, row, col, xf, rkValue(le32(d + 6)), error);
        case kMulRk: {
            const int n = (r.size - 6) / 6;
            for (int i = 0; i < n; ++i) {
                const char* e = d + 4 + i * 6;
                noteFormat(sheet, row, col + i, le16(e));
                if (!putNumber(sheet, row, col + i, le16(e), rkValue(le32(e + 2)), error))
                    return false;
            }
            return true;
        }
        case kNumber: {
            if (r.size < 14)
                return bad(sheet, error);
            return putNumber(sheet, row, col, xf, qFromLittleEndian<double>(d + 6), error);
        }
        case kBoolErr:
            if (r.size < 8)
                return bad(sheet, error);
            return putText(sheet, row, col,
                           d[7] ? errorText(quint8(d[6]))
                                : (d[6] ? QStringLiteral("true") : QStringLiteral("false")),
                           error);
        case kFormula: {
            if (r.size < 20)
                return bad(sheet, error);
            sheet->unkept |= Workbook::UnkeptFormulas;
            const char* result = d + 6;
            if (quint8(result[6]) != 0xFF || quint8(result[7]) != 0xFF)
                return putNumber(sheet, row, col, xf, qFromLittleEndian<double>(result), error);
            switch (quint8(result[0])) {
            case 0: {
                // The text comes in a STRING record after the formula (and
                // after its shared-formula or array record, if any).
                while (records.peekType() == kSharedFormula || records.peekType() == kArray
                       || records.peekType() == kTable) {
                    Record skip;
                    records.next(&skip);
                }
                Record s;
                if (records.peekType() != kString || !records.next(&s))
                    return bad(sheet, error);
                Pieces p = withContinues(m_s, s, records);
                QString text;
                if (!p.unicodeString(&text))
                    return bad(sheet, error);
                return putText(sheet, row, col, text, error);
            }
            case 1: return putText(sheet, row, col, result[2] ? QStringLiteral("true") : QStringLiteral("false"), error);
            case 2: return putText(sheet, row, col, errorText(quint8(result[2])), error);
            default: return true; // an empty text
            }
        }
        case kRow: {
            if (r.size < 16)
                return true;
            const int height = le16(d + 6) & 0x7FFF;
            const quint32 flags = le32(d + 12);
            if ((flags & 0x40) && height <= 409 * 20)
                sheet->rowHeights.insert(le16(d), height / 20.0);
            // A row of its own format, or hidden.
            if (((flags & 0x80) && !plainFormat(int((flags >> 16) & 0x0FFF))) || (flags & 0x20))
                sheet->unkept |= Workbook::UnkeptCellStyles;
            return true;
        }
        case kMergedCells: {
            if (r.size < 2)
                return true;
            const int n = std::min<int>(le16(d), (r.size - 2) / 8);
            for (int i = 0; i < n; ++i) {
                const char* e = d + 2 + i * 8;
                Workbook::Merge m;
                m.firstRow = le16(e);
                m.lastRow = le16(e + 2);
                m.firstColumn = le16(e + 4);
                m.lastColumn = le16(e + 6);
                if (m.firstRow <= m.lastRow && m.firstColumn <= m.lastColumn && m.lastColumn < Workbook::kMaxColumns)
                    sheet->merges.append(m);
            }
            return true;
        }
        default:
            return true;
        }
    }

    CellFormat cellFormat(const char* x) const
    {
        CellFormat f;
        const int font = le16(x);
        f.numberFormat = le16(x + 2);
        f.horizontal = quint8(x[6]) & 0x07;
        f.verticalCenter = ((quint8(x[6]) >> 4) & 0x07) == 1;
        // Font 4 does not exist: indexes above it are one off.
        const int fontIndex = font >= 4 ? font - 1 : font;
        const bool otherFont = fontIndex > 0 && fontIndex < m_fonts.size() && !m_fonts.isEmpty()
            && m_fonts.at(fontIndex) != m_fonts.first();
        const bool borders = (le32(x + 10) & 0xFFFF) != 0;
        const bool fill = ((le32(x + 14) >> 26) & 0x3F) != 0;
        f.styled = otherFont || borders || fill;
        return f;
    }

    bool numberFormatShown(int id) const
    {
        if (id == 0)
            return false;
        const QString code = m_formats.value(id);
        return code.compare(QLatin1String("General"), Qt::CaseInsensitive) != 0
            && !(code.isEmpty() && id >= 164);
    }

    bool plainFormat(int xf) const
    {
        if (xf < 0 || xf >= m_xfs.size())
            return true;
        const CellFormat& f = m_xfs.at(xf);
        return !f.styled && !numberFormatShown(f.numberFormat) && f.horizontal == 0;
    }

    // What a cell's format holds that a rewrite would lose; an alignment
    // is kept where it is a merged range's.
    void noteFormat(Workbook::Sheet* sheet, int row, int col, int xf)
    {
        if (xf < 0 || xf >= m_xfs.size())
            return;
        const CellFormat& f = m_xfs.at(xf);
        if (f.styled)
            sheet->unkept |= Workbook::UnkeptCellStyles;
        if (numberFormatShown(f.numberFormat))
            sheet->unkept |= Workbook::UnkeptNumberFormats;
        if (f.horizontal != 0 || f.verticalCenter)
            m_aligned.insert(qMakePair(row, col), xf);
    }

    void finishSheet(Workbook::Sheet* sheet)
    {
        for (Workbook::Merge& m : sheet->merges) {
            const int xf = m_aligned.value(qMakePair(m.firstRow, m.firstColumn), -1);
            if (xf < 0)
                continue;
            const CellFormat& f = m_xfs.at(xf);
            m.align = f.horizontal == 1 ? Workbook::AlignLeft
                : f.horizontal == 2     ? Workbook::AlignCenter
                                        : Workbook::AlignGeneral;
            m.verticalCenter = f.verticalCenter;
        }
        for (auto it = m_aligned.cbegin(); it != m_aligned.cend(); ++it) {
            const CellFormat& f = m_xfs.at(it.value());
            const bool keptByMerge = std::any_of(sheet->merges.cbegin(), sheet->merges.cend(),
                                                 [&](const Workbook::Merge& m) {
                                                     return it.key().first >= m.firstRow && it.key().first <= m.lastRow
                                                         && it.key().second >= m.firstColumn
                                                         && it.key().second <= m.lastColumn
                                                         && f.horizontal == int(m.align)
                                                         && f.verticalCenter == m.verticalCenter;
                                                 });
            if (!keptByMerge)
                sheet->unkept |= Workbook::UnkeptCellStyles;
        }
        // One width for every column described is no width of their own.
        if (m_widths.size() > 1)
            sheet->unkept |= Workbook::UnkeptColumnWidths;
    }

    bool bad(const Workbook::Sheet* sheet, QString* error)
    {
        *error = Workbook::tr("The sheet %1 holds a damaged cell.").arg(sheet->name);
        return false;
    }

    bool place(Workbook::Sheet* sheet, int row, int col, const Workbook::Cell& cell, QString* error)
    {
        if (col >= Workbook::kMaxColumns) {
            *error = Workbook::tr("The sheet %1 names a cell outside the sheet.").arg(sheet->name);
            return false;
        }
        const auto key = qMakePair(row, col);
        if (!sheet->cells.contains(key) && ++m_cellCount > WorkbookFormats::kMaxCells) {
            *error = WorkbookFormats::tooManyCells();
            return false;
        }
        sheet->cells.insert(key, cell);
        return true;
    }

    bool putText(Workbook::Sheet* sheet, int row, int col, const QString& text, QString* error)
    {
        if (text.isEmpty())
            return true;
        Workbook::Cell cell;
        cell.text = text.left(Workbook::kMaxTextLength);
        return place(sheet, row, col, cell, error);
    }

    bool putNumber(Workbook::Sheet* sheet, int row, int col, int xf, double value, QString* error)
    {
        if (!std::isfinite(value))
            return true;
        const int formatId = xf >= 0 && xf < m_xfs.size() ? m_xfs.at(xf).numberFormat : 0;
        const WorkbookFormats::NumberKind kind
            = WorkbookFormats::numberKind(formatId, m_formats.value(formatId));
        Workbook::Cell cell;
        if (kind != WorkbookFormats::NumberKind::Plain) {
            cell.text = WorkbookFormats::dateText(value, m_date1904, kind);
            if (!cell.text.isEmpty())
                return place(sheet, row, col, cell, error);
        }
        cell.isNumber = true;
        cell.number = value;
        return place(sheet, row, col, cell, error);
    }

    const char* data(const Record& r) const { return m_s.constData() + r.at; }

    const QByteArray& m_s;
    bool m_date1904 = false;
    QHash<int, QString> m_formats;
    QList<CellFormat> m_xfs;
    QList<QByteArray> m_fonts;
    int m_bookUnkept = 0;
    QMap<QPair<int, int>, int> m_aligned;
    QMap<int, int> m_widths; // width -> columns
    QStringList m_sst;
    QList<SheetRef> m_sheetRefs;
    qint64 m_cellCount = 0;
};

}

bool WorkbookFormats::readXlsBytes(const QByteArray& bytes, QList<Workbook::Sheet>* sheets, QString* error)
{
    QByteArray stream;
    bool found = false;
    if (!compoundStream(bytes, QStringLiteral("Workbook"), &stream, &found, error))
        return false;
    if (!found) {
        QByteArray old;
        bool oldFound = false;
        compoundStream(bytes, QStringLiteral("Book"), &old, &oldFound, error);
        *error = oldFound ? Workbook::tr("The workbook is of an older format than 97-2003 and cannot be read; "
                                         "save it again as a 97-2003 or .xlsx workbook.")
                          : unreadable();
        return false;
    }
    return BiffBook(stream).read(sheets, error);
}

bool WorkbookFormats::readXls(const QString& path, QList<Workbook::Sheet>* sheets, QString*, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = Workbook::tr("The file cannot be read.");
        return false;
    }
    if (f.size() > kMaxFileSize) {
        *error = Workbook::tr("The workbook is too large.");
        return false;
    }
    return readXlsBytes(f.readAll(), sheets, error);
}
