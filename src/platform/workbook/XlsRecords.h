#ifndef KEL_PLATFORM_WORKBOOK_XLSRECORDS_H
#define KEL_PLATFORM_WORKBOOK_XLSRECORDS_H

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtEndian>

#include <algorithm>

#include "platform/workbook/Workbook.h"

// The records of a 97-2003 (BIFF8) workbook stream as the reader walks
// them: their types, the walk itself, a record's data read on across its
// CONTINUE records, and the small decodings of cell values. Every length
// is checked against the bytes there are before it is used.
namespace XlsRecords {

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
    kProtect = 0x0012,
    kPassword = 0x0013,
    kWindowProtect = 0x0019,
    kObjProtect = 0x0063,
    kScenProtect = 0x00DD,
    kPalette = 0x0092,
    kSheetExt = 0x0862,
    kFeatHeadr = 0x0867,
    kWindow1 = 0x003D,
    kDefColWidth = 0x0055,
    kStandardWidth = 0x0099,
    kWindow2 = 0x023E,
};

// Where a sheet record this program does not read, but carries whole, goes
// in the sheet it writes: before the columns (calculation, print and page
// settings, the default row height), with the default column width, or
// after the cells (the window: zoom, panes, selection).
enum class Carried { No, Settings, DefaultWidth, Window };
Carried carriedKind(quint16 type);

// The colours a 97-2003 file means by indexes 8 to 63 unless its PALETTE
// record says otherwise (indexes 0 to 7 are the first eight, fixed).
extern const quint32 kDefaultPalette[56];

// Records of what this program's writer cannot keep, by the kind of loss.
int unkeptKind(quint16 type);

// What the operator reads of a file that is no readable workbook.
QString unreadable();

inline quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
inline quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }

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
Pieces withContinues(const QByteArray& s, const Record& r, Records& records);

// A number in the packed RK form of RK and MULRK records.
double rkValue(quint32 rk);
// The text a cell shows for an error code.
QString errorText(quint8 code);

// A cell format as far as a rewrite is concerned.
struct CellFormat
{
    int numberFormat = 0;
    int horizontal = 0;      // 0 general, 1 left, 2 centre, ...
    bool verticalCenter = false;
    int font = 0;            // as the XF gives it (index 4 does not exist)
    QByteArray look;         // borders and fill, as the XF holds them
};

// A name's formula that refers to no cell: constants only (a built-in name
// such as a sheet's title, or a print area left as #REF!). A rewrite can
// carry such a name as it is; one that refers to cells it cannot.
bool constantFormula(const char* p, int size);

}

#endif
