#include "platform/workbook/Workbook.h"
#include "platform/workbook/XlsRecords.h"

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

using namespace XlsRecords;

constexpr qint64 kMaxFileSize = 256 * 1024 * 1024;

class BiffBook
{
public:
    explicit BiffBook(const QByteArray& stream) : m_s(stream) {}

    bool read(QList<Workbook::Sheet>* sheets, QString* error, Workbook::Globals* globals)
    {
        if (!readGlobals(error))
            return false;
        for (const SheetRef& ref : std::as_const(m_sheetRefs)) {
            Workbook::Sheet sheet;
            sheet.name = ref.name;
            sheet.visibility = ref.visibility;
            m_used.append(QList<qint64>(m_xfs.size(), 0));
            if (!readSheet(ref.at, &sheet, error))
                return false;
            sheets->append(sheet);
        }
        const int cellLook = noteLooks(sheets);
        if (!sheets->isEmpty())
            sheets->first().unkept |= m_bookUnkept;
        if (globals) {
            globals->activeSheet = m_activeSheet;
            globals->xlsWindow = m_window1;
            globals->xlsNames = m_names;
            if (cellLook >= 0) {
                globals->xlsFonts = m_fontRecords;
                globals->xlsCellFont = m_xfs.at(cellLook).font;
                globals->xlsCellLook = m_xfs.at(cellLook).look;
            }
        }
        return true;
    }

    // What a colour index of this file stands for; -1 for none.
    qint64 colour(int index) const
    {
        if (index >= 0 && index < 8)
            return kDefaultPalette[index];
        if (index >= 8 && index < 64)
            return index - 8 < m_palette.size() ? m_palette.at(index - 8) : kDefaultPalette[index - 8];
        return -1;
    }

private:
    struct SheetRef
    {
        QString name;
        qsizetype at;
        Workbook::Visibility visibility;
    };

    // The font record an XF names; empty for none.
    QByteArray fontOf(int font) const
    {
        const int index = font >= 4 ? font - 1 : font;
        return index >= 0 && index < m_fontRecords.size() ? m_fontRecords.at(index) : QByteArray();
    }

    // Fonts alike but for their name (and the family and character set
    // that go with it) look alike: LibreOffice gives Chinese texts an Asian
    // font of the same size. A rewrite keeps each cell's own font; another
    // size, weight or colour it does not keep for the rows, columns and
    // empty cells that may show it, so that counts as a style.
    QByteArray lookKey(int xf) const
    {
        const CellFormat& f = m_xfs.at(xf);
        return fontOf(f.font).left(11) + f.look;
    }

    // The cells of every sheet are written in one look (font, borders and
    // fill), the one most of them have, in the font most of those have: a
    // sheet whose cells, rows or columns show another has styles a rewrite
    // would lose. Gives the XF of that look, -1 when nothing uses one.
    int noteLooks(QList<Workbook::Sheet>* sheets) const
    {
        QMap<int, qint64> byXf;
        for (const QList<qint64>& used : m_used)
            for (int xf = 0; xf < used.size(); ++xf)
                if (used.at(xf) > 0)
                    byXf[xf] += used.at(xf);
        QHash<QByteArray, qint64> byLook;
        for (auto it = byXf.cbegin(); it != byXf.cend(); ++it)
            byLook[lookKey(it.key())] += it.value();
        // The look most shown, then its XF most used (the first on a tie).
        int best = -1;
        for (auto it = byXf.cbegin(); it != byXf.cend(); ++it) {
            if (best < 0) {
                best = it.key();
                continue;
            }
            const qint64 look = byLook.value(lookKey(it.key()));
            const qint64 bestLook = byLook.value(lookKey(best));
            if (look > bestLook || (look == bestLook && lookKey(it.key()) == lookKey(best) && it.value() > byXf.value(best)))
                best = it.key();
        }
        if (best < 0)
            return -1;
        const QByteArray shown = lookKey(best);
        for (int i = 0; i < m_used.size() && i < sheets->size(); ++i) {
            for (int xf = 0; xf < m_used.at(i).size(); ++xf) {
                if (m_used.at(i).at(xf) > 0 && lookKey(xf) != shown) {
                    (*sheets)[i].unkept |= Workbook::UnkeptCellStyles;
                    break;
                }
            }
        }
        return best;
    }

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
            case kWindow1:
                if (r.size >= 18) {
                    m_window1 = QByteArray(data(r), r.size);
                    m_activeTab = le16(data(r) + 10);
                }
                break;
            case kFont:
                m_fontRecords.append(QByteArray(data(r), r.size));
                break;
            case kXf:
                if (r.size >= 20)
                    m_xfs.append(cellFormat(data(r)));
                break;
            case kName:
                noteName(r, records);
                break;
            case kProtect:
            case kWindowProtect:
                // The workbook's own protection (of its sheets' order and
                // windows) is not written back.
                if (r.size >= 2 && le16(data(r)) != 0)
                    m_bookUnkept |= Workbook::UnkeptProtection;
                break;
            case kPalette:
                if (r.size >= 2) {
                    const int n = std::min<int>(le16(data(r)), (r.size - 2) / 4);
                    m_palette.clear();
                    for (int i = 0; i < n && i < 56; ++i) {
                        const char* c = data(r) + 2 + i * 4;
                        m_palette.append((quint32(quint8(c[0])) << 16) | (quint32(quint8(c[1])) << 8) | quint8(c[2]));
                    }
                }
                break;
            case kBoundSheet: {
                if (r.size < 8)
                    break;
                // The active tab counts every sheet; the workbook holds
                // its worksheets alone.
                if (m_tabs++ == m_activeTab)
                    m_activeSheet = int(m_sheetRefs.size());
                // Worksheets only: chart and macro sheets hold no cells.
                if (quint8(data(r)[5]) != 0x00) {
                    m_bookUnkept |= Workbook::UnkeptOtherSheets;
                    m_otherSheets = true;
                    break;
                }
                Pieces p;
                p.add(data(r) + 6, r.size - 6);
                QString name;
                if (!p.unicodeString(&name, false)) {
                    *error = unreadable();
                    return false;
                }
                const int state = quint8(data(r)[4]) & 0x03;
                m_sheetRefs.append({ name, qsizetype(le32(data(r))),
                                     state == 1 ? Workbook::Hidden
                                         : state == 2 ? Workbook::VeryHidden
                                                      : Workbook::Visible });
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
        QByteArray* carriedTo = nullptr;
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
            // The settings and the window are carried whole, with the
            // records that continue them.
            if (r.type == kContinue && carriedTo) {
                appendRecord(carriedTo, r);
                continue;
            }
            switch (carriedKind(r.type)) {
            case Carried::Settings: carriedTo = &sheet->xlsSettings; break;
            case Carried::DefaultWidth: carriedTo = &sheet->xlsDefaultWidth; break;
            case Carried::Window: carriedTo = &sheet->xlsWindow; break;
            case Carried::No: carriedTo = nullptr; break;
            }
            if (carriedTo) {
                appendRecord(carriedTo, r);
                continue;
            }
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
                // Hidden columns are not written hidden again.
                if (le16(d + 8) & 0x01)
                    sheet->unkept |= Workbook::UnkeptColumnWidths;
                for (int c = first; c <= last; ++c)
                    sheet->columnWidths.insert(c, le16(d + 4) / 256.0);
                if (plainFormat(le16(d + 6)) == false)
                    sheet->unkept |= Workbook::UnkeptCellStyles;
                useLook(le16(d + 6));
            }
            return true;
        case kProtect:
            if (r.size >= 2)
                sheet->protection.on = le16(d) != 0;
            return true;
        case kObjProtect:
            if (r.size >= 2)
                sheet->protection.objects = le16(d) != 0;
            return true;
        case kScenProtect:
            if (r.size >= 2)
                sheet->protection.scenarios = le16(d) != 0;
            return true;
        case kPassword:
            if (r.size >= 2)
                sheet->protection.passwordHash = le16(d);
            return true;
        case kFeatHeadr:
            // The protection's options: a header of 12 bytes, the feature
            // kind (2, protection), a byte, the size (-1), the flags.
            if (r.size >= 23 && le16(d + 12) == 0x0002 && le32(d + 15) == 0xFFFFFFFFu)
                sheet->protection.allowed = le32(d + 19);
            return true;
        case kSheetExt:
            if (r.size >= 20)
                sheet->tabColor = colour(int(le32(d + 16) & 0x7F));
            return true;
        case kLabelSst: {
            if (r.size < 10)
                return bad(sheet, error);
            const quint32 index = le32(d + 6);
            if (index >= quint32(m_sst.size())) {
                *error = Workbook::tr("The sheet %1 names a text the workbook does not hold.").arg(sheet->name);
                return false;
            }
            return putText(sheet, row, col, xf, m_sst.at(int(index)), error);
        }
        case kLabel:
        case kRString: {
            Pieces p;
            p.add(d + 6, r.size - 6);
            QString text;
            if (!p.unicodeString(&text))
                return bad(sheet, error);
            return putText(sheet, row, col, xf, text, error);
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
            return putText(sheet, row, col, xf,
                           d[7] ? errorText(quint8(d[6]))
                                : WorkbookFormats::booleanText(d[6] != 0),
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
                return putText(sheet, row, col, xf, text, error);
            }
            case 1: return putText(sheet, row, col, xf, WorkbookFormats::booleanText(result[2] != 0), error);
            case 2: return putText(sheet, row, col, xf, errorText(quint8(result[2])), error);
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
            if (flags & 0x80)
                useLook(int((flags >> 16) & 0x0FFF));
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
        f.font = le16(x);
        f.numberFormat = le16(x + 2);
        f.horizontal = quint8(x[6]) & 0x07;
        f.verticalCenter = ((quint8(x[6]) >> 4) & 0x07) == 1;
        // The lines, their colours and the fill; colours that nothing shows
        // (of no line, of no pattern) and the mark of extension records
        // are left out, so looks alike compare alike.
        quint32 lines = le32(x + 10);
        quint32 more = le32(x + 14);
        quint16 fill = le16(x + 18);
        if ((lines & 0x000F) == 0)
            lines &= ~0x007F0000u;
        if ((lines & 0x00F0) == 0)
            lines &= ~0x3F800000u;
        if ((lines & 0x0F00) == 0)
            more &= ~0x0000007Fu;
        if ((lines & 0xF000) == 0)
            more &= ~0x00003F80u;
        if (((more >> 21) & 0x0F) == 0) {
            more &= ~0x001FC000u;
            lines &= ~0xC0000000u;
        }
        more &= ~0x02000000u;
        if ((more >> 26) == 0)
            fill = 0;
        QByteArray look(10, '\0');
        qToLittleEndian(lines, look.data());
        qToLittleEndian(more, look.data() + 4);
        qToLittleEndian(fill, look.data() + 8);
        f.look = look;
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

    // A format a rewrite keeps, as far as its number format and alignment
    // go (its font, borders and fill are the look, see noteLooks).
    bool plainFormat(int xf) const
    {
        if (xf < 0 || xf >= m_xfs.size())
            return true;
        const CellFormat& f = m_xfs.at(xf);
        return !numberFormatShown(f.numberFormat) && f.horizontal == 0;
    }

    // Counts a cell, row or column of the sheet being read that shows the
    // XF's look.
    void useLook(int xf)
    {
        if (xf >= 0 && !m_used.isEmpty() && xf < m_used.last().size())
            ++m_used.last()[xf];
    }

    // What a cell's format holds that a rewrite would lose; an alignment
    // is kept where it is a merged range's.
    void noteFormat(Workbook::Sheet* sheet, int row, int col, int xf)
    {
        if (xf < 0 || xf >= m_xfs.size())
            return;
        const CellFormat& f = m_xfs.at(xf);
        useLook(xf);
        if (numberFormatShown(f.numberFormat))
            sheet->unkept |= Workbook::UnkeptNumberFormats;
        if (f.horizontal != 0 || f.verticalCenter)
            m_aligned.insert(qMakePair(row, col), xf);
    }

    // A name that refers to no cell is carried as it is; any other is a
    // named range the writer does not write.
    void noteName(const Record& r, Records& records)
    {
        const char* d = data(r);
        bool constant = r.size >= 15 && records.peekType() != kContinue;
        if (constant) {
            const quint16 flags = le16(d);
            const int length = quint8(d[3]);
            const int formula = le16(d + 4);
            const int itab = le16(d + 8);
            const int at = 14 + 1 + length * ((quint8(d[14]) & 0x01) ? 2 : 1);
            // Not a macro or function name, and of a sheet the workbook
            // keeps at the place it has in the file.
            constant = !(flags & 0x000E) && at + formula <= r.size && constantFormula(d + at, formula)
                && (itab == 0 || !m_otherSheets);
        }
        if (constant)
            m_names.append(QByteArray(d, r.size));
        else
            m_bookUnkept |= Workbook::UnkeptNames;
    }

    void appendRecord(QByteArray* to, const Record& r) const
    {
        char head[4];
        qToLittleEndian<quint16>(r.type, head);
        qToLittleEndian<quint16>(quint16(r.size), head + 2);
        to->append(head, 4);
        to->append(data(r), r.size);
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
        // Options of a sheet not protected mean nothing.
        if (!sheet->protection.on)
            sheet->protection = Workbook::Protection();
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

    bool putText(Workbook::Sheet* sheet, int row, int col, int xf, const QString& text, QString* error)
    {
        if (text.isEmpty())
            return true;
        Workbook::Cell cell;
        cell.text = text.left(Workbook::kMaxTextLength);
        cell.xlsFont = fontIndexOf(xf);
        return place(sheet, row, col, cell, error);
    }

    int fontIndexOf(int xf) const { return xf >= 0 && xf < m_xfs.size() ? m_xfs.at(xf).font : -1; }

    bool putNumber(Workbook::Sheet* sheet, int row, int col, int xf, double value, QString* error)
    {
        if (!std::isfinite(value))
            return true;
        const int formatId = xf >= 0 && xf < m_xfs.size() ? m_xfs.at(xf).numberFormat : 0;
        const WorkbookFormats::NumberKind kind
            = WorkbookFormats::numberKind(formatId, m_formats.value(formatId));
        Workbook::Cell cell;
        cell.xlsFont = fontIndexOf(xf);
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
    QList<QByteArray> m_fontRecords;
    QList<QByteArray> m_names;
    QByteArray m_window1;
    int m_activeTab = 0;
    int m_activeSheet = 0;
    int m_tabs = 0;
    bool m_otherSheets = false;
    // Per sheet read, how many cells, rows and columns show each XF.
    QList<QList<qint64>> m_used;
    int m_bookUnkept = 0;
    QMap<QPair<int, int>, int> m_aligned;
    QList<quint32> m_palette;
    QStringList m_sst;
    QList<SheetRef> m_sheetRefs;
    qint64 m_cellCount = 0;
};

}

namespace {

// The texts of a property set stream that this program shows: the first
// section's code page, and the strings of the given property ids. Every
// offset is checked against the stream.
QHash<quint32, QString> propertyTexts(const QByteArray& s)
{
    QHash<quint32, QString> texts;
    auto u16 = [&](qsizetype at) -> quint32 { return at >= 0 && at + 2 <= s.size() ? le16(s.constData() + at) : 0; };
    auto u32 = [&](qsizetype at) -> quint32 { return at >= 0 && at + 4 <= s.size() ? le32(s.constData() + at) : 0; };
    if (s.size() < 48 || u16(0) != 0xFFFE || u32(24) < 1)
        return texts;
    const qsizetype section = u32(44);
    const quint32 count = u32(section + 4);
    if (section <= 0 || section + 8 > s.size() || count > 1000)
        return texts;
    quint32 codePage = 1252;
    QList<QPair<quint32, qsizetype>> entries;
    for (quint32 i = 0; i < count; ++i) {
        const quint32 id = u32(section + 8 + i * 8);
        const qsizetype at = section + qsizetype(u32(section + 12 + i * 8));
        entries.append({ id, at });
        if (id == 1 && u32(at) == 2)
            codePage = u16(at + 4);
    }
    for (const auto& [id, at] : entries) {
        const quint32 type = u32(at);
        const quint32 size = u32(at + 4);
        if (size > quint32(s.size()) || at + 8 + qsizetype(size) > s.size())
            continue;
        const char* p = s.constData() + at + 8;
        QString text;
        if (type == 0x1F) { // UTF-16 with its count of characters
            if (size * 2 > quint32(s.size() - at - 8))
                continue;
            for (quint32 k = 0; k < size; ++k)
                text.append(QChar(le16(p + 2 * k)));
        } else if (type == 0x1E && codePage == 1200) {
            for (quint32 k = 0; k + 1 < size; k += 2)
                text.append(QChar(le16(p + k)));
        } else if (type == 0x1E) {
            const QByteArray bytes(p, int(size));
            text = codePage == 65001 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        } else {
            continue;
        }
        const int end = text.indexOf(QChar(0));
        texts.insert(id, end >= 0 ? text.left(end) : text);
    }
    return texts;
}

}

bool WorkbookFormats::readXlsBytes(const QByteArray& bytes, QList<Workbook::Sheet>* sheets, QString* error,
                                   Workbook::Properties* properties, Workbook::Globals* globals)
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
    if (!BiffBook(stream).read(sheets, error, globals))
        return false;
    if (properties) {
        // Carried as they are; the title and author are read for showing.
        bool summaryFound = false, documentFound = false;
        QString ignored;
        if (compoundStream(bytes, QStringLiteral("\005SummaryInformation"), &properties->summaryStream,
                           &summaryFound, &ignored)
            && summaryFound) {
            const QHash<quint32, QString> texts = propertyTexts(properties->summaryStream);
            properties->title = texts.value(2);
            properties->subject = texts.value(3);
            properties->author = texts.value(4);
            properties->keywords = texts.value(5);
            properties->comments = texts.value(6);
        }
        compoundStream(bytes, QStringLiteral("\005DocumentSummaryInformation"), &properties->documentSummaryStream,
                       &documentFound, &ignored);
        // Streams of this size are no document's properties.
        constexpr int kMaxPropertyStream = 1024 * 1024;
        if (properties->summaryStream.size() > kMaxPropertyStream
            || properties->documentSummaryStream.size() > kMaxPropertyStream) {
            properties->summaryStream.clear();
            properties->documentSummaryStream.clear();
            if (!sheets->isEmpty())
                sheets->first().unkept |= Workbook::UnkeptProperties;
        }
    }
    return true;
}

bool WorkbookFormats::readXls(const QString& path, QList<Workbook::Sheet>* sheets, Workbook::Properties* properties,
                              QString* error, Workbook::Globals* globals)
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
    return readXlsBytes(f.readAll(), sheets, error, properties, globals);
}
