/*
 * Turns a list of sheets into an .xlsx file, built up in memory by the library and written to disk
 * when the book is closed. Writer owns the book and hands out shared cell formats, while failed()
 * turns library error codes into a message for the caller. For each sheet the work runs from
 * visibility and default sizes through column widths and merged ranges to row heights and cells.
 * Merges have to come before cells, because a merge puts a placeholder into its top-left cell that
 * the real content then replaces. The first library error ends the run with false.
 */
#include "platform/workbook/Workbook.h"

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>

// Writes .xlsx files through libxlsxwriter. Texts always go in as strings
// (never as formulas, whatever they begin with), numbers as numbers.

namespace {

// Identifies a format by the two settings a merge can ask for, so merges that look alike share one
// format in the book.
struct FormatKey
{
    Workbook::HAlign align;
    bool verticalCenter;
    bool operator==(const FormatKey& o) const { return align == o.align && verticalCenter == o.verticalCenter; }
};

size_t qHash(const FormatKey& k, size_t seed = 0)
{
    // Equal keys must give equal hashes, so both compared fields go in. Doubling leaves the low
    // bit free for the vertical flag: an align value of 2 gives 4 without vertical centring and 5
    // with it.
    return ::qHash(int(k.align) * 2 + (k.verticalCenter ? 1 : 0), seed);
}

class Writer
{
public:
    explicit Writer(const QString& path)
    {
        m_book = workbook_new(QFile::encodeName(path).constData());
    }
    ~Writer()
    {
        // A book that was never closed is freed unwritten.
        if (m_book)
            workbook_close(m_book);
    }

    lxw_workbook* book() const { return m_book; }

    // Returns null for a merge with default alignment, which the library takes as no format.
    // Otherwise the format is created on first request and reused afterwards. The book owns the
    // formats, so the pointers must not be used after close().
    lxw_format* format(const Workbook::Merge& m)
    {
        if (m.align == Workbook::AlignGeneral && !m.verticalCenter)
            return nullptr;
        const FormatKey key{ m.align, m.verticalCenter };
        auto it = m_formats.find(key);
        if (it != m_formats.end())
            return *it;
        lxw_format* f = workbook_add_format(m_book);
        if (m.align == Workbook::AlignLeft)
            format_set_align(f, LXW_ALIGN_LEFT);
        else if (m.align == Workbook::AlignCenter)
            format_set_align(f, LXW_ALIGN_CENTER);
        // Horizontal and vertical alignment are separate settings in the library, so this second
        // call adds to the first instead of replacing it.
        if (m.verticalCenter)
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        m_formats.insert(key, f);
        return f;
    }

    lxw_error close()
    {
        // workbook_close frees the book even when it reports an error, so the member is cleared
        // first to keep the destructor from closing it a second time.
        lxw_workbook* b = m_book;
        m_book = nullptr;
        return workbook_close(b);
    }

private:
    lxw_workbook* m_book = nullptr;
    QHash<FormatKey, lxw_format*> m_formats;
};

// Returns true for any library error and stores the translated message if the caller passed a
// place for it; a null error pointer is allowed.
bool failed(lxw_error e, QString* error)
{
    if (e == LXW_NO_ERROR)
        return false;
    if (error)
        *error = Workbook::tr("The workbook cannot be written: %1").arg(QString::fromUtf8(lxw_strerror(e)));
    return true;
}

}

bool WorkbookFormats::writeXlsx(const QString& path, const QList<Workbook::Sheet>& sheets,
                                const Workbook::Properties& properties, QString* error,
                                const Workbook::Globals& globals)
{
    Writer w(path);
    if (!w.book()) {
        if (error)
            *error = Workbook::tr("The workbook cannot be written.");
        return false;
    }
    // Pairs each text with the library field it belongs to, so one loop can fill them all. A new
    // property only needs another pair here.
    const QList<QPair<QString, char* lxw_doc_properties::*>> fields{
        { properties.title, &lxw_doc_properties::title },       { properties.subject, &lxw_doc_properties::subject },
        { properties.author, &lxw_doc_properties::author },     { properties.keywords, &lxw_doc_properties::keywords },
        { properties.comments, &lxw_doc_properties::comments }, { properties.category, &lxw_doc_properties::category },
        { properties.manager, &lxw_doc_properties::manager },   { properties.company, &lxw_doc_properties::company },
    };
    // Holds the UTF-8 bytes that props points into, so it must live until workbook_set_properties
    // has copied them. Growth of the list moves the QByteArray objects but not their character
    // data, which keeps earlier pointers valid.
    QList<QByteArray> texts;
    lxw_doc_properties props = {};
    bool anyProperty = false;
    for (const auto& [text, field] : fields) {
        if (text.isEmpty())
            continue;
        texts.append(text.toUtf8());
        props.*field = const_cast<char*>(texts.last().constData());
        anyProperty = true;
    }
    if (anyProperty && failed(workbook_set_properties(w.book(), &props), error))
        return false;
    // A hidden sheet cannot be the one shown: the first visible one is.
    const int shown = WorkbookFormats::shownSheet(sheets, globals.activeSheet);
    for (int index = 0; index < sheets.size(); ++index) {
        const Workbook::Sheet& s = sheets.at(index);
        // An empty name is passed as null, which makes the library choose a default such as
        // Sheet1. The temporary UTF-8 bytes last until the call returns.
        lxw_worksheet* ws = workbook_add_worksheet(w.book(), s.name.isEmpty() ? nullptr : s.name.toUtf8().constData());
        // The library returns null for a name it refuses, for instance one that is too long, has
        // forbidden characters or is already taken in this book.
        if (!ws) {
            if (error)
                *error = Workbook::tr("The sheet name \"%1\" cannot be used in a workbook.").arg(s.name);
            return false;
        }
        // Any state other than Visible is written as plain hidden.
        if (s.visibility != Workbook::Visible) {
            worksheet_hide(ws);
        } else if (index == shown) {
            worksheet_activate(ws);
            // The tabs begin at the first sheet not hidden.
            for (int first = 0; first < sheets.size(); ++first) {
                if (sheets.at(first).visibility == Workbook::Visible) {
                    if (first == index)
                        worksheet_set_first_sheet(ws);
                    break;
                }
            }
        }
        // A negative height means the sheet sets none. LXW_FALSE keeps rows without content
        // visible.
        if (s.defaultRowHeight >= 0)
            worksheet_set_default_row(ws, s.defaultRowHeight, LXW_FALSE);
        if (s.tabColor >= 0)
            worksheet_set_tab_color(ws, lxw_color_t(s.tabColor & 0xFFFFFF));
        // The library rounds the width it is given to whole pixels of a
        // 7-pixel digit and adds 5 pixels of padding; taking the padding
        // off again gives a width read from a file back unchanged.
        for (auto it = s.columnWidths.cbegin(); it != s.columnWidths.cend();) {
            // Neighbouring columns of equal width go into one call, which relies on the map
            // running in ascending column order. Widths {2: 10, 3: 10, 5: 10} give the ranges 2-3
            // and 5-5.
            const int first = it.key();
            const double width = it.value();
            int last = first;
            ++it;
            while (it != s.columnWidths.cend() && it.key() == last + 1 && it.value() == width) {
                last = it.key();
                ++it;
            }
            // A width of 10 is passed as about 9.286, which is 65 pixels; with 5 pixels of padding
            // that makes 70, or 10 digits again. Widths below 1 go in unchanged, as 0.5 would
            // otherwise turn negative.
            const double given = width >= 1 ? width - 5.0 / 7 : width;
            if (failed(worksheet_set_column(ws, lxw_col_t(first), lxw_col_t(last), given, nullptr), error))
                return false;
        }
        // The library writes no default width of its own choosing: the
        // columns without a width of their own take the sheet's.
        if (s.defaultColumnWidth >= 0) {
            const double given = s.defaultColumnWidth >= 1 ? s.defaultColumnWidth - 5.0 / 7 : s.defaultColumnWidth;
            // First column not yet covered. With own widths on columns 2 and 5, the default goes
            // to 0-1, 3-4 and 6 up to the last column. An empty gap, where from is past to, counts
            // as success.
            int from = 0;
            auto fill = [&](int to) {
                return from > to || !failed(worksheet_set_column(ws, lxw_col_t(from), lxw_col_t(to), given, nullptr), error);
            };
            for (auto it = s.columnWidths.cbegin(); it != s.columnWidths.cend(); ++it) {
                if (!fill(it.key() - 1))
                    return false;
                from = it.key() + 1;
            }
            if (!fill(LXW_COL_MAX - 1))
                return false;
        }
        // Cells inside a merged range take the range's alignment.
        QHash<QPair<int, int>, lxw_format*> cellFormats;
        // The library refuses a range of a single cell, and that fails the whole write.
        for (const Workbook::Merge& m : s.merges) {
            lxw_format* f = w.format(m);
            if (failed(worksheet_merge_range(ws, lxw_row_t(m.firstRow), lxw_col_t(m.firstColumn),
                                             lxw_row_t(m.lastRow), lxw_col_t(m.lastColumn), "", f),
                       error))
                return false;
            // Only the top-left cell is remembered, since that is where a merged range shows its
            // content. The cell loop must pass this format again, or its write would drop the
            // alignment.
            if (f)
                cellFormats.insert(qMakePair(m.firstRow, m.firstColumn), f);
        }
        for (auto it = s.rowHeights.cbegin(); it != s.rowHeights.cend(); ++it) {
            if (failed(worksheet_set_row(ws, lxw_row_t(it.key()), it.value(), nullptr), error))
                return false;
        }
        for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it) {
            const lxw_row_t row = lxw_row_t(it.key().first);
            const lxw_col_t col = lxw_col_t(it.key().second);
            lxw_format* f = cellFormats.value(it.key(), nullptr);
            lxw_error e;
            // An empty text is written only where a merge format has to be kept, as a blank cell;
            // elsewhere it leaves no cell at all.
            if (it->isNumber)
                e = worksheet_write_number(ws, row, col, it->number, f);
            else if (it->text.isEmpty())
                e = f ? worksheet_write_blank(ws, row, col, f) : LXW_NO_ERROR;
            else
                e = worksheet_write_string(ws, row, col, it->text.toUtf8().constData(), f);
            if (failed(e, error))
                return false;
        }
    }
    // The file is created here, so a path that cannot be written shows up as an error only at this
    // point.
    return !failed(w.close(), error);
}
