/*
 * Keeps a workbook's sheets in memory and holds the text, date and cancel rules that its readers
 * and writers share. Opening looks at a file's first bytes, picks the reader for that format and
 * lets it fill the sheets, properties and globals. Edits go straight into each sheet's cell map,
 * keyed by row and column from 0, and set the changed flag. Saving makes the whole file in memory,
 * reads it back, compares it with the sheets and only then replaces the target. Numbers become
 * text through one function wherever they are shown, searched, measured or compared, so these
 * steps agree on what a cell says.
 */
#include "platform/workbook/Workbook.h"

#include "platform/files/SafeFileWriter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {
// Each reader thread reads one workbook at a time; its cancel flag travels
// this way rather than through every reader's signature.
thread_local const std::atomic_bool* t_cancel = nullptr;
}

// A null flag means the read on this thread was started without a way to cancel it, so the answer
// is false. Relaxed order is enough because the flag is only polled and hands over no other data.
bool WorkbookFormats::readCancelled()
{
    return t_cancel && t_cancel->load(std::memory_order_relaxed);
}

QString WorkbookFormats::cancelledText()
{
    return Workbook::tr("The reading of the workbook was cancelled.");
}

// Gives the shortest digits that read back as the same double, so 0.1 becomes "0.1" and not a long
// binary expansion. NaN and the infinities give an empty text.
QString WorkbookFormats::numberText(double value)
{
    if (!std::isfinite(value))
        return QString();
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString WorkbookFormats::booleanText(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString WorkbookFormats::tooManyCells()
{
    return Workbook::tr("The workbook holds more than %L1 cells; it is not read.").arg(kMaxCells);
}

// A built-in id counts only when there is no format code. A code is scanned once from the left and
// collects two flags: in "h:mm" the h sets time, the m then adds no date, and the result is Time.
// In "0.00" the first 0 ends the scan as Plain.
WorkbookFormats::NumberKind WorkbookFormats::numberKind(int formatId, const QString& formatCode)
{
    if (formatCode.isEmpty()) {
        // The built-in formats: dates, times and both (27-36 and 50-58 are
        // the dates and times of the East Asian editions).
        if ((formatId >= 14 && formatId <= 17) || (formatId >= 27 && formatId <= 31) || formatId == 36
            || (formatId >= 50 && formatId <= 58))
            return NumberKind::Date;
        if (formatId == 22)
            return NumberKind::DateTime;
        if ((formatId >= 18 && formatId <= 21) || (formatId >= 32 && formatId <= 35)
            || (formatId >= 45 && formatId <= 47))
            return NumberKind::Time;
        return NumberKind::Plain;
    }
    // The file's own code, whatever its id: its first section, without
    // quoted texts, escaped characters and bracketed colours or locales.
    bool date = false, time = false;
    bool inQuote = false;
    for (int i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode.at(i).toLower();
        // Quoted letters are passed over up to the closing quote, so the d of a quoted "day" makes
        // no date.
        if (inQuote) {
            inQuote = c != QLatin1Char('"');
            continue;
        }
        if (c == QLatin1Char('"')) {
            inQuote = true;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            // The character after one of these marks is a literal, a width or a fill, not a code,
            // so it is stepped over; otherwise an escaped d would count as a day.
            ++i;
        } else if (c == QLatin1Char('[')) {
            const int close = formatCode.indexOf(QLatin1Char(']'), i);
            // A bracket that is never closed ends the scan, and the flags found so far decide.
            if (close < 0)
                break;
            // One letter repeated over the whole bracket counts as elapsed time: in "[hh]" the h
            // occurs twice and the size is 2. "[Red]" mixes letters and sets nothing.
            const QString inside = formatCode.mid(i + 1, close - i - 1).toLower();
            // [h], [mm], [ss]: elapsed time.
            if (!inside.isEmpty() && inside.count(inside.at(0)) == inside.size()
                && QStringLiteral("hms").contains(inside.at(0)))
                time = true;
            // Goes on after the bracket, so the d in "[Red]" is not taken for a day.
            i = close;
        } else if (c == QLatin1Char(';')) {
            break;
        } else if (c == QLatin1Char('y') || c == QLatin1Char('d')) {
            date = true;
        } else if (c == QLatin1Char('h') || c == QLatin1Char('s')) {
            time = true;
        } else if (c == QLatin1Char('m')) {
            // Months with a day or year, minutes with hours or seconds; a
            // lone "m" is taken as a month.
            date = date || !time;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('?')) {
            // A digit placeholder makes it a number format (seconds' tenths
            // only follow a time).
            if (!time && !date)
                return NumberKind::Plain;
        }
    }
    if (date && time)
        return NumberKind::DateTime;
    if (date)
        return NumberKind::Date;
    if (time)
        return NumberKind::Time;
    return NumberKind::Plain;
}

// Turns the serial into whole seconds and splits those into days and a time of day. With the 1900
// calendar, 45000.5 gives 45000 days and 43200 seconds, so DateTime reads "2023-03-15 12:00:00". A
// serial that is negative, not finite or too large gives an empty text, as does the kind Plain.
QString WorkbookFormats::dateText(double serial, bool date1904, NumberKind kind)
{
    // Days count from 1899-12-30 (the day before the 1900 calendar's day
    // 1, which also counts a 29 February 1900 that never was), or from
    // 1904-01-01.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466)
        return QString();
    // Rounding to the nearest second comes before the split, so it can carry into the day:
    // 1.999999 becomes 172800 seconds, which is day 2 at 00:00:00. Rounding the time of day alone
    // could reach 24:00:00, which is no valid time.
    qint64 seconds = qint64(std::floor(serial * 86400.0 + 0.5));
    qint64 days = seconds / 86400;
    seconds %= 86400;
    QDate day = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    // Serial 59 becomes 60 days after the base, 1900-02-28. Serial 60, the day that never was, and
    // serial 61 both give 1900-03-01.
    if (!date1904 && days < 61)
        ++days; // before the false leap day, serial 1 is 1900-01-01
    day = day.addDays(days);
    const QTime clock = QTime(0, 0).addSecs(int(seconds));
    switch (kind) {
    case NumberKind::Date: return day.toString(QStringLiteral("yyyy-MM-dd"));
    case NumberKind::DateTime: return day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
            + clock.toString(QStringLiteral("HH:mm:ss"));
    case NumberKind::Time: return clock.toString(QStringLiteral("HH:mm:ss"));
    default: return QString();
    }
}

// Goes by the signature alone: another zip archive also counts as XlsxFile here, and it is left to
// the reader to refuse it. A file that cannot be opened gives NotWorkbook too, so a caller that
// needs the difference has to look for itself, as open does.
Workbook::Kind Workbook::detect(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return NotWorkbook;
    const QByteArray head = f.read(8);
    if (head.startsWith(QByteArray("PK\x03\x04", 4)))
        return XlsxFile;
    if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return XlsFile;
    return NotWorkbook;
}

std::unique_ptr<Workbook> Workbook::open(const QString& path, QString* error, const std::atomic_bool* cancel)
{
    // Puts the earlier flag back on every way out, so a read started inside another on the same
    // thread does not take away the outer one's cancel.
    struct Scope
    {
        const std::atomic_bool* saved;
        explicit Scope(const std::atomic_bool* c) : saved(t_cancel) { t_cancel = c; }
        ~Scope() { t_cancel = saved; }
    } scope(cancel);
    std::unique_ptr<Workbook> book = open(path, error);
    // Asked after the read whatever its result, while the scope still holds the flag. A cancel
    // that arrives just as the reader finishes therefore gives null as well, and its text replaces
    // an error the reader may have set.
    if (WorkbookFormats::readCancelled()) {
        book.reset();
        if (error)
            *error = WorkbookFormats::cancelledText();
    }
    return book;
}

// Leaves the thread's cancel flag as it finds it, which is how the overload above makes this same
// read cancellable.
std::unique_ptr<Workbook> Workbook::open(const QString& path, QString* error)
{
    const Kind kind = detect(path);
    if (kind == NotWorkbook) {
        // The kind does not tell an unreadable file from a foreign one, so the file is opened once
        // more to choose the message.
        if (error) {
            *error = QFileInfo(path).isFile() && QFile(path).open(QIODevice::ReadOnly)
                ? Workbook::tr("The file is not a workbook.")
                : Workbook::tr("The file cannot be read.");
        }
        return nullptr;
    }
    std::unique_ptr<Workbook> book(new Workbook(kind == XlsxFile ? Xlsx : Xls));
    QString reason;
    // The reader fills the new book's own members, so after a failure the book is dropped with
    // whatever was half read.
    const bool ok = kind == XlsxFile
        ? WorkbookFormats::readXlsx(path, &book->m_sheets, &book->m_properties, &reason, &book->m_globals)
        : WorkbookFormats::readXls(path, &book->m_sheets, &book->m_properties, &reason, &book->m_globals);
    // A read that succeeds but yields no sheet is refused too. The reason is empty then, which
    // selects the message about missing sheets.
    if (!ok || book->m_sheets.isEmpty()) {
        if (error)
            *error = reason.isEmpty() ? Workbook::tr("The workbook holds no sheet.") : reason;
        return nullptr;
    }
    return book;
}

// Starts with one sheet, since open refuses a workbook without sheets, and counts as changed from
// the start because no file holds it yet.
std::unique_ptr<Workbook> Workbook::create(Format format)
{
    std::unique_ptr<Workbook> book(new Workbook(format));
    Sheet s;
    s.name = QStringLiteral("Sheet1");
    book->m_sheets.append(s);
    book->m_bChanged = true;
    return book;
}

// The sheets' flags are joined first, so each kind of content is named once however many sheets
// have it, and in a fixed order. An empty list means that no sheet carries one of these flags.
QStringList Workbook::unkeptContent() const
{
    int flags = 0;
    for (const Sheet& s : m_sheets)
        flags |= s.unkept;
    QStringList what;
    if (flags & UnkeptFormulas)
        what << tr("formulas");
    if (flags & UnkeptNumberFormats)
        what << tr("number and date formats");
    if (flags & UnkeptCellStyles)
        what << tr("fonts, fills, borders or alignment");
    if (flags & UnkeptColumnWidths)
        what << tr("column widths");
    if (flags & UnkeptDrawings)
        what << tr("pictures, charts or comments");
    if (flags & UnkeptOtherSheets)
        what << tr("chart or macro sheets");
    if (flags & UnkeptNames)
        what << tr("named ranges");
    if (flags & UnkeptSheetRules)
        what << tr("conditional formats, validation or links");
    if (flags & UnkeptProtection)
        what << tr("sheet or workbook protection");
    if (flags & UnkeptTabColours)
        what << tr("tab colours");
    if (flags & UnkeptProperties)
        what << tr("document properties");
    return what;
}

// Every state other than Visible counts as hidden. An index that names no sheet gives false.
bool Workbook::isHidden(int sheet) const
{
    return sheet >= 0 && sheet < m_sheets.size() && m_sheets.at(sheet).visibility != Visible;
}

// The stored index may name no sheet, and then 0 is given. That is also the answer when there are
// no sheets, so 0 alone does not prove that sheet 0 exists.
int Workbook::activeSheet() const
{
    return m_globals.activeSheet >= 0 && m_globals.activeSheet < m_sheets.size() ? m_globals.activeSheet : 0;
}

void Workbook::setActiveSheet(int sheet)
{
    if (sheet < 0 || sheet >= m_sheets.size() || sheet == m_globals.activeSheet)
        return;
    m_globals.activeSheet = sheet;
    m_bChanged = true;
}

int Workbook::shownSheet() const
{
    return WorkbookFormats::shownSheet(m_sheets, activeSheet());
}

// The active sheet wins if it can be seen, else the first visible one: with sheet 0 hidden, sheet
// 1 visible and a hidden sheet 2 active, the answer is 1. With none visible it is 0.
int WorkbookFormats::shownSheet(const QList<Workbook::Sheet>& sheets, int active)
{
    if (active >= 0 && active < sheets.size() && sheets.at(active).visibility == Workbook::Visible)
        return active;
    for (int i = 0; i < sheets.size(); ++i)
        if (sheets.at(i).visibility == Workbook::Visible)
            return i;
    return 0;
}

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const Sheet& s : m_sheets)
        names.append(s.name);
    return names;
}

// Finds the smallest block around the cells that hold something; cells with an empty text do not
// widen it. Cells at (2,1) and (5,3) give row 2, column 1, 4 rows and 3 columns. Without such a
// cell the range is returned as it was constructed.
Workbook::Range Workbook::usedRange(int sheet) const
{
    Range r;
    if (sheet < 0 || sheet >= m_sheets.size())
        return r;
    int minRow = -1, maxRow = -1, minCol = -1, maxCol = -1;
    const Sheet& s = m_sheets.at(sheet);
    // The map's order would give the first and last row directly but not the columns, so all cells
    // are walked.
    for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it) {
        if (!it->isNumber && it->text.isEmpty())
            continue;
        const int row = it.key().first;
        const int col = it.key().second;
        if (minRow < 0 || row < minRow) minRow = row;
        if (row > maxRow) maxRow = row;
        if (minCol < 0 || col < minCol) minCol = col;
        if (col > maxCol) maxCol = col;
    }
    if (minRow < 0)
        return r;
    r.row = minRow;
    r.column = minCol;
    r.rowCount = maxRow - minRow + 1;
    r.columnCount = maxCol - minCol + 1;
    return r;
}

// A cell that is not stored, one with an empty text and a sheet that does not exist all give an
// empty string.
QString Workbook::cellText(int sheet, int row, int column) const
{
    if (sheet < 0 || sheet >= m_sheets.size())
        return QString();
    const auto& cells = m_sheets.at(sheet).cells;
    auto it = cells.constFind(qMakePair(row, column));
    if (it == cells.cend())
        return QString();
    return it->isNumber ? WorkbookFormats::numberText(it->number) : it->text;
}

// Compares the whole text without its outer blanks, not a part of it, and numbers by the text they
// are shown as. Either result pointer may be null, and both targets stay untouched when nothing
// matches. A blank search text finds only a stored blank cell, since cells that are not stored are
// never visited.
bool Workbook::find(int sheet, const QString& text, Qt::CaseSensitivity cs, int* row, int* column) const
{
    if (sheet < 0 || sheet >= m_sheets.size())
        return false;
    const QString wanted = text.trimmed();
    // The map is ordered by row, then column: row by row from A1.
    const auto& cells = m_sheets.at(sheet).cells;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const QString t = it->isNumber ? WorkbookFormats::numberText(it->number) : it->text;
        if (t.trimmed().compare(wanted, cs) == 0) {
            if (row)
                *row = it.key().first;
            if (column)
                *column = it.key().second;
            return true;
        }
    }
    return false;
}

// These are the limits saveAs holds an Xls file to, and they apply to edits in either format.
bool Workbook::validCell(int sheet, int row, int column) const
{
    return sheet >= 0 && sheet < m_sheets.size() && row >= 0 && row < kMaxRows && column >= 0
        && column < kMaxColumns;
}

// Text that is too long is refused, not cut. The new cell replaces the old one whole, so a number
// that stood there is gone.
bool Workbook::setText(int sheet, int row, int column, const QString& text)
{
    if (!validCell(sheet, row, column) || text.size() > kMaxTextLength)
        return false;
    // An empty text is an empty cell: nothing to store, and the .xls reader
    // refuses a string cell without characters.
    if (text.isEmpty()) {
        // Clearing a cell that is not stored still succeeds but does not mark the workbook as
        // changed.
        if (m_sheets[sheet].cells.remove(qMakePair(row, column)) > 0)
            m_bChanged = true;
        return true;
    }
    Cell c;
    c.text = text;
    m_sheets[sheet].cells.insert(qMakePair(row, column), c);
    m_bChanged = true;
    return true;
}

// NaN and the infinities are refused, because numberText has no text for them.
bool Workbook::setNumber(int sheet, int row, int column, double value)
{
    if (!validCell(sheet, row, column) || !std::isfinite(value))
        return false;
    Cell c;
    c.isNumber = true;
    c.number = value;
    m_sheets[sheet].cells.insert(qMakePair(row, column), c);
    m_bChanged = true;
    return true;
}

// Returns how many cells showed something. Cells with an empty text are erased as well without
// being counted, so the changed flag follows the erasing and not the count.
int Workbook::clearRange(int sheet, const Range& block)
{
    if (sheet < 0 || sheet >= m_sheets.size())
        return 0;
    QMap<QPair<int, int>, Cell>& cells = m_sheets[sheet].cells;
    int cleared = 0;
    bool erased = false;
    for (auto it = cells.begin(); it != cells.end();) {
        const int row = it.key().first;
        const int column = it.key().second;
        if (row >= block.row && row < block.row + block.rowCount && column >= block.column
            && column < block.column + block.columnCount) {
            if (it->isNumber || !it->text.isEmpty())
                ++cleared;
            // Erasing ends the iterator's validity, so the walk goes on from the one erase returns
            // and steps by itself only in the other branch.
            it = cells.erase(it);
            erased = true;
        } else {
            ++it;
        }
    }
    if (erased)
        m_bChanged = true;
    return cleared;
}

// Both corners must be valid and in order; a range of a single cell passes. Only the range is
// recorded, and the cells under it keep what they hold.
bool Workbook::mergeRange(const Merge& m, int sheet)
{
    if (!validCell(sheet, m.firstRow, m.firstColumn) || !validCell(sheet, m.lastRow, m.lastColumn)
        || m.lastRow < m.firstRow || m.lastColumn < m.firstColumn)
        return false;
    m_sheets[sheet].merges.append(m);
    m_bChanged = true;
    return true;
}

bool Workbook::setRowHeight(int sheet, int row, double points)
{
    // The range test is written as a negation so that NaN is refused: each comparison with it is
    // false, and asking for "below 0 or above 409" would let it through. Column 0 is passed only
    // to have the sheet and the row checked.
    if (!validCell(sheet, row, 0) || !(points >= 0 && points <= 409))
        return false;
    m_sheets[sheet].rowHeights.insert(row, points);
    m_bChanged = true;
    return true;
}

void Workbook::setTitle(const QString& title)
{
    // Leaving early for the same title also keeps the carried summary stream, which is dropped
    // below only for a real change.
    if (title == m_properties.title)
        return;
    m_properties.title = title;
    // The carried streams would name the old title.
    m_properties.summaryStream.clear();
    m_bChanged = true;
}

// Measures in digit widths. A line of two plain characters above a line of two wide ones gives 2
// and 4, so the result is 4 + 1.5 = 5.5. An empty text needs 0, without margins.
double Workbook::textWidth(const QString& text)
{
    // Each line by itself; wide and full-width East Asian characters take
    // about two digit widths, the rest about one.
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        double width = 0;
        // Surrogate pairs become single code points here, so such a character is counted once and
        // the ranges above 0xFFFF can match.
        const QList<uint> codes = line.toUcs4();
        for (uint c : codes) {
            const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E)
                || (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF)
                || (c >= 0xA000 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF)
                || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6)
                || (c >= 0x20000 && c <= 0x3FFFD);
            width += wide ? 2 : 1;
        }
        widest = std::max(widest, width);
    }
    // The cell's margins.
    return widest > 0 ? widest + 1.5 : 0;
}

void Workbook::fitColumns(int sheet, double maxCharacters)
{
    fitColumns(sheet, Range{ 0, 0, kMaxReadRows, kMaxReadColumns }, maxCharacters);
}

// Only widens columns. It first gathers the width each text needs, capped at maxCharacters, then
// shares out what is missing: a merged text needing 20 over two columns of 8 lacks 4, so each
// column gets 2 more and ends at 10.
void Workbook::fitColumns(int sheet, const Range& block, double maxCharacters)
{
    if (sheet < 0 || sheet >= m_sheets.size())
        return;
    Sheet& s = m_sheets[sheet];
    QMap<int, double> wanted;
    // Looks in the widths planned so far, then in the stored ones, then takes the plain width. It
    // has to see the planned ones as they grow, since each need builds on those handled before it.
    auto widthOf = [&](int column) { return wanted.value(column, s.columnWidths.value(column, kPlainColumnWidth)); };
    // A merged text needs its columns together; those of one column come
    // first, so a wide range only adds what its columns still lack.
    struct Need
    {
        int first;
        int last;
        double width;
    };
    // A merged range's text stands in its first cell.
    QHash<QPair<int, int>, const Merge*> mergeAt;
    // The hash points into the sheet's own list of merged ranges, so that list must not change
    // while the hash is in use.
    for (const Merge& m : s.merges)
        mergeAt.insert(qMakePair(m.firstRow, m.firstColumn), &m);
    QList<Need> needs;
    for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it) {
        if (!it->isNumber && it->text.isEmpty())
            continue;
        if (it.key().first < block.row || it.key().first >= block.row + block.rowCount
            || it.key().second < block.column || it.key().second >= block.column + block.columnCount)
            continue;
        const QString shown = it->isNumber ? WorkbookFormats::numberText(it->number) : it->text;
        Need n{ it.key().second, it.key().second, std::min(textWidth(shown), maxCharacters) };
        if (const Merge* m = mergeAt.value(it.key())) {
            n.first = m->firstColumn;
            n.last = m->lastColumn;
        }
        needs.append(n);
    }
    std::stable_sort(needs.begin(), needs.end(),
                     [](const Need& a, const Need& b) { return a.last - a.first < b.last - b.first; });
    for (const Need& n : needs) {
        double have = 0;
        for (int c = n.first; c <= n.last; ++c)
            have += widthOf(c);
        // A need that is already met plans nothing, so its columns get no stored width on its
        // account.
        if (have >= n.width)
            continue;
        const double more = (n.width - have) / (n.last - n.first + 1);
        for (int c = n.first; c <= n.last; ++c)
            wanted.insert(c, widthOf(c) + more);
    }
    bool changed = false;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        // In the steps a 97-2003 file stores (1/256), so a width reads back
        // as it was written.
        const double width = std::ceil(it.value() * 256) / 256;
        // Rounding goes up so the text still fits: 5.3 becomes 1357/256, about 5.3008. The default
        // of -1 lets a column without a stored width take the new one.
        if (s.columnWidths.value(it.key(), -1) < width) {
            s.columnWidths.insert(it.key(), width);
            changed = true;
        }
    }
    if (changed)
        m_bChanged = true;
}

// Values, merged ranges and sheet names as another reader gives them back.
static bool sameContent(const QList<Workbook::Sheet>& a, const QList<Workbook::Sheet>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const Workbook::Sheet& x = a.at(i);
        const Workbook::Sheet& y = b.at(i);
        if (x.name != y.name || x.merges.size() != y.merges.size())
            return false;
        // Cells are compared by the text they show, and those showing nothing are left out. A
        // reader that drops empty cells therefore still matches, and the number 5 equals the text
        // "5".
        auto shown = [](const Workbook::Cell& c) { return c.isNumber ? WorkbookFormats::numberText(c.number) : c.text; };
        QMap<QPair<int, int>, QString> xs, ys;
        for (auto it = x.cells.cbegin(); it != x.cells.cend(); ++it)
            if (!shown(*it).isEmpty())
                xs.insert(it.key(), shown(*it));
        for (auto it = y.cells.cbegin(); it != y.cells.cend(); ++it)
            if (!shown(*it).isEmpty())
                ys.insert(it.key(), shown(*it));
        if (xs != ys)
            return false;
    }
    return true;
}

// After a saveAs that succeeded, this writes the format given there.
bool Workbook::save(const QString& path, QString* error)
{
    return saveAs(path, m_format, error);
}

// Every failure returns before the members at the end are set, so after one the workbook keeps its
// format and its changed flag.
bool Workbook::saveAs(const QString& path, Format format, QString* error)
{
    const QFileInfo target(path);
    // An existing target must be a regular file that is either empty or has a workbook's
    // signature, so a directory is refused. A file with content that cannot be read is refused as
    // well, because detect gives NotWorkbook for it.
    if (target.exists() && (!target.isFile() || (target.size() > 0 && detect(path) == NotWorkbook))) {
        if (error)
            *error = Workbook::tr("The file exists and is not a workbook; it was left as it is.");
        return false;
    }
    if (format == Xls) {
        // setText and setNumber already keep to these limits, so this is for cells that a reader
        // put in.
        for (const Sheet& s : m_sheets) {
            for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it) {
                if (it.key().first >= kMaxRows || it.key().second >= kMaxColumns) {
                    if (error)
                        *error = Workbook::tr("The sheet is larger than a 97-2003 workbook holds.");
                    return false;
                }
            }
        }
    }
    // The whole file is made in memory and read back before it replaces
    // anything: a file that would not read as this workbook is not written.
    QByteArray bytes;
    QList<Sheet> back;
    QString reason;
    if (format == Xls) {
        bytes = WorkbookFormats::xlsBytes(m_sheets, m_properties, m_globals);
        if (!WorkbookFormats::readXlsBytes(bytes, &back, &reason)) {
            if (error)
                *error = Workbook::tr("The workbook made does not read back: %1").arg(reason);
            return false;
        }
    } else {
        // The writer writes to a file by name: an anonymous file in memory,
        // so nothing is left beside the target however the program ends.
        const int fd = memfd_create("kel-workbook", MFD_CLOEXEC);
        if (fd < 0) {
            if (error)
                *error = Workbook::tr("The workbook cannot be written: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        // The path leads to the memory file only while the descriptor is open, so the descriptor
        // stays open until the writer, the reader and the final copy are done.
        const QString memoryPath = QStringLiteral("/proc/self/fd/%1").arg(fd);
        bool ok = WorkbookFormats::writeXlsx(memoryPath, m_sheets, m_properties, error, m_globals);
        Properties backProperties;
        if (ok && !WorkbookFormats::readXlsx(memoryPath, &back, &backProperties, &reason)) {
            if (error)
                *error = Workbook::tr("The workbook made does not read back: %1").arg(reason);
            ok = false;
        }
        QFile memory;
        // A QFile opened on a descriptor does not close it by default, hence the separate close
        // below. The seek makes the copy start at the first byte wherever the descriptor stands.
        if (ok && memory.open(fd, QIODevice::ReadOnly) && memory.seek(0))
            bytes = memory.readAll();
        memory.close();
        ::close(fd);
        // Checked only after the descriptor is closed, so a failed write does not leave it open.
        if (!ok)
            return false;
    }
    // Reading back without an error is not enough: this stops a file that reads well but holds
    // other sheets, names or cell texts.
    if (!sameContent(back, m_sheets)) {
        if (error)
            *error = Workbook::tr("The workbook made does not read back as it was given; nothing was written.");
        return false;
    }
    // Not QSaveFile: its commit can pass a file cut short on a full disk.
    bool existed = false;
    // The writer also reports whether a file was there before, which decides if the message may
    // say that the old one was kept.
    if (!SafeFileWriter::writeFile(path, bytes, &reason, &existed)) {
        if (error)
            *error = existed
                ? Workbook::tr("The file cannot be written: %1. The file already there was kept as it was.").arg(reason)
                : Workbook::tr("The file cannot be written: %1").arg(reason);
        return false;
    }
    m_format = format;
    m_bChanged = false;
    return true;
}
