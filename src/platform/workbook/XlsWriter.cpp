#include "platform/workbook/Workbook.h"
#include "platform/workbook/XlsRecords.h"

#include <QHash>
#include <QMap>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cstring>

// Writes 97-2003 workbooks: a BIFF8 workbook stream (and the document's
// property streams: those of the file read in as they were, or one naming
// the title) in a compound file of 512-byte sectors. Every stream is padded
// to the 4096-byte cutoff, so the file needs no mini stream. Cells are
// LABELSST texts and NUMBER values. What a file read in says beside them
// and this writer does not make itself (its window, its fonts with the
// look of its cells, its names of no cell, each sheet's settings and
// window) goes back as the file had it.

namespace {

constexpr int kMaxRecordData = 8224;
constexpr quint32 kFreeSect = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSect = 0xFFFFFFFD;
constexpr quint32 kDifatSect = 0xFFFFFFFC;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr int kSector = 512;
constexpr int kMiniCutoff = 4096;

// XF indexes: 0..14 style records, 15 the plain cell, then the merged-range
// alignments.
constexpr int kXfCell = 15;
constexpr int kXfCenterV = 16;
constexpr int kXfLeftV = 17;
constexpr int kXfCenter = 18;
constexpr int kXfLeft = 19;
constexpr int kXfGeneralV = 20;

void put8(QByteArray& b, int v) { b.append(char(v & 0xFF)); }
void put16(QByteArray& b, int v)
{
    put8(b, v);
    put8(b, v >> 8);
}
void put32(QByteArray& b, quint32 v)
{
    put16(b, int(v & 0xFFFF));
    put16(b, int(v >> 16));
}
void set32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

bool fitsLatin1(const QString& s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

void putChars(QByteArray& b, const QString& s, bool high)
{
    for (QChar c : s) {
        if (high)
            put16(b, c.unicode());
        else
            put8(b, c.unicode());
    }
}

void record(QByteArray& out, int type, const QByteArray& data)
{
    put16(out, type);
    put16(out, data.size());
    out.append(data);
}

// A short string with a one-byte length (sheet and font names).
QByteArray shortString(QString s)
{
    if (s.size() > 255)
        s.truncate(255);
    QByteArray b;
    const bool high = !fitsLatin1(s);
    put8(b, s.size());
    put8(b, high ? 1 : 0);
    putChars(b, s, high);
    return b;
}

QByteArray font()
{
    QByteArray b;
    put16(b, 200);    // 10 points
    put16(b, 0);      // plain
    put16(b, 0x7FFF); // automatic colour
    put16(b, 400);    // normal weight
    put16(b, 0);
    put8(b, 0);
    put8(b, 0);
    put8(b, 0);
    put8(b, 0);
    b.append(shortString(QStringLiteral("Arial")));
    return b;
}

// The font, borders and fill cells are written in: a file's own, or this
// writer's plain ones.
struct CellLook
{
    int font = 0;
    QByteArray look; // bytes 10 to 19 of an XF; empty: none
};

QByteArray xf(bool style, int align, bool alignUsed, const CellLook& look = {})
{
    QByteArray b;
    const bool own = !style && look.look.size() == 10;
    put16(b, style ? 0 : look.font);
    put16(b, 0);                         // General number format
    put16(b, style ? 0xFFF5 : 0x0001);   // locked; a style has no parent
    put8(b, align);
    put8(b, 0);                          // rotation
    put8(b, 0);                          // indent
    // A cell's font, borders and fill of its own are marked as its own.
    put8(b, style ? 0xF4 : ((alignUsed ? 0x10 : 0x00) | (own ? 0x68 : 0x00)));
    if (own) {
        b.append(look.look);
        return b;
    }
    put32(b, 0);                         // no borders
    put32(b, 0);
    put16(b, 64 | (65 << 7));            // automatic pattern colours
    return b;
}

// The records of a run of whole records, one by one.
template <typename F>
void eachRecord(const QByteArray& run, F f)
{
    for (qsizetype at = 0; at + 4 <= run.size();) {
        const int type = qFromLittleEndian<quint16>(run.constData() + at);
        const int size = qFromLittleEndian<quint16>(run.constData() + at + 2);
        if (at + 4 + size > run.size())
            return;
        f(type, at, size);
        at += 4 + size;
    }
}

// The SST and its CONTINUE records. Strings longer than a record go on in
// CONTINUE records that repeat the option byte; a string's header is never
// split. Every bucket's first string is noted for EXTSST.
class SstBuilder
{
public:
    SstBuilder(qint64 streamOffset, int total, int unique) : m_offset(streamOffset)
    {
        put32(m_cur, quint32(total));
        put32(m_cur, quint32(unique));
        m_bucket = std::max(8, (unique + 127) / 128);
    }

    void add(const QString& s)
    {
        const bool high = !fitsLatin1(s);
        const int unit = high ? 2 : 1;
        if (m_cur.size() + 3 + unit > kMaxRecordData)
            flush();
        if (m_count++ % m_bucket == 0) {
            m_ext.append({ quint32(m_offset + m_out.size() + 4 + m_cur.size()), quint16(4 + m_cur.size()) });
        }
        put16(m_cur, s.size());
        put8(m_cur, high ? 1 : 0);
        int i = 0;
        while (i < s.size()) {
            int room = (kMaxRecordData - m_cur.size()) / unit;
            int n = std::min<int>(room, s.size() - i);
            // Never part the halves of a surrogate pair.
            if (n < s.size() - i && n > 0 && s.at(i + n - 1).isHighSurrogate())
                --n;
            putChars(m_cur, s.mid(i, n), high);
            i += n;
            if (i < s.size()) {
                flush();
                put8(m_cur, high ? 1 : 0);
            }
        }
    }

    QByteArray finish()
    {
        flush();
        QByteArray ext;
        put16(ext, m_bucket);
        for (const auto& e : m_ext) {
            put32(ext, e.first);
            put16(ext, e.second);
            put16(ext, 0);
        }
        record(m_out, 0x00FF, ext);
        return m_out;
    }

private:
    void flush()
    {
        record(m_out, m_type, m_cur);
        m_cur.clear();
        m_type = 0x003C;
    }

    qint64 m_offset;
    QByteArray m_out;
    QByteArray m_cur;
    int m_type = 0x00FC;
    int m_bucket = 8;
    int m_count = 0;
    QList<QPair<quint32, quint16>> m_ext;
};

int xfFor(const Workbook::Merge* m)
{
    if (!m)
        return kXfCell;
    switch (m->align) {
    case Workbook::AlignCenter: return m->verticalCenter ? kXfCenterV : kXfCenter;
    case Workbook::AlignLeft: return m->verticalCenter ? kXfLeftV : kXfLeft;
    default: return m->verticalCenter ? kXfGeneralV : kXfCell;
    }
}

QByteArray bof(int kind)
{
    QByteArray b;
    put16(b, 0x0600);
    put16(b, kind);
    put16(b, 0x0DBB);
    put16(b, 0x07CC);
    put32(b, 0);
    put32(b, 6);
    return b;
}

// The palette the file is written with: the default one, where a tab
// colour it lacks takes the place of one near the end (the writer uses no
// other colour). Gives each sheet's colour index, 0x7F for none.
QList<quint32> paletteFor(const QList<Workbook::Sheet>& sheets, QList<int>* indexes)
{
    QList<quint32> palette(std::begin(XlsRecords::kDefaultPalette), std::end(XlsRecords::kDefaultPalette));
    int spare = 55;
    for (const Workbook::Sheet& s : sheets) {
        if (s.tabColor < 0) {
            indexes->append(0x7F);
            continue;
        }
        const quint32 rgb = quint32(s.tabColor) & 0xFFFFFF;
        int at = int(palette.indexOf(rgb));
        if (at < 0 && spare >= 0) {
            palette[spare] = rgb;
            at = spare--;
        }
        indexes->append(at < 0 ? 0x7F : at + 8);
    }
    return palette;
}

QByteArray futureHeader(int type)
{
    QByteArray b;
    put16(b, type);
    put16(b, 0);
    b.append(QByteArray(8, '\0'));
    return b;
}

// The first of the six cell XFs of each font cells are written in, other
// than the cells' own font (whose XFs are 15 to 20).
using FontXfs = QHash<int, int>;

QByteArray sheetStream(const Workbook::Sheet& s, const QHash<QString, int>& sstIndex, bool active, int tabColour,
                       const FontXfs& fontXfs)
{
    QByteArray out;
    record(out, 0x0809, bof(0x0010));
    out.append(s.xlsSettings);

    const Workbook::Protection& p = s.protection;
    if (p.on) {
        QByteArray v;
        put16(v, 1);
        record(out, 0x0012, v);
        QByteArray scenarios;
        put16(scenarios, p.scenarios ? 1 : 0);
        record(out, 0x00DD, scenarios);
        QByteArray objects;
        put16(objects, p.objects ? 1 : 0);
        record(out, 0x0063, objects);
        if (p.passwordHash != 0) {
            QByteArray hash;
            put16(hash, p.passwordHash);
            record(out, 0x0013, hash);
        }
    }

    out.append(s.xlsDefaultWidth);
    // Runs of columns of one width.
    for (auto it = s.columnWidths.cbegin(); it != s.columnWidths.cend();) {
        if (it.key() < 0 || it.key() >= Workbook::kMaxColumns) {
            ++it;
            continue;
        }
        const int first = it.key();
        const double width = it.value();
        int last = first;
        ++it;
        while (it != s.columnWidths.cend() && it.key() == last + 1 && it.key() < Workbook::kMaxColumns
               && it.value() == width) {
            last = it.key();
            ++it;
        }
        QByteArray col;
        put16(col, first);
        put16(col, last);
        put16(col, int(std::clamp(width, 0.0, 255.0) * 256 + 0.5));
        put16(col, kXfCell);
        put16(col, 0);
        put16(col, 0);
        record(out, 0x007D, col);
    }

    // Each cell's format: merged ranges show their alignment on every cell,
    // empty ones too (written as blanks). Cells go out row by row.
    QMap<QPair<int, int>, int> formats;
    for (const Workbook::Merge& m : s.merges) {
        const int x = xfFor(&m);
        if (x == kXfCell)
            continue;
        for (int r = m.firstRow; r <= m.lastRow; ++r) {
            for (int c = m.firstColumn; c <= m.lastColumn; ++c)
                formats.insert(qMakePair(r, c), x);
        }
    }
    // DIMENSIONS spans every cell record, the blanks of merged ranges too.
    int minRow = 0, maxRow = -1, minCol = 0, maxCol = -1;
    bool any = false;
    auto span = [&](const QPair<int, int>& at) {
        const int r = at.first, c = at.second;
        if (!any) {
            minRow = maxRow = r;
            minCol = maxCol = c;
            any = true;
        }
        minRow = std::min(minRow, r);
        maxRow = std::max(maxRow, r);
        minCol = std::min(minCol, c);
        maxCol = std::max(maxCol, c);
    };
    for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it)
        span(it.key());
    for (auto it = formats.cbegin(); it != formats.cend(); ++it)
        span(it.key());
    QByteArray dim;
    put32(dim, quint32(any ? minRow : 0));
    put32(dim, quint32(any ? maxRow + 1 : 0));
    put16(dim, any ? minCol : 0);
    put16(dim, any ? maxCol + 1 : 0);
    put16(dim, 0);
    record(out, 0x0200, dim);

    for (auto it = s.rowHeights.cbegin(); it != s.rowHeights.cend(); ++it) {
        QByteArray row;
        put16(row, it.key());
        put16(row, 0);
        put16(row, 0);
        put16(row, int(it.value() * 20 + 0.5));
        put16(row, 0);
        put16(row, 0);
        put32(row, 0x000F0140); // custom height, plain cell format
        record(out, 0x0208, row);
    }

    auto cellIt = s.cells.cbegin();
    auto formatIt = formats.cbegin();
    while (cellIt != s.cells.cend() || formatIt != formats.cend()) {
        const bool takeCell = formatIt == formats.cend()
            || (cellIt != s.cells.cend() && !(formatIt.key() < cellIt.key()));
        const QPair<int, int> at = takeCell ? cellIt.key() : formatIt.key();
        int x = formats.value(at, kXfCell);
        if (takeCell && cellIt->xlsFont >= 0)
            x += fontXfs.value(cellIt->xlsFont, kXfCell) - kXfCell;
        QByteArray cell;
        put16(cell, at.first);
        put16(cell, at.second);
        put16(cell, x);
        if (!takeCell) {
            record(out, 0x0201, cell);
        } else if (cellIt->isNumber) {
            char raw[8];
            qToLittleEndian(cellIt->number, raw);
            cell.append(raw, 8);
            record(out, 0x0203, cell);
        } else {
            put32(cell, quint32(sstIndex.value(cellIt->text)));
            record(out, 0x00FD, cell);
        }
        if (takeCell) {
            if (formatIt != formats.cend() && formatIt.key() == cellIt.key())
                ++formatIt;
            ++cellIt;
        } else {
            ++formatIt;
        }
    }

    bool windowCarried = false;
    eachRecord(s.xlsWindow, [&](int type, qsizetype, int size) { windowCarried |= type == 0x023E && size >= 2; });
    if (windowCarried) {
        // Shown and selected as this workbook's active sheet.
        QByteArray window = s.xlsWindow;
        eachRecord(s.xlsWindow, [&](int type, qsizetype at, int size) {
            if (type != 0x023E || size < 2)
                return;
            quint16 flags = qFromLittleEndian<quint16>(window.constData() + at + 4);
            flags = active ? (flags | 0x0600) : (flags & ~0x0600);
            qToLittleEndian(flags, window.data() + at + 4);
        });
        out.append(window);
    } else {
        QByteArray w2;
        put16(w2, active ? 0x06B6 : 0x00B6);
        put16(w2, 0);
        put16(w2, 0);
        put32(w2, 64);
        put16(w2, 0);
        put16(w2, 0);
        put32(w2, 0);
        record(out, 0x023E, w2);
    }

    for (int i = 0; i < s.merges.size(); i += 1026) {
        QByteArray mc;
        const int n = std::min<int>(1026, s.merges.size() - i);
        put16(mc, n);
        for (int k = 0; k < n; ++k) {
            const Workbook::Merge& m = s.merges.at(i + k);
            put16(mc, m.firstRow);
            put16(mc, m.lastRow);
            put16(mc, m.firstColumn);
            put16(mc, m.lastColumn);
        }
        record(out, 0x00E5, mc);
    }
    if (tabColour != 0x7F) {
        QByteArray ext = futureHeader(0x0862);
        put32(ext, 0x14);
        put32(ext, quint32(tabColour));
        record(out, 0x0862, ext);
    }
    if (p.on && p.allowed >= 0) {
        QByteArray feat = futureHeader(0x0867);
        put16(feat, 0x0002); // protection
        put8(feat, 1);
        put32(feat, 0xFFFFFFFF);
        put32(feat, quint32(p.allowed));
        record(out, 0x0867, feat);
    }
    record(out, 0x000A, QByteArray());
    return out;
}

QByteArray workbookStream(const QList<Workbook::Sheet>& sheets, const Workbook::Globals& globals)
{
    // Shared strings in first-use order.
    QHash<QString, int> sstIndex;
    QStringList unique;
    int total = 0;
    for (const Workbook::Sheet& s : sheets) {
        for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it) {
            if (it->isNumber)
                continue;
            ++total;
            if (!sstIndex.contains(it->text)) {
                sstIndex.insert(it->text, unique.size());
                unique.append(it->text);
            }
        }
    }

    QByteArray g;
    record(g, 0x0809, bof(0x0005));
    QByteArray cp;
    put16(cp, 1200); // UTF-16
    record(g, 0x0042, cp);
    // The sheet shown first is the active one, unless it is hidden.
    const int active = WorkbookFormats::shownSheet(sheets, globals.activeSheet);
    QByteArray win1;
    if (globals.xlsWindow.size() >= 18) {
        // The file's window, showing that sheet alone selected.
        win1 = globals.xlsWindow;
        const int first = std::min<int>(qFromLittleEndian<quint16>(win1.constData() + 12), active);
        qToLittleEndian<quint16>(quint16(active), win1.data() + 10);
        qToLittleEndian<quint16>(quint16(first), win1.data() + 12);
        qToLittleEndian<quint16>(1, win1.data() + 14);
    } else {
        for (int v : { 0, 0, 0x3A5C, 0x2328, 0x0038, active, 0, 1, 0x0258 })
            put16(win1, v);
    }
    record(g, 0x003D, win1);
    // The file's fonts keep their indexes, so its cells' fonts are theirs:
    // the one most of them are in, and those of the others (Chinese texts
    // in an Asian font, say).
    CellLook look;
    QList<int> fonts;
    if (globals.xlsCellFont >= 0 && !globals.xlsFonts.isEmpty()) {
        for (const QByteArray& f : globals.xlsFonts)
            record(g, 0x0031, f);
        for (qsizetype i = globals.xlsFonts.size(); i < 4; ++i)
            record(g, 0x0031, globals.xlsFonts.first());
        look.font = globals.xlsCellFont;
        look.look = globals.xlsCellLook;
        const int written = int(std::max<qsizetype>(globals.xlsFonts.size(), 4));
        auto exists = [written](int f) { return f >= 0 && f != 4 && (f < 4 ? f : f - 1) < written; };
        // A workbook holds at most 4050 XFs: room for some hundreds of fonts.
        constexpr int kMostFonts = 600;
        for (const Workbook::Sheet& s : sheets)
            for (auto it = s.cells.cbegin(); it != s.cells.cend() && fonts.size() < kMostFonts; ++it)
                if (it->xlsFont != look.font && exists(it->xlsFont) && !fonts.contains(it->xlsFont))
                    fonts.append(it->xlsFont);
    } else {
        for (int i = 0; i < 4; ++i)
            record(g, 0x0031, font());
    }
    for (int i = 0; i < 15; ++i)
        record(g, 0x00E0, xf(true, 0x20, false));
    FontXfs fontXfs;
    for (int k = -1; k < fonts.size(); ++k) {
        CellLook in = look;
        if (k >= 0) {
            in.font = fonts.at(k);
            fontXfs.insert(in.font, kXfCell + 6 * (k + 1));
        }
        record(g, 0x00E0, xf(false, 0x20, false, in));                   // 15 plain
        record(g, 0x00E0, xf(false, 0x02 | 0x10, true, in));             // 16 centre, v-centre
        record(g, 0x00E0, xf(false, 0x01 | 0x10, true, in));             // 17 left, v-centre
        record(g, 0x00E0, xf(false, 0x02 | 0x20, true, in));             // 18 centre
        record(g, 0x00E0, xf(false, 0x01 | 0x20, true, in));             // 19 left
        record(g, 0x00E0, xf(false, 0x00 | 0x10, true, in));             // 20 v-centre
    }
    QByteArray style;
    put16(style, 0x8000);
    put8(style, 0);
    put8(style, 0xFF);
    record(g, 0x0293, style);
    QList<int> tabColours;
    const QList<quint32> palette = paletteFor(sheets, &tabColours);
    if (palette != QList<quint32>(std::begin(XlsRecords::kDefaultPalette), std::end(XlsRecords::kDefaultPalette))) {
        QByteArray pal;
        put16(pal, palette.size());
        for (quint32 rgb : palette) {
            put8(pal, int(rgb >> 16));
            put8(pal, int(rgb >> 8));
            put8(pal, int(rgb));
            put8(pal, 0);
        }
        record(g, 0x0092, pal);
    }

    QList<int> boundsheetAt;
    for (const Workbook::Sheet& s : sheets) {
        QByteArray bs;
        put32(bs, 0); // patched below
        put8(bs, s.visibility == Workbook::VeryHidden ? 2 : (s.visibility == Workbook::Hidden ? 1 : 0));
        put8(bs, 0);
        bs.append(shortString(s.name.left(31)));
        boundsheetAt.append(g.size() + 4);
        record(g, 0x0085, bs);
    }
    // Names of no cell, after the link table that names this workbook
    // (of as many sheets, referring to none of them).
    QList<QByteArray> names;
    for (const QByteArray& n : globals.xlsNames)
        if (n.size() >= 10 && qFromLittleEndian<quint16>(n.constData() + 8) <= sheets.size())
            names.append(n);
    if (!names.isEmpty()) {
        QByteArray supbook;
        put16(supbook, int(sheets.size()));
        put16(supbook, 0x0401);
        record(g, 0x01AE, supbook);
        QByteArray externsheet;
        put16(externsheet, 0);
        record(g, 0x0017, externsheet);
        for (const QByteArray& n : names)
            record(g, 0x0018, n);
    }
    SstBuilder sst(g.size(), total, unique.size());
    for (const QString& s : unique)
        sst.add(s);
    g.append(sst.finish());
    record(g, 0x000A, QByteArray());

    QByteArray stream = g;
    for (int i = 0; i < sheets.size(); ++i) {
        set32(stream, boundsheetAt.at(i), quint32(stream.size()));
        stream.append(sheetStream(sheets.at(i), sstIndex, i == active, tabColours.at(i), fontXfs));
    }
    return stream;
}

// The document summary's title, as a property set of code page 1200 whose
// title is a wide string.
QByteArray summaryStream(const QString& title)
{
    QByteArray props;
    // code page
    QByteArray codepage;
    put32(codepage, 2); // VT_I2
    put16(codepage, 1200);
    put16(codepage, 0);
    QByteArray t;
    put32(t, 0x1F); // VT_LPWSTR
    put32(t, quint32(title.size() + 1));
    putChars(t, title, true);
    put16(t, 0);
    while (t.size() % 4)
        put8(t, 0);
    const int headerSize = 8 + 2 * 8;
    QByteArray set;
    put32(set, quint32(headerSize + codepage.size() + t.size()));
    put32(set, 2);
    put32(set, 1); // PIDSI_CODEPAGE
    put32(set, quint32(headerSize));
    put32(set, 2); // PIDSI_TITLE
    put32(set, quint32(headerSize + codepage.size()));
    set.append(codepage);
    set.append(t);

    QByteArray out;
    put16(out, 0xFFFE);
    put16(out, 0);
    put32(out, 0x00020006);
    out.append(QByteArray(16, '\0'));
    put32(out, 1);
    static const unsigned char fmtid[16] = { 0xE0, 0x85, 0x9F, 0xF2, 0xF9, 0x4F, 0x68, 0x10,
                                             0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9 };
    out.append(reinterpret_cast<const char*>(fmtid), 16);
    put32(out, 48);
    out.append(set);
    return out;
}

QByteArray dirEntry(const QString& name, int type, int color, quint32 left, quint32 right, quint32 child,
                    quint32 start, quint32 size)
{
    QByteArray e;
    putChars(e, name, true);
    e.append(QByteArray(64 - e.size(), '\0'));
    put16(e, name.isEmpty() ? 0 : (name.size() + 1) * 2);
    put8(e, type);
    put8(e, color);
    put32(e, left);
    put32(e, right);
    put32(e, child);
    e.append(QByteArray(16 + 4 + 16, '\0')); // class, state, times
    put32(e, start);
    put32(e, size);
    put32(e, 0);
    return e;
}

QByteArray padded(QByteArray s)
{
    if (s.size() < kMiniCutoff)
        s.append(QByteArray(kMiniCutoff - s.size(), '\0'));
    if (s.size() % kSector)
        s.append(QByteArray(kSector - s.size() % kSector, '\0'));
    return s;
}

}

QByteArray WorkbookFormats::xlsBytes(const QList<Workbook::Sheet>& sheets, const Workbook::Properties& properties,
                                     const Workbook::Globals& globals)
{
    QList<QPair<QString, QByteArray>> streams;
    const QByteArray book = workbookStream(sheets, globals);
    streams.append({ QStringLiteral("Workbook"), book });
    if (!properties.summaryStream.isEmpty())
        streams.append({ QStringLiteral("\005SummaryInformation"), properties.summaryStream });
    else if (!properties.title.isEmpty())
        streams.append({ QStringLiteral("\005SummaryInformation"), summaryStream(properties.title) });
    if (!properties.documentSummaryStream.isEmpty())
        streams.append({ QStringLiteral("\005DocumentSummaryInformation"), properties.documentSummaryStream });

    int dataSectors = 0;
    for (const auto& s : streams)
        dataSectors += padded(s.second).size() / kSector;
    const int dirSectors = 1;
    int fatSectors = 1;
    int difatSectors = 0;
    for (;;) {
        const int totalSectors = fatSectors + difatSectors + dirSectors + dataSectors;
        const int needFat = (totalSectors + 127) / 128;
        const int needDifat = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    const int firstDifat = fatSectors;
    const int dirSector = fatSectors + difatSectors;
    int next = dirSector + dirSectors;

    QVector<quint32> fat(fatSectors * 128, kFreeSect);
    for (int i = 0; i < fatSectors; ++i)
        fat[i] = kFatSect;
    for (int i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = kDifatSect;
    fat[dirSector] = kEndOfChain;

    QByteArray data;
    QList<quint32> starts;
    QList<quint32> sizes;
    for (const auto& s : streams) {
        const QByteArray p = padded(s.second);
        const int n = p.size() / kSector;
        starts.append(quint32(next));
        sizes.append(quint32(p.size()));
        for (int i = 0; i < n; ++i)
            fat[next + i] = i + 1 < n ? quint32(next + i + 1) : kEndOfChain;
        next += n;
        data.append(p);
    }

    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(QByteArray(16, '\0'));
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);
    put16(header, 9);
    put16(header, 6);
    header.append(QByteArray(6, '\0'));
    put32(header, 0);
    put32(header, quint32(fatSectors));
    put32(header, quint32(dirSector));
    put32(header, 0);
    put32(header, kMiniCutoff);
    put32(header, kEndOfChain);
    put32(header, 0);
    put32(header, difatSectors ? quint32(firstDifat) : kEndOfChain);
    put32(header, quint32(difatSectors));
    for (int i = 0; i < 109; ++i)
        put32(header, i < fatSectors ? quint32(i) : kFreeSect);

    QByteArray fatBytes;
    for (quint32 v : fat)
        put32(fatBytes, v);

    QByteArray difat;
    for (int d = 0; d < difatSectors; ++d) {
        for (int k = 0; k < 127; ++k) {
            const int index = 109 + d * 127 + k;
            put32(difat, index < fatSectors ? quint32(index) : kFreeSect);
        }
        put32(difat, d + 1 < difatSectors ? quint32(firstDifat + d + 1) : kEndOfChain);
    }

    QByteArray dir;
    // The streams are appended in the order the directory sorts names
    // (shorter first): "Workbook", "\5SummaryInformation",
    // "\5DocumentSummaryInformation". The middle one is the black root of
    // the tree, the others its red children.
    const int n = int(streams.size());
    const int root = n == 3 ? 1 : 0;
    dir.append(dirEntry(QStringLiteral("Root Entry"), 5, 1, kNoStream, kNoStream, quint32(root + 1), kEndOfChain, 0));
    for (int i = 0; i < n; ++i) {
        const bool isRoot = i == root;
        const quint32 left = isRoot && root > 0 ? 1 : kNoStream;
        const quint32 right = isRoot && root + 1 < n ? quint32(root + 2) : kNoStream;
        dir.append(dirEntry(streams.at(i).first, 2, isRoot ? 1 : 0, left, right, kNoStream, starts.at(i), sizes.at(i)));
    }
    while (dir.size() < kSector)
        dir.append(dirEntry(QString(), 0, 0, kNoStream, kNoStream, kNoStream, 0, 0));

    QByteArray file = header;
    file.append(fatBytes);
    file.append(difat);
    file.append(dir);
    file.append(data);
    return file;
}
