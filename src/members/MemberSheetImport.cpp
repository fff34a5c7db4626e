#include "members/MemberSheetImport.h"

#include "platform/workbook/Workbook.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace MemberSheetImport {

int seatId(const QString& text)
{
    bool ok = false;
    const QString t = text.trimmed();
    const int whole = t.toInt(&ok);
    if (ok)
        return whole;
    const double number = t.toDouble(&ok);
    if (!ok || !std::isfinite(number) || std::fabs(number) > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

bool read(const Workbook& book, const QString& sheetName, const Headers& headers, const QString& folder,
          const QString& defaultPicture, QList<Row>* rows, QString* error)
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
    QList<Row> result;
    for (int r = 1; name.row + r < Workbook::kMaxRows; ++r) {
        Row row;
        row.name = book.cellText(sheet, name.row + r, name.column);
        if (row.name.isEmpty())
            break;
        if (position.ok)
            row.career = book.cellText(sheet, position.row + r, position.column);
        if (seat.ok)
            row.seatId = seatId(book.cellText(sheet, seat.row + r, seat.column));
        row.photo = defaultPicture;
        if (picture.ok) {
            QString cell = book.cellText(sheet, picture.row + r, picture.column);
            cell.replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (!cell.isEmpty()) {
                const QString path = base + QLatin1Char('/') + cell;
                if (QFileInfo(path).isFile())
                    row.photo = path;
            }
        }
        result.append(row);
    }
    *rows = result;
    return true;
}

}
