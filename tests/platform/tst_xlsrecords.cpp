// The 97-2003 reader on single records, and the writer's records as a
// strict reader checks them. The fixtures are built here byte by byte, one
// record each where a reader can go wrong: a shared text whose characters
// change width in a CONTINUE record, negative and fractional RK numbers, a
// text formula that heads a shared-formula group, a merged-cells record
// whose count exceeds its bytes, sector chains that leave the file. The
// values each case must read as are those LibreOffice 7.4 read from the
// same bytes (soffice --headless --convert-to xlsx, then openpyxl and a
// conversion to CSV for the formulas' values; run by hand once); xlrd reads
// the fixtures it can read again while the test runs.

#include "platform/workbook/Workbook.h"
#include "support/ZipParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <array>
#include <functional>

namespace {

QByteArray u8(int v) { return QByteArray(1, char(v & 0xFF)); }
// Little-endian, as records and compound files both want it. The cast keeps the low 16 bits, so
// 0xFFFF can be passed as a plain int.
QByteArray u16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}
QByteArray u32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}
QByteArray f64(double v)
{
    QByteArray b(8, '\0');
    qToLittleEndian<double>(v, b.data());
    return b;
}

// A record is its type, the length of its data and the data; the four header bytes are not counted
// in the length. Nothing is split here: a fixture that wants a CONTINUE builds it as a second
// record of type 0x003C.
QByteArray rec(int type, const QByteArray& data) { return u16(type) + u16(int(data.size())) + data; }

// Characters one byte each (Latin-1) or two (UTF-16).
QByteArray narrow(const QString& s) { return s.toLatin1(); }
// One 16-bit unit per QChar, so a character beyond the basic plane takes two units and counts as
// two in a text's length.
QByteArray wide(const QString& s)
{
    QByteArray b;
    for (QChar c : s)
        b += u16(c.unicode());
    return b;
}

// A cell record's first six bytes: row, column, format (15, the plain cell).
QByteArray at(int row, int column, int xf = 15) { return u16(row) + u16(column) + u16(xf); }

// The RK encodings: a 30-bit integer, or the top 30 bits of a double; either
// divided by 100 when the lowest bit is set.
quint32 rkInt(qint32 v, bool x100) { return (quint32(v) << 2) | 0x02 | (x100 ? 0x01 : 0x00); }
// Takes the upper half of the double and clears its two lowest bits for the flags; bit 1 stays
// clear, which marks a double. A value survives only if its lower 34 bits are zero, as with 0.5 or
// -2.75. 12.5 with x100 set reads as 0.125.
quint32 rkDouble(double v, bool x100)
{
    const quint64 bits = qFromLittleEndian<quint64>(f64(v).constData());
    return (quint32(bits >> 32) & 0xFFFFFFFCu) | (x100 ? 0x01u : 0x00u);
}

// The cell holds no text, only the index, counted from 0, of a text in the SST record. A fixture
// with such cells has to pass that SST to workbookStream() as well.
QByteArray labelSst(int row, int column, int index) { return rec(0x00FD, at(row, column) + u32(quint32(index))); }

// A formula cell: its cached result (8 bytes), flags, the formula's tokens.
QByteArray formula(int row, int column, const QByteArray& result, int flags, const QByteArray& tokens)
{
    // Before the tokens lie 6 + 8 + 2 + 4 + 2 = 22 bytes: the place, the cached result, the flags,
    // a zero field and the length of the tokens.
    return rec(0x0006, at(row, column) + result + u16(flags) + u32(0) + u16(int(tokens.size())) + tokens);
}
// Eight bytes in the place of a cached double. The closing 0xFFFF says that this is no number and
// the leading 0 that it is a text; the text itself follows in a STRING record, so a cell with this
// result needs a stringRecord() after it.
QByteArray textResult() { return u8(0) + QByteArray(5, '\0') + u16(0xFFFF); }
// ptgExp: the cell whose shared or array formula this is.
QByteArray ptgExp(int row, int column) { return u8(0x01) + u16(row) + u16(column); }
// ptgStr: a text constant of one-byte characters.
QByteArray ptgStr(const QString& s) { return u8(0x17) + u8(int(s.size())) + u8(0) + narrow(s); }
// The length takes 16 bits here but 8 in ptgStr(), so a text constant inside a formula can have at
// most 255 characters.
QByteArray stringRecord(const QString& s) { return rec(0x0207, u16(int(s.size())) + u8(0) + narrow(s)); }

// The kind is 0x0005 for the globals and 0x0010 for a worksheet, and 0x0600 names BIFF8.
// strictProblems() looks at the same two fields in the writer's files.
QByteArray bof(int kind) { return rec(0x0809, u16(0x0600) + u16(kind) + u16(0x0DBB) + u16(0x07CC) + u32(0) + u32(6)); }
QByteArray eof() { return rec(0x000A, QByteArray()); }

// The height is in twentieths of a point, so 200 is 10 points. The 5 before the name is its length
// in characters and has to change along with "Arial".
QByteArray fontRecord()
{
    return rec(0x0031, u16(200) + u16(0) + u16(0x7FFF) + u16(400) + u16(0) + u8(0) + u8(0) + u8(0) + u8(0) + u8(5)
                           + u8(0) + narrow(QStringLiteral("Arial")));
}
// Bit 0x0004 of the third field tells a style format from a cell format: 0xFFF5 has it set, 0x0001
// has not. A style has no parent, hence the high bits all set; the cell format names style 0 as
// its parent.
QByteArray xfRecord(bool style)
{
    return rec(0x00E0, u16(0) + u16(0) + u16(style ? 0xFFF5 : 0x0001) + u8(0x20) + u8(0) + u8(0)
                           + u8(style ? 0xF4 : 0x00) + u32(0) + u32(0) + u16(64 | (65 << 7)));
}

// A workbook stream of one sheet "S": the globals with the given shared-text
// records (SST and its CONTINUE records, or nothing), then the sheet's records
// between its BOF and EOF.
QByteArray workbookStream(const QByteArray& sst, const QByteArray& sheetRecords)
{
    // Code page 1200 stands for UTF-16.
    QByteArray g = bof(0x0005) + rec(0x0042, u16(1200));
    for (int i = 0; i < 4; ++i)
        g += fontRecord();
    // Formats are named by their position, so these fifteen styles take indexes 0 to 14 and the
    // one cell format after them becomes 15, the default of at(). Adding or dropping one here
    // would make the fixtures' cells point at another format.
    for (int i = 0; i < 15; ++i)
        g += xfRecord(true);
    g += xfRecord(false);
    g += rec(0x0293, u16(0x8000) + u8(0) + u8(0xFF));
    // Where the data of the next record will begin: the present length plus that record's four
    // header bytes. It is noted now because the sheet's offset, the first field there, is not yet
    // known.
    const int boundsheetData = int(g.size()) + 4;
    g += rec(0x0085, u32(0) + u8(0) + u8(0) + u8(1) + u8(0) + "S");
    g += sst + eof();
    // The sheet's BOF comes right after the globals, so its offset is their full length. This has
    // to wait until the shared texts and the EOF are in, since both move the sheet further back.
    qToLittleEndian<quint32>(quint32(g.size()), g.data() + boundsheetData);
    // DIMENSIONS claims rows 0 to 59 and columns 0 to 9 whatever cells are given, the upper bounds
    // being one past the last. There is no WINDOW2 either; these streams are meant for the readers
    // under test, not for strictProblems().
    return g + bof(0x0010) + rec(0x0200, u32(0) + u32(60) + u16(0) + u16(10) + u16(0)) + sheetRecords + eof();
}

// A compound file of 512-byte sectors holding the stream as "Workbook":
// header, the FAT (sector 0), the directory (sector 1), the stream from
// sector 2 on, padded to the 4096 bytes below which a stream would live in
// the mini stream. fatEdit may change the FAT before it is written.
QByteArray compoundFile(QByteArray stream, const std::function<void(QList<quint32>&)>& fatEdit = {})
{
    // The zeros come after the sheet's EOF record, so they belong to no record. A small fixture
    // thus becomes a stream of exactly 4096 bytes, or 8 sectors.
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    if (stream.size() % 512)
        stream.append(QByteArray(512 - stream.size() % 512, '\0'));
    const int sectors = int(stream.size() / 512);
    // One FAT sector describes 128 sectors. The FAT and the directory take two of them, which
    // leaves 126 for the stream, or 64512 bytes; a larger fixture would need a second FAT sector,
    // which this builder does not lay out.
    Q_ASSERT(sectors + 2 <= 128);
    // 0xFFFFFFFF marks a free sector. Entries beyond the file's end keep this mark, and fatEdit
    // can turn them into links to sectors that the FAT describes but the file does not have.
    QList<quint32> fat(128, 0xFFFFFFFF);
    // 0xFFFFFFFD marks a sector that holds the FAT itself.
    fat[0] = 0xFFFFFFFD;
    // 0xFFFFFFFE ends a chain, so the directory is one sector long.
    fat[1] = 0xFFFFFFFE;
    // Each stream sector links to the next and the last one ends the chain: with 8 sectors, entry
    // 2 holds 3, entry 8 holds 9 and entry 9 the end mark.
    for (int i = 0; i < sectors; ++i)
        fat[2 + i] = i + 1 < sectors ? quint32(3 + i) : 0xFFFFFFFE;
    if (fatEdit)
        fatEdit(fat);

    // The fields that workbookStreamOf() reads back lie at fixed offsets: the sector size as a
    // power of two at 30, the number of FAT sectors at 44, the directory's first sector at 48, the
    // mini stream cutoff at 56 and the first extra FAT list at 68. The last value, at 76, is the
    // first of 109 slots for FAT sectors and names sector 0.
    QByteArray header = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(16, '\0') + u16(0x3E) + u16(3)
        + u16(0xFFFE) + u16(9) + u16(6) + QByteArray(6, '\0') + u32(0) + u32(1) + u32(1) + u32(0) + u32(4096)
        + u32(0xFFFFFFFE) + u32(0) + u32(0xFFFFFFFE) + u32(0) + u32(0);
    // The 80 bytes so far leave 432, which are the other 108 FAT slots, all marked unused.
    while (header.size() < 512)
        header += u32(0xFFFFFFFF);
    QByteArray fatBytes;
    for (quint32 v : fat)
        fatBytes += u32(v);
    // One directory entry of 128 bytes: the name padded to 64, then 64 bytes of fields. A name may
    // have at most 31 characters, since its field also holds the closing zero.
    auto entry = [](const QString& name, int type, quint32 child, quint32 start, quint32 size) {
        QByteArray e = wide(name);
        e += QByteArray(64 - e.size(), '\0');
        // The name's length is in bytes and counts the closing zero: 18 for the 8 characters of
        // "Workbook". An unused entry has length 0. The two 0xFFFFFFFF say that the entry has no
        // siblings.
        e += u16(name.isEmpty() ? 0 : int(name.size() + 1) * 2) + u8(type) + u8(1) + u32(0xFFFFFFFF)
            + u32(0xFFFFFFFF) + u32(child) + QByteArray(36, '\0') + u32(start) + u32(size) + u32(0);
        return e;
    };
    // The root's child is entry 1, the Workbook stream, so the order of these two entries matters.
    // The root has no start sector because there is no mini stream; the stream starts at sector 2,
    // where the FAT above begins its chain.
    QByteArray dir = entry(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0)
        + entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 2, quint32(stream.size()));
    // Two entries fill half a sector, so two empty ones follow to complete it.
    while (dir.size() < 512)
        dir += entry(QString(), 0, 0xFFFFFFFF, 0, 0);
    // Sectors are numbered by their place after the header, so this order is what makes the FAT
    // sector 0, the directory sector 1 and the stream sector 2 onwards.
    return header + fatBytes + dir + stream;
}

// The cells are joined in the order in which the sheet's container yields them, so the expected
// lists have to be written in that order too. A number goes through numberText() and is compared
// as it would show, for example -1.23.
QString cellsText(const Workbook::Sheet& sheet)
{
    QStringList out;
    for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it) {
        out << QStringLiteral("%1,%2=%3")
                   .arg(it.key().first)
                   .arg(it.key().second)
                   .arg(it->isNumber ? WorkbookFormats::numberText(it->number) : it->text);
    }
    return out.join(QLatin1String(" | "));
}

// Corners are written row first, while a merged-cells record gives both rows and then both
// columns: the record's 0, 1, 0, 2 comes out as "0,0:1,2".
QString mergesText(const Workbook::Sheet& sheet)
{
    QStringList out;
    for (const Workbook::Merge& m : sheet.merges)
        out << QStringLiteral("%1,%2:%3,%4").arg(m.firstRow).arg(m.firstColumn).arg(m.lastRow).arg(m.lastColumn);
    return out.join(QLatin1String(" | "));
}

// Without the usual system path, the bare name leaves it to the search path to find an
// interpreter.
QString python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

struct Expected
{
    QStringList cells;  // "row,column=text", numbers as they show
    QStringList merges; // "first row,first column:last row,last column"
};


// ---------------------------------------------------------------------------
// A strict reading of a 97-2003 file: the compound file's Workbook stream
// taken by following the FAT, then the record order and the counts that
// Excel's own files keep and that a reader that validates them expects.

quint32 le32At(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
// Like le32At(), this checks no bounds, so the caller has to know that the bytes are there. The
// position may be odd, since qFromLittleEndian reads from unaligned memory.
quint16 le16At(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// Returns the bytes of the Workbook stream cut to the size its directory entry gives, or an empty
// array when it can't be reached. Each such case adds a fault, and strictProblems() stops there.
QByteArray workbookStreamOf(const QByteArray& file, QStringList* faults)
{
    // The smallest size allowed, 1024 bytes, is the header and one sector, so the header fields
    // read below lie inside the file.
    if (file.size() < 1024 || file.size() % 512 != 0) {
        *faults << QStringLiteral("the file is no whole number of 512-byte sectors");
        return QByteArray();
    }
    // The header fills the first 512 bytes, so sector 0 starts at 512 and sector s at (s + 1) *
    // 512.
    auto sector = [&](quint32 s) { return file.mid(qsizetype(s + 1) * 512, 512); };
    // The header is not counted, so valid sector numbers run from 0 to one less than this; a file
    // of 5632 bytes has 10 sectors.
    const quint32 sectors = quint32(file.size() / 512 - 1);
    QList<quint32> fatSectors;
    const quint32 nFat = le32At(file, 44);
    // The header has room for the numbers of 109 FAT sectors, enough for 109 * 128 = 13952 sectors
    // or about 7 MB.
    for (int i = 0; i < 109 && quint32(fatSectors.size()) < nFat; ++i)
        fatSectors << le32At(file, 76 + 4 * i);
    // Larger files list further FAT sectors in sectors of their own, with 127 numbers each and the
    // link to the next such sector in the last four bytes. Each round adds numbers until nFat is
    // reached, so a list that links back to itself still ends.
    for (quint32 d = le32At(file, 68); d != 0xFFFFFFFE && quint32(fatSectors.size()) < nFat && d < sectors;) {
        const QByteArray difat = sector(d);
        for (int i = 0; i < 127 && quint32(fatSectors.size()) < nFat; ++i)
            fatSectors << le32At(difat, 4 * i);
        d = le32At(difat, 508);
    }
    QList<quint32> fat;
    // The FAT sectors are joined in the order listed, which makes the position in this table the
    // sector number: entry 5 of the second FAT sector describes sector 133.
    for (quint32 s : fatSectors) {
        if (s >= sectors) {
            *faults << QStringLiteral("a FAT sector lies outside the file");
            return QByteArray();
        }
        const QByteArray b = sector(s);
        for (int i = 0; i < 128; ++i)
            fat << le32At(b, 4 * i);
    }
    // Collects the sectors from start up to the end mark, or reports a fault and returns nothing.
    // A link that the table has no entry for reads as 0xFFFFFFFF, which is no sector of the file
    // and so counts as leaving it.
    auto chain = [&](quint32 start) {
        QByteArray out;
        for (quint32 s = start, n = 0; s != 0xFFFFFFFE; s = fat.value(int(s), 0xFFFFFFFF), ++n) {
            // A chain without repeats can't be longer than the file has sectors, so a higher count
            // means that it runs in a circle.
            if (s >= sectors || n > sectors) {
                *faults << QStringLiteral("a chain leaves the file or loops");
                return QByteArray();
            }
            out += sector(s);
        }
        return out;
    };
    // The reading goes on after this fault, with 512-byte sectors all the same.
    if (le16At(file, 30) != 9 || le32At(file, 56) != 4096)
        *faults << QStringLiteral("the header's sector size or cutoff is not the usual one");
    const QByteArray dir = chain(le32At(file, 48));
    for (qsizetype e = 0; e + 128 <= dir.size(); e += 128) {
        // Type 2 is a stream. The root, storages and unused entries are passed over before their
        // names are looked at.
        if (quint8(dir.at(e + 66)) != 2)
            continue;
        // The stored length is in bytes with the closing zero, so 18 gives 18 / 2 - 1 = 8
        // characters. An entry with length 0 would give -1, which qMax turns into an empty name.
        const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(dir.constData() + e),
                                                qMax(0, le16At(dir, e + 64) / 2 - 1));
        if (name != QLatin1String("Workbook"))
            continue;
        const quint32 size = le32At(dir, e + 120);
        // Streams below the cutoff are kept in 64-byte pieces under another table, which this
        // reader does not follow.
        if (size < 4096) {
            *faults << QStringLiteral("the Workbook stream lies in the mini stream");
            return QByteArray();
        }
        const QByteArray stream = chain(le32At(dir, e + 116));
        // A chain may well be longer than the size, as its last sector is padded, and left() below
        // drops that rest. A shorter one is reported, and what there is of it is still checked.
        if (stream.size() < size)
            *faults << QStringLiteral("the Workbook stream's chain is shorter than its size");
        return stream.left(size);
    }
    *faults << QStringLiteral("no Workbook stream");
    return QByteArray();
}

// A record taken out of the stream, its data without the four header bytes. The position counts
// from the start of the Workbook stream, not of the file, so it can be compared with the offsets
// that BOUNDSHEET and EXTSST hold.
struct BiffRecord
{
    int type = 0;
    qsizetype at = 0; // of the record's header
    QByteArray data;
};

// Reads one substream, from its first record to its EOF, which is included in the list.
// strictProblems() calls it at 0 for the globals and at each BOUNDSHEET offset for a sheet.
QList<BiffRecord> recordsFrom(const QByteArray& s, qsizetype from, QStringList* faults)
{
    QList<BiffRecord> out;
    for (qsizetype p = from; p + 4 <= s.size();) {
        BiffRecord r;
        r.type = le16At(s, p);
        const int size = le16At(s, p + 2);
        r.at = p;
        // An overlong record is reported but still read by its stated length, so the records after
        // it are found.
        if (size > 8224)
            *faults << QStringLiteral("record %1 at %2 holds %3 bytes, more than 8224").arg(r.type, 4, 16).arg(p).arg(size);
        // Here there is no next record to go on to, so the reading ends. The missing EOF then adds
        // a second fault.
        if (p + 4 + size > s.size()) {
            *faults << QStringLiteral("record %1 at %2 runs past the stream").arg(r.type, 4, 16).arg(p);
            break;
        }
        r.data = s.mid(p + 4, size);
        out << r;
        p += 4 + size;
        // Whatever follows belongs to another substream and is read through its own offset.
        if (r.type == 0x000A)
            break;
    }
    // An offset at or past the stream's end yields no record at all and is reported here too,
    // which is why callers test for an empty list before they look at the first record.
    if (out.isEmpty() || out.last().type != 0x000A)
        *faults << QStringLiteral("a substream at %1 has no EOF").arg(from);
    return out;
}

// Records that put a value or a format into cells. STRING and SHRFMLA are left out: they belong to
// the formula before them and have no place of their own in the cell order.
bool isCell(int type)
{
    switch (type) {
    case 0x00FD: case 0x0203: case 0x0201: case 0x027E: case 0x0204: case 0x0006: case 0x0205:
    case 0x00BD: case 0x00BE:
        return true;
    default:
        return false;
    }
}

// The shared texts with the stream offset of each one's header, read across
// CONTINUE records (each character run going on there says its width again).
QList<QPair<QString, qsizetype>> sstTexts(const QList<BiffRecord>& pieces, quint32 unique, QStringList* faults)
{
    // Each text is paired with the offset of its header, which strictProblems() holds against the
    // EXTSST entries.
    QList<QPair<QString, qsizetype>> out;
    int piece = 0;
    // The first 8 bytes are the two counts, uses and different texts. Both are read by
    // strictProblems(), which passes the second one in.
    qsizetype pos = 8;
    // Takes n bytes from the current position, going on into the next record when one is used up,
    // and returns nothing once the records run out. The flag charData says whether the bytes are
    // characters: only then does a CONTINUE begin with an option byte that is not part of the
    // text.
    auto take = [&](int n, bool charData, bool* high) -> QByteArray {
        QByteArray got;
        while (n > 0) {
            if (pos >= pieces.at(piece).data.size()) {
                if (++piece >= pieces.size())
                    return QByteArray();
                pos = 0;
                if (charData && high) {
                    *high = pieces.at(piece).data.at(0) & 1;
                    pos = 1;
                }
            }
            const int here = qMin<qsizetype>(n, pieces.at(piece).data.size() - pos);
            got += pieces.at(piece).data.mid(pos, here);
            pos += here;
            n -= here;
        }
        return got;
    };
    for (quint32 i = 0; i < unique; ++i) {
        // When a text starts exactly at a record's beginning, the step to that record has to come
        // before the offset is taken. Otherwise the header would be placed at the end of the
        // record before, four bytes ahead of where it lies.
        if (pos >= pieces.at(piece).data.size() && piece + 1 < pieces.size()) {
            ++piece;
            pos = 0;
        }
        // The offset within the record's data, plus the record's place in the stream and its four
        // header bytes. This is the form in which EXTSST gives its positions.
        const qsizetype header = pieces.at(piece).at + 4 + pos;
        // A text's header is its 16-bit length and an option byte. It is no character data, so no
        // width byte is looked for if a new record begins here.
        const QByteArray h = take(3, false, nullptr);
        if (h.size() < 3) {
            *faults << QStringLiteral("the SST ends after %1 of %2 texts").arg(i).arg(unique);
            return out;
        }
        const int count = le16At(h, 0);
        bool high = h.at(2) & 1;
        // Bit 0x08 announces formatting runs and bit 0x04 phonetic data. Their bytes are not
        // stepped over, so after this fault the texts that follow may be misread and add faults of
        // their own.
        if (h.at(2) & 0x0C)
            *faults << QStringLiteral("text %1 carries runs or phonetics the writer never writes").arg(i);
        QString text;
        for (int c = 0; c < count; ++c) {
            const QByteArray b = take(high ? 2 : 1, true, &high);
            text += high ? QChar(le16At(b, 0)) : QChar(uchar(b.at(0)));
        }
        out << qMakePair(text, header);
    }
    // After the last text the position has to be the end of the last record; a whole CONTINUE left
    // over is found as well as a few spare bytes.
    if (piece != pieces.size() - 1 || pos != pieces.last().data.size())
        *faults << QStringLiteral("the SST holds bytes after its last text");
    return out;
}

// Checks a whole file and returns what it found, an empty list when nothing was wrong. Most checks
// go on after a fault, so one spoilt place can lead to several entries; they are in the order of
// the checks, which strictReadingFindsSpoiltFiles() relies on when it looks at the first.
QStringList strictProblems(const QByteArray& file)
{
    QStringList faults;
    const QByteArray s = workbookStreamOf(file, &faults);
    // Without a stream there are no records to check, and the reason is already in the list.
    if (s.isEmpty())
        return faults;
    const QList<BiffRecord> globals = recordsFrom(s, 0, &faults);
    if (globals.isEmpty() || globals.first().type != 0x0809 || le16At(globals.first().data, 0) != 0x0600
        || le16At(globals.first().data, 2) != 0x0005)
        faults << QStringLiteral("the stream does not begin with a BIFF8 workbook BOF");

    // The globals in the order Excel writes them.
    const QList<int> order{ 0x0809, 0x0042, 0x003D, 0x0031, 0x041E, 0x00E0, 0x0293, 0x0085, 0x00FC, 0x00FF, 0x000A };
    // The furthest place in the list reached so far. A record may share it, since fonts, formats
    // and sheets come in runs, but may not fall behind it: a FONT at place 3 after an XF at place
    // 5 is a fault.
    int last = 0;
    QList<bool> styleXf;
    QList<qsizetype> sheetOffsets;
    QList<BiffRecord> sst;
    for (int i = 0; i < globals.size(); ++i) {
        const BiffRecord& r = globals.at(i);
        // CONTINUE has no fixed place in the order, so it is dealt with first. Among the globals
        // it is accepted only after the SST or another CONTINUE, and it is gathered with the SST
        // for sstTexts().
        if (r.type == 0x003C) {
            if (i == 0 || (globals.at(i - 1).type != 0x00FC && globals.at(i - 1).type != 0x003C))
                faults << QStringLiteral("a CONTINUE at %1 follows no SST").arg(r.at);
            sst << r;
            continue;
        }
        // Record types not listed are allowed anywhere and leave the place unchanged.
        const int place = int(order.indexOf(r.type));
        if (place < 0)
            continue;
        if (place < last)
            faults << QStringLiteral("globals record %1 at %2 comes out of order").arg(r.type, 4, 16).arg(r.at);
        last = qMax(last, place);
        // One entry per XF in the order of the records, so the index is the number by which a cell
        // names its format. True stands for a style, which no cell may use.
        if (r.type == 0x00E0)
            styleXf << bool(le16At(r.data, 4) & 0x0004);
        // The offset counts from the start of the stream and is checked later, when a worksheet
        // BOF is looked for there.
        if (r.type == 0x0085)
            sheetOffsets << qsizetype(le32At(r.data, 0));
        if (r.type == 0x00FC) {
            sst << r;
            if (i + 1 >= globals.size())
                faults << QStringLiteral("the SST ends the globals");
        }
        // A nonempty sst means that at least one record came before this one, so looking at the
        // record before is within the list.
        if (r.type == 0x00FF && !sst.isEmpty() && globals.at(i - 1).type != 0x00FC && globals.at(i - 1).type != 0x003C)
            faults << QStringLiteral("EXTSST does not follow the SST");
    }
    // At least 16 formats are wanted: the fifteen styles and index 15, the plain cell format that
    // unwritten cells are taken to have further down.
    if (styleXf.size() < 16 || styleXf.mid(0, 15).contains(false))
        faults << QStringLiteral("the first 15 XF records are not all styles");

    QList<QPair<QString, qsizetype>> texts;
    quint32 total = 0;
    if (!sst.isEmpty()) {
        // The first count is how many cells use shared texts, the second how many different texts
        // there are. The first can be judged only after all sheets are read, so it is kept.
        total = le32At(sst.first().data, 0);
        texts = sstTexts(sst, le32At(sst.first().data, 4), &faults);
        // Each EXTSST bucket points at the header of its first text.
        const BiffRecord* ext = nullptr;
        for (const BiffRecord& r : globals)
            if (r.type == 0x00FF)
                ext = &r;
        if (!ext) {
            faults << QStringLiteral("no EXTSST");
        } else {
            // Every bucket-th text has an entry of 8 bytes: its stream offset, its offset within
            // the record and two bytes that are not looked at. The bucket size itself takes the
            // first two bytes.
            const int bucket = le16At(ext->data, 0);
            const int entries = int((ext->data.size() - 2) / 8);
            // Rounded up, so that a last bucket that is not full has its entry: 20 texts in
            // buckets of 8 need (20 + 7) / 8 = 3. A bucket size of 0 gives -1, which no number of
            // entries can equal, instead of a division by zero.
            const int wanted = bucket > 0 ? int((texts.size() + bucket - 1) / bucket) : -1;
            if (bucket < 8 || entries != wanted)
                faults << QStringLiteral("EXTSST has %1 buckets of %2 for %3 texts").arg(entries).arg(bucket).arg(texts.size());
            for (int k = 0; k < entries && k * bucket < texts.size(); ++k) {
                const qsizetype ib = le32At(ext->data, 2 + 8 * k);
                const int cb = le16At(ext->data, 6 + 8 * k);
                const qsizetype header = texts.at(k * bucket).second;
                qsizetype recordStart = 0;
                // The records are in stream order, so the last one that begins at or before the
                // text's header is the one that holds it.
                for (const BiffRecord& r : sst)
                    if (r.at <= header)
                        recordStart = r.at;
                // The second offset counts from the record's header, not from its data. With the
                // SST at 1000, its first text lies at 1000 + 4 + 8 = 1012, so the entry has to
                // hold 1012 and 12.
                if (ib != header || cb != header - recordStart)
                    faults << QStringLiteral("EXTSST bucket %1 points at %2/%3, the text is at %4/%5")
                                  .arg(k).arg(ib).arg(cb).arg(header).arg(header - recordStart);
            }
        }
    }

    // Counted over all the sheets, as they share one table of texts.
    quint32 labels = 0;
    for (qsizetype offset : sheetOffsets) {
        const QList<BiffRecord> sheet = recordsFrom(s, offset, &faults);
        // The workbook BOF has the same record type, so the kind in its second field is tested
        // too. A sheet that fails here is passed over and its cells are not counted, which may
        // also upset the count of uses at the end.
        if (sheet.isEmpty() || sheet.first().type != 0x0809 || le16At(sheet.first().data, 2) != 0x0010) {
            faults << QStringLiteral("a BOUNDSHEET offset %1 names no worksheet BOF").arg(offset);
            continue;
        }
        const QString where = QStringLiteral("sheet at %1: ").arg(offset);
        // How far the sheet has come. The order wanted is DIMENSIONS, the ROW records, the cells,
        // WINDOW2 and then the merged ranges; each branch below tests these flags before it sets
        // its own.
        bool dims = false, window = false, anyCell = false;
        quint32 dimRows[2] = { 0, 0 };
        int dimCols[2] = { 0, 0 };
        int minRow = 0, maxRow = -1, minCol = 0, maxCol = -1;
        int lastRowRecord = -1;
        // Lies before any possible cell, so the first one passes the order check.
        QPair<int, int> lastCell(-1, -1);
        // Filled while the cells are read and used after the loop, since a merged range can be
        // checked only when all its cells are known.
        QMap<QPair<int, int>, QPair<int, int>> cells; // place -> (record type, XF)
        // Each range as first row, last row, first column, last column, the order in which the
        // record holds them.
        QList<std::array<int, 4>> merges;
        for (const BiffRecord& r : sheet.mid(1)) {
            if (r.type == 0x0200) {
                if (anyCell || lastRowRecord >= 0)
                    faults << where + QStringLiteral("DIMENSIONS after a row or cell");
                dims = true;
                // The row bounds have 32 bits and the column bounds 16. The upper ones are one
                // past the last, so a sheet that uses row 65535 says 65536, which would not fit
                // into 16 bits.
                dimRows[0] = le32At(r.data, 0);
                dimRows[1] = le32At(r.data, 4);
                dimCols[0] = le16At(r.data, 8);
                dimCols[1] = le16At(r.data, 10);
            } else if (r.type == 0x0208) {
                const int row = le16At(r.data, 0);
                // All ROW records have to come before the first cell, in strictly rising order, so
                // a row described twice is a fault as well.
                if (!dims || anyCell || row <= lastRowRecord)
                    faults << where + QStringLiteral("ROW %1 out of order").arg(row);
                if (!(le16At(r.data, 12) & 0x0100))
                    faults << where + QStringLiteral("ROW %1 lacks its always-set bit").arg(row);
                // Heights are in twentieths of a point, so 22 points are stored as 440. The top
                // bit is a flag and no part of the height, hence the mask.
                if ((le16At(r.data, 6) & 0x7FFF) > 8192)
                    faults << where + QStringLiteral("ROW %1 is higher than 409.5 points").arg(row);
                lastRowRecord = row;
            } else if (isCell(r.type)) {
                const int row = le16At(r.data, 0), col = le16At(r.data, 2);
                // Most cell records fill one place, but two kinds hold a run of neighbours in a
                // row. Both are turned into a list, so the checks below treat the cells one by
                // one.
                QList<QPair<int, int>> placed; // (column, XF)
                if (r.type == 0x00BE || r.type == 0x00BD) {
                    // Each item of a MULBLANK is a format of 2 bytes; in a MULRK a number of 4
                    // bytes follows it.
                    const int per = r.type == 0x00BE ? 2 : 6;
                    // The items lie between the row and first column, 4 bytes, and the last
                    // column, 2 bytes, which must not be taken for an item. A MULRK of three has 4
                    // + 18 + 2 = 24 bytes: the third item just fits, and a fourth would need 30.
                    for (int i = 0; 4 + i * per + per + 2 <= r.data.size(); ++i)
                        placed << qMakePair(col + i, int(le16At(r.data, 4 + i * per)));
                } else {
                    placed << qMakePair(col, int(le16At(r.data, 4)));
                }
                if (!dims || window)
                    faults << where + QStringLiteral("cell %1,%2 outside the cell table").arg(row).arg(col);
                for (const auto& [c, xf] : placed) {
                    const QPair<int, int> here(row, c);
                    // Pairs compare by row first and then by column, which is the order wanted.
                    // The comparison is strict, so a cell written twice is reported too.
                    if (!(lastCell < here))
                        faults << where + QStringLiteral("cell %1,%2 after %3,%4").arg(row).arg(c).arg(lastCell.first).arg(lastCell.second);
                    lastCell = here;
                    // The number has to name an XF that exists and is not a style; the range test
                    // comes first so that the lookup stays inside the list.
                    if (xf >= styleXf.size() || styleXf.at(xf))
                        faults << where + QStringLiteral("cell %1,%2 has no cell format (%3)").arg(row).arg(c).arg(xf);
                    cells.insert(here, qMakePair(r.type, xf));
                    // The first cell sets all four bounds, as the starting values are no real
                    // place and would otherwise pull the minimum to 0.
                    if (!anyCell) {
                        minRow = maxRow = row;
                        minCol = maxCol = c;
                    }
                    anyCell = true;
                    minRow = qMin(minRow, row);
                    maxRow = qMax(maxRow, row);
                    minCol = qMin(minCol, c);
                    maxCol = qMax(maxCol, c);
                }
                if (r.type == 0x00FD) {
                    // Each of these records is one use of a shared text, even when several cells
                    // name the same one.
                    ++labels;
                    // Indexes count from 0, so the number of texts is itself one too many. In a
                    // file without an SST the list is empty and any such cell is a fault.
                    if (le32At(r.data, 6) >= quint32(texts.size()))
                        faults << where + QStringLiteral("LABELSST %1,%2 names no text").arg(row).arg(col);
                }
            } else if (r.type == 0x023E) {
                window = true;
            } else if (r.type == 0x00E5) {
                const int n = le16At(r.data, 0);
                if (!window)
                    faults << where + QStringLiteral("MERGEDCELLS before WINDOW2");
                // A range takes 8 bytes, so 1026 of them make 8210 with the count and stay below
                // the 8224 that a record may hold. The length has to match the count exactly.
                if (n > 1026 || r.data.size() != 2 + 8 * n)
                    faults << where + QStringLiteral("MERGEDCELLS counts %1 ranges in %2 bytes").arg(n).arg(r.data.size());
                // Takes the ranges that really are in the record, so a count set too high is
                // reported above without reading past the data.
                for (int i = 0; i < n && 2 + 8 * i + 8 <= r.data.size(); ++i)
                    merges << std::array<int, 4>{ le16At(r.data, 2 + 8 * i), le16At(r.data, 4 + 8 * i),
                                                  le16At(r.data, 6 + 8 * i), le16At(r.data, 8 + 8 * i) };
            }
        }
        if (!dims)
            faults << where + QStringLiteral("no DIMENSIONS");
        // The bounds as the cells give them, again one past the last. ROW records do not widen
        // them, and a sheet without cells has to say 0 four times.
        const quint32 wantRows[2] = { anyCell ? quint32(minRow) : 0u, anyCell ? quint32(maxRow + 1) : 0u };
        const int wantCols[2] = { anyCell ? minCol : 0, anyCell ? maxCol + 1 : 0 };
        if (dims && (dimRows[0] != wantRows[0] || dimRows[1] != wantRows[1] || dimCols[0] != wantCols[0]
                     || dimCols[1] != wantCols[1]))
            faults << where + QStringLiteral("DIMENSIONS rows %1-%2 columns %3-%4, the cells rows %5-%6 columns %7-%8")
                              .arg(dimRows[0]).arg(dimRows[1]).arg(dimCols[0]).arg(dimCols[1])
                              .arg(wantRows[0]).arg(wantRows[1]).arg(wantCols[0]).arg(wantCols[1]);
        if (!window)
            faults << where + QStringLiteral("no WINDOW2");
        // Every cell of a merged range written with its first cell's format,
        // so the range's alignment shows wherever it is read.
        for (int i = 0; i < merges.size(); ++i) {
            const auto& m = merges.at(i);
            // Rows come as 16-bit numbers and need no upper limit of their own, while a column
            // could exceed 255, the last one of this format.
            if (m[0] > m[1] || m[2] > m[3] || m[3] > 255)
                faults << where + QStringLiteral("merged range %1 is upside down or too wide").arg(i);
            // Compares each pair once. The bounds are inclusive, so two ranges that share a single
            // cell overlap, while columns 0 to 5 beside 6 to 8 do not.
            for (int k = 0; k < i; ++k) {
                const auto& o = merges.at(k);
                if (m[0] <= o[1] && o[0] <= m[1] && m[2] <= o[3] && o[2] <= m[3])
                    faults << where + QStringLiteral("merged ranges %1 and %2 overlap").arg(k).arg(i);
            }
            // A cell that was not written counts as having format 15. A range without any
            // alignment therefore passes even if its blanks are missing, but one whose first cell
            // has a format of its own needs all its blanks written with it.
            const int xf = cells.value(qMakePair(m[0], m[2]), qMakePair(0, 15)).second;
            for (int r = m[0]; r <= m[1]; ++r) {
                for (int c = m[2]; c <= m[3]; ++c) {
                    const auto cell = cells.value(qMakePair(r, c), qMakePair(0, 15));
                    if (cell.second != xf)
                        faults << where + QStringLiteral("merged range %1 has format %2 at %3,%4, %5 at its first cell")
                                              .arg(i).arg(cell.second).arg(r).arg(c).arg(xf);
                }
            }
        }
    }
    // An unused or miscounted text shows here: "one", "two" and "one" again on another sheet are 3
    // uses.
    if (!sst.isEmpty() && total != labels)
        faults << QStringLiteral("the SST counts %1 uses, the sheets hold %2").arg(total).arg(labels);
    return faults;
}

} // namespace

// Lets a test column hold this type, as QTest keeps the values as variants. It stands outside the
// unnamed namespace because Qt specialises a template of its own there.
Q_DECLARE_METATYPE(Expected)
using Links = QList<QPair<int, quint32>>;
// The alias is needed because a comma inside the type's own name would split the macro's argument
// in two.
Q_DECLARE_METATYPE(Links)
using Fill = std::function<void(Workbook&)>;
// A test column can thus carry the code that fills a workbook, not just data.
Q_DECLARE_METATYPE(Fill)

class TestXlsRecords : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // What xlrd is asked about once all cases ran: each fixture with what
    // it must read as.
    QJsonArray m_forXlrd;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each case: the shared-text records, the sheet's records, what the
    // sheet reads as.
    void recordsReadAsLibreOfficeReadsThem_data()
    {
        QTest::addColumn<QByteArray>("sst");
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<Expected>("expected");
        // xlrd believes a merged-cells record's count and fails on the
        // file; LibreOffice reads those two as this reader does.
        QTest::addColumn<bool>("xlrdReads");

        // Shared texts: a text of 6 characters whose first 3 (one byte each)
        // end the SST record; its CONTINUE says the rest are two bytes each.
        QTest::newRow("text turns wide in its CONTINUE")
            << rec(0x00FC, u32(1) + u32(1) + u16(6) + u8(0) + narrow("abc"))
                   + rec(0x003C, u8(1) + wide(QStringLiteral("张三丰")))
            << labelSst(0, 0, 0) << Expected{ { QStringLiteral("0,0=abc张三丰") }, {} } << true;
        // The length of 5 counts characters, not bytes: two of two bytes in the SST and three of
        // one byte after the option byte of the CONTINUE.
        QTest::newRow("text turns narrow in its CONTINUE")
            << rec(0x00FC, u32(1) + u32(1) + u16(5) + u8(1) + wide(QStringLiteral("张三")))
                   + rec(0x003C, u8(0) + narrow("xyz"))
            << labelSst(0, 0, 0) << Expected{ { QStringLiteral("0,0=张三xyz") }, {} } << true;
        // A CONTINUE that begins with the next text's own header has no
        // option byte of its own; the second text turns wide twice.
        QTest::newRow("CONTINUE between two texts")
            << rec(0x00FC, u32(3) + u32(3) + u16(5) + u8(0) + narrow("first"))
                   + rec(0x003C, u16(4) + u8(1) + wide(QStringLiteral("第二")))
                   + rec(0x003C, u8(0) + narrow("ab") + u16(4) + u8(0) + narrow("last"))
            << labelSst(0, 0, 0) + labelSst(1, 0, 1) + labelSst(2, 0, 2)
            << Expected{ { QStringLiteral("0,0=first"), QStringLiteral("1,0=第二ab"), QStringLiteral("2,0=last") }, {} } << true;
        // Rich text runs after the characters, split off into a CONTINUE
        // of their own; they are passed over, not read as the next text.
        QTest::newRow("formatting runs in a CONTINUE")
            << rec(0x00FC, u32(2) + u32(2) + u16(4) + u8(0x08) + u16(1) + narrow("rich"))
                   + rec(0x003C, u16(0) + u16(0) + u16(4) + u8(0) + narrow("next"))
            << labelSst(0, 0, 0) + labelSst(0, 1, 1)
            << Expected{ { QStringLiteral("0,0=rich"), QStringLiteral("0,1=next") }, {} } << true;

        // RK numbers: integers (negative too), and doubles cut to their top
        // 30 bits; either divided by 100.
        QTest::newRow("RK integers and doubles")
            << QByteArray()
            << rec(0x027E, at(0, 0) + u32(rkInt(-5, false))) + rec(0x027E, at(0, 1) + u32(rkInt(-123, true)))
                   + rec(0x027E, at(0, 2) + u32(rkInt(-536870912, false)))
                   + rec(0x027E, at(0, 3) + u32(rkInt(536870911, false)))
                   + rec(0x027E, at(0, 4) + u32(rkDouble(0.5, false)))
                   + rec(0x027E, at(0, 5) + u32(rkDouble(12.5, true)))
                   + rec(0x027E, at(0, 6) + u32(rkDouble(-2.75, false)))
                   + rec(0x027E, at(0, 7) + u32(rkInt(7, true)))
            << Expected{ { "0,0=-5", "0,1=-1.23", "0,2=-536870912", "0,3=536870911", "0,4=0.5", "0,5=0.125",
                           "0,6=-2.75", "0,7=0.07" },
                         {} }
            << true;
        // Row 2 and first column 1, then three pairs of format and number, then the last column,
        // 3. The stored -250 with the flag for hundredths reads as -2.5.
        QTest::newRow("MULRK of negative and fractional numbers")
            << QByteArray()
            << rec(0x00BD, u16(2) + u16(1) + u16(15) + u32(rkInt(-1, false)) + u16(15) + u32(rkDouble(-0.5, false))
                               + u16(15) + u32(rkInt(-250, true)) + u16(3))
            << Expected{ { "2,1=-1", "2,2=-0.5", "2,3=-2.5" }, {} } << true;

        // A text formula heading a shared-formula group ("sa"&"me"): its
        // SHRFMLA record comes between it and its STRING; the next cell of
        // the group has its STRING right after it.
        const QByteArray sameTokens = ptgStr("sa") + ptgStr("me") + u8(0x08);
        // Both text cells point at row 1, column 0, and the shared record covers rows 1 to 2 of
        // column 0. The number 4 in row 3 comes after the last STRING, so it is read only if the
        // reader is back in step with the records.
        const QByteArray shared = formula(1, 0, textResult(), 0x0008, ptgExp(1, 0))
            + rec(0x04BC, u16(1) + u16(2) + u8(0) + u8(0) + u8(0) + u8(2) + u16(int(sameTokens.size())) + sameTokens)
            + stringRecord("same") + formula(2, 0, textResult(), 0x0008, ptgExp(1, 0)) + stringRecord("same")
            + formula(3, 0, f64(4), 0, u8(0x1E) + u16(4));
        QTest::newRow("text formula heading a shared formula")
            << QByteArray() << shared << Expected{ { "1,0=same", "2,0=same", "3,0=4" }, {} } << true;

        // A merged-cells record that counts five ranges and holds two. The
        // record after it is a LABEL whose first bytes would pass for a
        // third range (rows 516 to 522, columns 3 to 5) to a reader that
        // believed the count.
        const QString longText(512, QChar(u'm'));
        // The two ranges that are there have to be kept and the LABEL after them still read as a
        // cell; dropping the whole record would fail as much as reading past it.
        QTest::newRow("merged cells counting more ranges than they hold")
            << QByteArray()
            << rec(0x00E5, u16(5) + u16(0) + u16(1) + u16(0) + u16(2) + u16(4) + u16(4) + u16(1) + u16(3))
                   + rec(0x0204, at(3, 5) + u16(int(longText.size())) + u8(0) + narrow(longText))
            << Expected{ { QStringLiteral("3,5=") + longText }, { "0,0:1,2", "4,1:4,3" } } << false;
        // Two ranges are counted, but after the first only 4 of the 8 bytes follow. The half range
        // is dropped and the whole one kept: rows 6 to 7 and columns 0 to 1.
        QTest::newRow("merged cells record cut inside a range")
            << QByteArray() << rec(0x00E5, u16(2) + u16(6) + u16(7) + u16(0) + u16(1) + u16(9) + u16(9))
            << Expected{ {}, { "6,0:7,1" } } << false;
    }

    void recordsReadAsLibreOfficeReadsThem()
    {
        QFETCH(QByteArray, sst);
        QFETCH(QByteArray, sheet);
        QFETCH(Expected, expected);
        QFETCH(bool, xlrdReads);
        // Named after the case, since the file has to stay until xlrd reads it at
        // xlrdReadsTheFixturesAlike(). Two cases with the same tag would write over each other.
        const QString file = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') + ".xls");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write(compoundFile(workbookStream(sst, sheet))) > 0);
        // Closed before the reader opens it, so that buffered bytes are on the disk.
        out.close();

        QString error;
        auto book = Workbook::open(file, &error);
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->sheetNames(), QStringList{ "S" });
        QCOMPARE(cellsText(book->sheet(0)), expected.cells.join(QLatin1String(" | ")));
        QCOMPARE(mergesText(book->sheet(0)), expected.merges.join(QLatin1String(" | ")));

        if (!xlrdReads)
            return;
        QJsonArray cells, merges;
        for (const QString& c : expected.cells)
            cells.append(c);
        for (const QString& m : expected.merges)
            merges.append(m);
        // Reached only when the comparisons above have passed, as a failed QCOMPARE leaves the
        // function. xlrd is therefore asked about cases on which this reader already agrees.
        m_forXlrd.append(QJsonObject{ { "file", file }, { "cells", cells }, { "merges", merges } });
    }

    // Every kind of workbook the writer makes, read strictly: the record
    // order of the globals and of each sheet, DIMENSIONS equal to the cells
    // written (merged blanks included), cells in row and column order, the
    // shared texts counted and found by EXTSST, merged ranges whole.
    void writerFilesPassAStrictReading_data()
    {
        QTest::addColumn<Fill>("fill");
        // Takes the corners row first. The rows below capture it by value, because their functions
        // run after this one has returned.
        auto mergeOf = [](int r1, int c1, int r2, int c2, Workbook::HAlign a, bool v) {
            Workbook::Merge m;
            m.firstRow = r1;
            m.firstColumn = c1;
            m.lastRow = r2;
            m.lastColumn = c2;
            m.align = a;
            m.verticalCenter = v;
            return m;
        };
        // A sheet without cells, whose DIMENSIONS have to be all zero.
        QTest::newRow("empty") << Fill([](Workbook&) {});
        // The outermost cells of the format, which ask for DIMENSIONS of rows 0 to 65536 and
        // columns 0 to 256. The large number has too many digits for the 30 bits of an RK, while
        // -0.5 fits one.
        QTest::newRow("corners") << Fill([](Workbook& b) {
            b.setText(0, 0, 0, QStringLiteral("first"));
            b.setText(0, 65535, 255, QStringLiteral("last"));
            b.setNumber(0, 1, 0, -0.5);
            b.setNumber(0, 1, 1, 13800138000.0);
            b.setText(0, 2, 0, QStringLiteral("张三 𠀀"));
        });
        QTest::newRow("texts over several records") << Fill([](Workbook& b) {
            // A full SST record has 8224 - 8 - 3 = 8213 bytes for the first text's characters,
            // room for 4106 units. The 4105 characters and the first half of the surrogate pair
            // fill it, so a writer that uses the whole record splits the pair at the CONTINUE.
            b.setText(0, 0, 0, QString(4105, QChar(0x5F20)) + QStringLiteral("𠀀end"));
            b.setText(0, 1, 0, QString(20000, QChar(0x5F20)));
            b.setText(0, 2, 0, QString(9000, QChar(u'a')));
            // A single character at the end that Latin-1 does not have, after 8000 that it has, so
            // the text as a whole can't be stored with one byte each.
            b.setText(0, 3, 0, QString(8000, QChar(u'b')) + QChar(0x5F20));
            b.setText(0, 4, 0, QStringLiteral("after"));
        });
        // Makes 6000 uses of 3001 different texts, which fills many EXTSST buckets and more than
        // one record of texts.
        QTest::newRow("3000 members") << Fill([](Workbook& b) {
            for (int r = 0; r < 3000; ++r) {
                b.setText(0, r, 0, QStringLiteral("Member %1").arg(r));
                b.setText(0, r, 1, QStringLiteral("Chair"));
                b.setNumber(0, r, 2, r + 1);
            }
        });
        QTest::newRow("merges reaching past the texts, row heights") << Fill([mergeOf](Workbook& b) {
            const Workbook::HAlign aligns[] = { Workbook::AlignGeneral, Workbook::AlignLeft, Workbook::AlignCenter };
            int row = 0;
            for (Workbook::HAlign a : aligns) {
                // Six ranges of two rows and three columns, one for each alignment with and
                // without vertical centring. Only the first cell gets a text, so the other five of
                // each range depend on the blanks that the writer adds.
                for (bool v : { false, true }) {
                    b.mergeRange(mergeOf(row, 1, row + 1, 3, a, v), 0);
                    b.setText(0, row, 1, QStringLiteral("merge %1").arg(row));
                    row += 2;
                }
            }
            b.setRowHeight(0, 0, 22);
            // Row 40 has a height but no cells, so it needs a ROW record and yet must not widen
            // DIMENSIONS.
            b.setRowHeight(0, 40, 409);
        });
        QTest::newRow("a centred title over an empty row") << Fill([mergeOf](Workbook& b) {
            b.mergeRange(mergeOf(0, 0, 0, 8, Workbook::AlignCenter, true), 0);
            b.setRowHeight(0, 0, 22);
        });
        QTest::newRow("statistics layout") << Fill([mergeOf](Workbook& b) {
            b.mergeRange(mergeOf(0, 0, 0, 8, Workbook::AlignCenter, true), 0);
            b.setText(0, 0, 0, QStringLiteral("Budget"));
            // Two ranges side by side in each row, meeting between columns 5 and 6, so a bound
            // that is off by one shows as an overlap.
            for (int r = 1; r < 12; ++r) {
                b.mergeRange(mergeOf(r, 0, r, 5, Workbook::AlignLeft, true), 0);
                b.mergeRange(mergeOf(r, 6, r, 8, Workbook::AlignLeft, true), 0);
                b.setText(0, r, 0, QStringLiteral("Name %1").arg(r));
                b.setText(0, r, 6, QStringLiteral("Agree"));
                b.setRowHeight(0, r, 22);
            }
        });
        QTest::newRow("three sheets and a title") << Fill([](Workbook& b) {
            b.setText(0, 0, 0, QStringLiteral("one"));
            // The sheet has to be in the list before a text can be set on it by its index. The
            // text "one" stands on the first sheet and on this one, so uses are counted across
            // sheets.
            b.sheets().append(Workbook::Sheet{ QStringLiteral("第二页"), {}, {}, {} });
            b.setText(1, 5, 5, QStringLiteral("two"));
            b.setText(1, 6, 5, QStringLiteral("one"));
            b.sheets().append(Workbook::Sheet{ QStringLiteral("empty"), {}, {}, {} });
            b.setTitle(QStringLiteral("标题"));
        });
    }

    void writerFilesPassAStrictReading()
    {
        QFETCH(Fill, fill);
        auto book = Workbook::create(Workbook::Xls);
        fill(*book);
        // Each case writes over the file of the one before; none is needed later.
        const QString file = m_dir.filePath(QStringLiteral("strict.xls"));
        QString error;
        QVERIFY2(book->saveAs(file, Workbook::Xls, &error), qPrintable(error));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList faults = strictProblems(f.readAll());
        // At most ten faults are shown, since one mistake can repeat for thousands of cells.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(QLatin1Char('\n'))));
    }

    // The checker itself finds what it is there to find: files of the
    // writer spoilt in one place each.
    void strictReadingFindsSpoiltFiles_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("fault");
        // The file: sheet "S" with "a" at B2, "b" at A3, and B4:C5 merged
        // and centred around "m".
        QTest::newRow("DIMENSIONS a row short")
            << QByteArray::fromHex("0002 0e00 01000000 05000000") << QByteArray::fromHex("0002 0e00 01000000 04000000")
            << "DIMENSIONS";
        // Moves "a" from row 1 to row 3. The next cell, "b" at row 2, column 0, then comes after a
        // later one.
        QTest::newRow("cells out of order")
            << QByteArray::fromHex("fd00 0a00 0100 0100") << QByteArray::fromHex("fd00 0a00 0300 0100") << "after";
        // The BLANK at row 3, column 2 is changed from format 18 to 15, the plain one, while "m"
        // beside it keeps that of the range.
        QTest::newRow("a merged blank without the range's format")
            << QByteArray::fromHex("0102 0600 0300 0200 1200") << QByteArray::fromHex("0102 0600 0300 0200 0f00")
            << "merged range 0 has format";
        // The record's length of 20 bytes is the two counts and three texts of 3 + 1 bytes each.
        // The first count goes from 3 to 4 while the sheet still holds three uses.
        QTest::newRow("SST counting one use too many")
            << QByteArray::fromHex("fc00 1400 03000000") << QByteArray::fromHex("fc00 1400 04000000") << "uses";
    }

    void strictReadingFindsSpoiltFiles()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, fault);
        auto book = Workbook::create(Workbook::Xls);
        book->sheets()[0].name = QStringLiteral("S");
        QVERIFY(book->setText(0, 1, 1, QStringLiteral("a")));
        QVERIFY(book->setText(0, 2, 0, QStringLiteral("b")));
        Workbook::Merge m;
        m.firstRow = 3;
        m.lastRow = 4;
        m.firstColumn = 1;
        m.lastColumn = 2;
        m.align = Workbook::AlignCenter;
        QVERIFY(book->mergeRange(m, 0));
        QVERIFY(book->setText(0, 3, 1, QStringLiteral("m")));
        const QString file = m_dir.filePath(QStringLiteral("spoilt.xls"));
        QString error;
        QVERIFY2(book->saveAs(file, Workbook::Xls, &error), qPrintable(error));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        // The file has to pass before it is spoilt, or the fault found afterwards could have been
        // there already.
        QCOMPARE(strictProblems(bytes), QStringList());
        // A pattern found twice would spoil two places, and one not found would leave the file
        // whole. So a change in the writer's formats or layout shows here first, and the patterns
        // then have to be adapted.
        QCOMPARE(bytes.count(from), 1);
        // Both patterns of a case have the same length, so no record moves and no offset goes
        // wrong besides the value changed.
        bytes.replace(from, to);
        const QStringList faults = strictProblems(bytes);
        // The fault looked for has to be the first one, so that it comes from the spoilt value
        // itself and not from its consequences.
        QVERIFY2(faults.size() >= 1 && faults.first().contains(fault), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The .xlsx reader bounds what all the parts of a package inflate to
    // together, not only each part: six sheets that each pass read as too
    // large together once they pass the bound (256 MiB; lowered here to
    // 3 MiB so the sheets can be small), and read whole below it.
    void xlsxPartsTogetherTooLarge()
    {
        QCOMPARE(WorkbookFormats::xlsxTotalBound(), qint64(256) * 1024 * 1024);
        // The bound is shared by the whole process. The guard puts it back also when a QVERIFY
        // leaves the function early, so later tests do not run with the lowered one.
        const auto restore = qScopeGuard([] { WorkbookFormats::setXlsxTotalBound(qint64(256) * 1024 * 1024); });
        const QByteArray sheetHead = "<?xml version=\"1.0\"?><worksheet "
                                     "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                                     "<row r=\"1\"><c r=\"A1\"><v>7</v></c></row>";
        const QByteArray sheetTail = "</sheetData></worksheet>";
        QByteArray workbook = "<?xml version=\"1.0\"?><workbook "
                              "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
        QByteArray rels = "<?xml version=\"1.0\"?><Relationships "
                          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
        QList<QPair<QString, QByteArray>> parts;
        const int sheets = 6;
        for (int i = 1; i <= sheets; ++i) {
            workbook += "<sheet name=\"S" + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i)
                + "\" r:id=\"rId" + QByteArray::number(i) + "\"/>";
            rels += "<Relationship Id=\"rId" + QByteArray::number(i)
                + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                  "Target=\"worksheets/sheet" + QByteArray::number(i) + ".xml\"/>";
        }
        parts << qMakePair(QStringLiteral("xl/workbook.xml"), workbook + "</sheets></workbook>")
              << qMakePair(QStringLiteral("xl/_rels/workbook.xml.rels"), rels + "</Relationships>");
        for (int i = 1; i <= sheets; ++i)
            parts << qMakePair(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i), QByteArray());
        // Each sheet: its head, 512 KiB of blanks, its tail.
        const QByteArray blanks(512 * 1024, ' ');
        // Counts on over all the sheets and is not set back, so the steps stay right as long as
        // each sheet asks for pieces until it is told that there are no more: head, blanks, tail,
        // end.
        int piece = 0;
        const QString file = m_dir.filePath(QStringLiteral("together.xlsx"));
        QVERIFY(KelTest::writeZipParts(file, parts, [&](QByteArray* chunk) {
            const int step = piece++ % 4;
            if (step == 3)
                return false;
            *chunk = step == 0 ? sheetHead : step == 1 ? blanks : sheetTail;
            return true;
        }));
        QString error;
        // Six sheets of 512 KiB of blanks are 3 MiB exactly, and the markup takes them over it.
        // The first five come to about 2.5 MiB, so it is the sixth that the message has to name.
        WorkbookFormats::setXlsxTotalBound(3 * 1024 * 1024);
        QVERIFY(!Workbook::open(file, &error));
        QVERIFY2(error.contains(QLatin1String("worksheets/sheet6.xml is too large")), qPrintable(error));
        // Enough for all six and their markup, with the same file and no other change.
        WorkbookFormats::setXlsxTotalBound(4 * 1024 * 1024);
        auto book = Workbook::open(file, &error);
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->sheetCount(), sheets);
        QCOMPARE(book->cellText(5, 0, 0), QStringLiteral("7"));
    }

    // xlrd reads each fixture as LibreOffice did.
    void xlrdReadsTheFixturesAlike()
    {
        // Filled by recordsReadAsLibreOfficeReadsThem(), which runs earlier because QtTest calls
        // the slots in the order they are declared. Run alone, this test fails here.
        QVERIFY(!m_forXlrd.isEmpty());
        const QString list = m_dir.filePath(QStringLiteral("fixtures.json"));
        QFile f(list);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(m_forXlrd).toJson());
        f.close();
        // Prints each cell and range in the form of the expected lists. Whole numbers lose their
        // decimals, empty and blank cells (types 0 and 6) are left out, and xlrd's upper bounds,
        // one past the last, are lowered by 1. It needs formatting_info, as xlrd reads merged
        // ranges of .xls files only with it. The script ends with 1 if any case differs.
        const QString script = QStringLiteral(
            "import json, sys, xlrd\n"
            "def shown(v):\n"
            "    if isinstance(v, float):\n"
            "        return repr(int(v)) if v == int(v) and abs(v) < 1e15 else repr(v)\n"
            "    return v\n"
            "bad = []\n"
            "for case in json.load(open(sys.argv[1], encoding='utf-8')):\n"
            "    sh = xlrd.open_workbook(case['file'], formatting_info=True).sheet_by_index(0)\n"
            "    cells = ['%d,%d=%s' % (r, c, shown(sh.cell_value(r, c))) for r in range(sh.nrows)\n"
            "             for c in range(sh.ncols) if sh.cell_type(r, c) not in (0, 6)]\n"
            "    merges = ['%d,%d:%d,%d' % (r1, c1, r2 - 1, c2 - 1) for r1, r2, c1, c2 in sh.merged_cells]\n"
            "    if cells != case['cells'] or merges != case['merges']:\n"
            "        bad.append('%s: %r %r' % (case['file'], [x[:40] for x in cells], merges))\n"
            "print('\\n'.join(bad) or 'ok')\n"
            "sys.exit(1 if bad else 0)\n");
        QProcess p;
        p.start(python(), { QStringLiteral("-c"), script, list });
        // Also fails when the interpreter could not be started at all.
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, (p.readAllStandardOutput() + p.readAllStandardError()).constData());
    }

    // A link of a sector chain that points past the file's last sector (yet
    // inside what the FAT describes) breaks the chain, wherever it lies,
    // also when the chain comes back into the file and ends there.
    void chainsLeavingTheFile_data()
    {
        // Each case is a list of FAT entries to overwrite. The first leads 2, 3, 60 to 64 and 9:
        // eight sectors, just as many as the sound chain, so the length alone would not give it
        // away.
        QTest::addColumn<Links>("links");
        // The stream takes sectors 2 to 9; the file ends after sector 9.
        QTest::newRow("stream out and back in")
            << Links{ { 3, 60 }, { 60, 61 }, { 61, 62 }, { 62, 63 }, { 63, 64 }, { 64, 9 } };
        // Sector 10 is the first one that the file does not have. Its entry ends the chain
        // properly, so only the file's size shows the break.
        QTest::newRow("stream's last sector past the file") << Links{ { 8, 10 }, { 10, 0xFFFFFFFE } };
        // The FAT has 128 entries, so this link has none to follow.
        QTest::newRow("stream's link past the FAT") << Links{ { 3, 0x7FFFFFFF } };
        // Breaks the directory's chain in place of the stream's, which is left whole.
        QTest::newRow("directory out of the file") << Links{ { 1, 100 }, { 100, 0xFFFFFFFE } };
    }

    void chainsLeavingTheFile()
    {
        QFETCH(Links, links);
        const QByteArray stream = workbookStream(QByteArray(), rec(0x027E, at(0, 0) + u32(rkInt(1, false))));
        const QByteArray sound = compoundFile(stream);
        QString error;
        QVERIFY2(WorkbookFormats::checkCompoundFile(sound, &error), qPrintable(error));
        // The header, the FAT, the directory and the 8 sectors of the padded stream. The sector
        // numbers in the cases rest on this size.
        QCOMPARE(sound.size(), 512 * 11);
        const QByteArray broken = compoundFile(stream, [&](QList<quint32>& fat) {
            for (const auto& link : links)
                fat[link.first] = link.second;
        });
        // Only links were changed, so a refusal can't come from the file's length.
        QCOMPARE(broken.size(), sound.size());
        QVERIFY(!WorkbookFormats::checkCompoundFile(broken, &error));
        QVERIFY2(error.contains(QLatin1String("sector chains are broken")), qPrintable(error));
        QList<Workbook::Sheet> sheets;
        // Cleared so that the message tested next is that of readXlsBytes() and not what the check
        // before it left.
        error.clear();
        QVERIFY(!WorkbookFormats::readXlsBytes(broken, &sheets, &error));
        QVERIFY2(error.contains(QLatin1String("sector chains are broken")), qPrintable(error));
        // A refused file must leave the caller's list as it was, without sheets read halfway.
        QVERIFY(sheets.isEmpty());
    }
};

// No widgets are used here, so the tests run without a display.
QTEST_GUILESS_MAIN(TestXlsRecords)
#include "tst_xlsrecords.moc"
