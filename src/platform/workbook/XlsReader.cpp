#include "platform/workbook/Workbook.h"

#include <freexl.h>

#include <QCoreApplication>
#include <QFile>

#include <cmath>

// Reads .xls (97-2003) workbooks through FreeXL: every sheet's values.
// FreeXL reads no merged ranges, row heights or title; a workbook read this
// way and written again keeps its sheets and values.

namespace {

constexpr qint64 kMaxFileSize = 256 * 1024 * 1024;


// Closes the handle however the read ends.
struct Handle
{
    const void* h = nullptr;
    ~Handle()
    {
        if (h)
            freexl_close(h);
    }
};

}

bool WorkbookFormats::readXls(const QString& path, QList<Workbook::Sheet>* sheets, QString*, QString* error)
{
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
        if (!checkCompoundFile(f.readAll(), error))
            return false;
    }
    Handle handle;
    const int rc = freexl_open(QFile::encodeName(path).constData(), &handle.h);
    // FreeXL gives up on some files (a text spread over three records or
    // more) with success and no handle.
    if (rc != FREEXL_OK || !handle.h) {
        *error = Workbook::tr("The workbook cannot be opened: it is damaged or not a workbook.");
        return false;
    }
    unsigned int count = 0;
    if (freexl_get_info(handle.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        *error = Workbook::tr("The workbook cannot be opened: it is damaged or not a workbook.");
        return false;
    }
    for (unsigned int index = 0; index < count; ++index) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle.h, static_cast<unsigned short>(index), &name) != FREEXL_OK
            || freexl_select_active_worksheet(handle.h, static_cast<unsigned short>(index)) != FREEXL_OK) {
            *error = Workbook::tr("A sheet of the workbook cannot be read.");
            return false;
        }
        Workbook::Sheet sheet;
        sheet.name = QString::fromUtf8(name ? name : "");
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(handle.h, &rows, &columns) != FREEXL_OK) {
            *error = Workbook::tr("A sheet of the workbook cannot be read.");
            return false;
        }
        // The sheet's own dimensions only bound the walk; the cells found
        // make the used range.
        rows = qMin<unsigned int>(rows, Workbook::kMaxRows);
        columns = qMin<unsigned short>(columns, Workbook::kMaxColumns);
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(handle.h, r, c, &v) != FREEXL_OK)
                    continue;
                Workbook::Cell cell;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    cell.isNumber = true;
                    cell.number = v.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    if (!std::isfinite(v.value.double_value))
                        continue;
                    cell.isNumber = true;
                    cell.number = v.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    cell.text = QString::fromUtf8(v.value.text_value ? v.value.text_value : "");
                    if (cell.text.isEmpty())
                        continue;
                    break;
                default:
                    continue;
                }
                sheet.cells.insert(qMakePair(int(r), int(c)), cell);
            }
        }
        sheets->append(sheet);
    }
    return true;
}
