/*
 * Finds the headers in a sheet and reads the cells under them into rows in memory. The name column
 * decides how far the read goes and which rows are skipped; the other fields follow along at the
 * same distance from their own headers. Rows and report are gathered locally and handed out only
 * at the end, so a failed read leaves the caller's rows and report as they were.
 */
#include "members/MemberSheetImport.h"

#include "platform/workbook/Workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <cmath>
#include <limits>

namespace MemberSheetImport {

int seatId(const QString& text)
{
    bool ok = false;
    const QString t = text.trimmed();
    // Whole numbers are tried first; the second attempt takes "12.0" as 12, "1e2" as 100 and
    // "12.7" as 12, cut towards zero.
    const int whole = t.toInt(&ok);
    if (ok)
        return whole;
    const double number = t.toDouble(&ok);
    // Must come before the cast, because converting a double outside int's range is undefined.
    // "3e9" and "inf" therefore give 0.
    if (!ok || !std::isfinite(number) || std::fabs(number) > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

// rows and error are written without a test, so both must be given; only report may be null.
bool read(const Workbook& book, const QString& sheetName, const Headers& headers, const QString& folder,
          const QString& defaultPicture, QList<Row>* rows, QString* error, Report* report)
{
    const int sheet = book.sheetNames().indexOf(sheetName);
    if (sheet < 0) {
        *error = QCoreApplication::translate("CDlgExcelIn", "The workbook has no sheet \"%1\".").arg(sheetName);
        return false;
    }
    struct Found
    {
        bool ok = false;
        int row = 0;
        int column = 0;
    };
    auto locate = [&](const QString& header) {
        // An empty header leaves ok false without searching, so that field counts as absent.
        Found f;
        if (!header.trimmed().isEmpty())
            f.ok = book.find(sheet, header.trimmed(), Qt::CaseInsensitive, &f.row, &f.column);
        return f;
    };
    const Found name = locate(headers.name);
    if (!name.ok) {
        *error = QCoreApplication::translate("CDlgExcelIn", "The sheet \"%1\" has no cell \"%2\".")
                     .arg(sheetName, headers.name);
        return false;
    }
    const Found position = locate(headers.position);
    const Found seat = locate(headers.seat);
    const Found picture = locate(headers.picture);
    QString base = folder;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString cleanBase = QDir::cleanPath(base);
    const Workbook::Sheet& cells = book.sheet(sheet);
    const QSet<QPair<int, int>> unvalued(cells.formulasWithoutValue.cbegin(), cells.formulasWithoutValue.cend());
    auto insideMerge = [&cells](int row, int column) {
        // The merge's first row is left out because its text is there: for rows 4 to 6 this holds
        // for 5 and 6 only.
        return std::any_of(cells.merges.cbegin(), cells.merges.cend(), [=](const Workbook::Merge& m) {
            return row > m.firstRow && row <= m.lastRow && column >= m.firstColumn && column <= m.lastColumn;
        });
    };
    const Workbook::Range used = book.usedRange(sheet);
    Report done;
    // name.row counts from 0 and the report from 1, so a header in row 0 makes 2 the first row.
    done.firstRow = name.row + 2;
    // This number from 1 is also the index from 0 of the first row past the used ones, which the
    // test at an empty name relies on.
    done.lastUsedRow = used.row + used.rowCount;
    QList<Row> result;
    for (int r = 1; name.row + r < Workbook::kMaxRows; ++r) {
        const int at = name.row + r;
        done.lastRow = at + 1;
        Row row;
        row.name = book.cellText(sheet, at, name.column);
        if (row.name.isEmpty()) {
            if (unvalued.contains(qMakePair(at, name.column))) {
                // The whole row is skipped, its seat and picture too, but r still moves on, so the
                // rows below stay aligned.
                ++done.formulasWithoutValue;
                continue;
            }
            if (insideMerge(at, name.column)) {
                ++done.mergedCells;
                continue;
            }
            // With 10 as the last used row, an empty name at index 6 reports a stop at row 7; one
            // at index 10 is the plain end, and 10 stays the last row.
            if (at < done.lastUsedRow)
                done.stoppedAtRow = at + 1;
            else
                done.lastRow = at;
            break;
        }
        if (position.ok)
            row.career = book.cellText(sheet, position.row + r, position.column);
        // Each field is r rows under its own header: with the name header in sheet row 1 and the
        // seat header in row 3, the name in row 2 goes with the seat in row 4.
        if (seat.ok)
            row.seatId = seatId(book.cellText(sheet, seat.row + r, seat.column));
        row.photo = defaultPicture;
        if (picture.ok) {
            QString cell = book.cellText(sheet, picture.row + r, picture.column);
            cell.replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (!cell.isEmpty()) {
                const QString path = base + QLatin1Char('/') + cell;
                // The added "/" keeps out a sibling folder: under "/data/pics", "../pics2/a.jpg"
                // becomes "/data/pics2/a.jpg", which begins with the folder's name but not with
                // "/data/pics/".
                if (!base.isEmpty() && QDir::cleanPath(path).startsWith(cleanBase + QLatin1Char('/'))
                    && QFileInfo(path).isFile())
                    row.photo = path;
                else
                    ++done.missingPictures;
            }
        }
        result.append(row);
    }
    *rows = result;
    if (report)
        *report = done;
    return true;
}

}
