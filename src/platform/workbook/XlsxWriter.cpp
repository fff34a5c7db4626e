#include "platform/workbook/Workbook.h"

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>

// Writes .xlsx files through libxlsxwriter. Texts always go in as strings
// (never as formulas, whatever they begin with), numbers as numbers.

namespace {

struct FormatKey
{
    Workbook::HAlign align;
    bool verticalCenter;
    bool operator==(const FormatKey& o) const { return align == o.align && verticalCenter == o.verticalCenter; }
};

size_t qHash(const FormatKey& k, size_t seed = 0)
{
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
        if (m.verticalCenter)
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        m_formats.insert(key, f);
        return f;
    }

    lxw_error close()
    {
        lxw_workbook* b = m_book;
        m_book = nullptr;
        return workbook_close(b);
    }

private:
    lxw_workbook* m_book = nullptr;
    QHash<FormatKey, lxw_format*> m_formats;
};

bool failed(lxw_error e, QString* error)
{
    if (e == LXW_NO_ERROR)
        return false;
    if (error)
        *error = Workbook::tr("The workbook cannot be written: %1").arg(QString::fromUtf8(lxw_strerror(e)));
    return true;
}

}

bool WorkbookFormats::writeXlsx(const QString& path, const QList<Workbook::Sheet>& sheets, const QString& title,
                                QString* error)
{
    Writer w(path);
    if (!w.book()) {
        if (error)
            *error = Workbook::tr("The workbook cannot be written.");
        return false;
    }
    const QByteArray titleUtf8 = title.toUtf8();
    if (!title.isEmpty()) {
        lxw_doc_properties props = {};
        props.title = const_cast<char*>(titleUtf8.constData());
        if (failed(workbook_set_properties(w.book(), &props), error))
            return false;
    }
    for (const Workbook::Sheet& s : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(w.book(), s.name.isEmpty() ? nullptr : s.name.toUtf8().constData());
        if (!ws) {
            if (error)
                *error = Workbook::tr("The sheet name \"%1\" cannot be used in a workbook.").arg(s.name);
            return false;
        }
        // Cells inside a merged range take the range's alignment.
        QHash<QPair<int, int>, lxw_format*> cellFormats;
        for (const Workbook::Merge& m : s.merges) {
            lxw_format* f = w.format(m);
            if (failed(worksheet_merge_range(ws, lxw_row_t(m.firstRow), lxw_col_t(m.firstColumn),
                                             lxw_row_t(m.lastRow), lxw_col_t(m.lastColumn), "", f),
                       error))
                return false;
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
    return !failed(w.close(), error);
}
