#include "platform/workbook/Workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

QString WorkbookFormats::numberText(double value)
{
    if (!std::isfinite(value))
        return QString();
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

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

std::unique_ptr<Workbook> Workbook::open(const QString& path, QString* error)
{
    const Kind kind = detect(path);
    if (kind == NotWorkbook) {
        if (error) {
            *error = QFileInfo(path).isFile() && QFile(path).open(QIODevice::ReadOnly)
                ? Workbook::tr("The file is not a workbook.")
                : Workbook::tr("The file cannot be read.");
        }
        return nullptr;
    }
    std::unique_ptr<Workbook> book(new Workbook(kind == XlsxFile ? Xlsx : Xls));
    QString reason;
    const bool ok = kind == XlsxFile ? WorkbookFormats::readXlsx(path, &book->m_sheets, &book->m_title, &reason)
                                     : WorkbookFormats::readXls(path, &book->m_sheets, &book->m_title, &reason);
    if (!ok || book->m_sheets.isEmpty()) {
        if (error)
            *error = reason.isEmpty() ? Workbook::tr("The workbook holds no sheet.") : reason;
        return nullptr;
    }
    return book;
}

std::unique_ptr<Workbook> Workbook::create(Format format)
{
    std::unique_ptr<Workbook> book(new Workbook(format));
    Sheet s;
    s.name = QStringLiteral("Sheet1");
    book->m_sheets.append(s);
    book->m_bChanged = true;
    return book;
}

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const Sheet& s : m_sheets)
        names.append(s.name);
    return names;
}

Workbook::Range Workbook::usedRange(int sheet) const
{
    Range r;
    if (sheet < 0 || sheet >= m_sheets.size())
        return r;
    int minRow = -1, maxRow = -1, minCol = -1, maxCol = -1;
    const Sheet& s = m_sheets.at(sheet);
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

bool Workbook::validCell(int sheet, int row, int column) const
{
    return sheet >= 0 && sheet < m_sheets.size() && row >= 0 && row < kMaxRows && column >= 0
        && column < kMaxColumns;
}

bool Workbook::setText(int sheet, int row, int column, const QString& text)
{
    if (!validCell(sheet, row, column) || text.size() > kMaxTextLength)
        return false;
    // An empty text is an empty cell: nothing to store, and the .xls reader
    // refuses a string cell without characters.
    if (text.isEmpty()) {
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
    if (!validCell(sheet, row, 0) || !(points >= 0 && points <= 409))
        return false;
    m_sheets[sheet].rowHeights.insert(row, points);
    m_bChanged = true;
    return true;
}

void Workbook::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    m_bChanged = true;
}

bool Workbook::save(const QString& path, QString* error)
{
    return saveAs(path, m_format, error);
}

bool Workbook::saveAs(const QString& path, Format format, QString* error)
{
    const QFileInfo target(path);
    if (target.exists() && (!target.isFile() || (target.size() > 0 && detect(path) == NotWorkbook))) {
        if (error)
            *error = Workbook::tr("The file exists and is not a workbook; it was left as it is.");
        return false;
    }
    if (format == Xls) {
        for (const Sheet& s : m_sheets) {
            for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it) {
                if (it.key().first >= kMaxRows || it.key().second >= kMaxColumns) {
                    if (error)
                        *error = Workbook::tr("The sheet is larger than a 97-2003 workbook holds.");
                    return false;
                }
            }
        }
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly)) {
            if (error)
                *error = Workbook::tr("The file cannot be written: %1").arg(out.errorString());
            return false;
        }
        out.write(WorkbookFormats::xlsBytes(m_sheets, m_title));
        if (!out.commit()) {
            if (error)
                *error = Workbook::tr("The file cannot be written: %1").arg(out.errorString());
            return false;
        }
    } else {
        // The writer opens the file by name: it writes a temporary file
        // beside the target, which replaces the target only when complete.
        QTemporaryFile temp(target.absoluteDir().filePath(QStringLiteral(".kel-XXXXXX.xlsx")));
        if (!temp.open()) {
            if (error)
                *error = Workbook::tr("The file cannot be written: %1").arg(temp.errorString());
            return false;
        }
        temp.close();
        if (!WorkbookFormats::writeXlsx(temp.fileName(), m_sheets, m_title, error))
            return false;
        temp.setPermissions(QFile::exists(path)
                                ? QFile::permissions(path)
                                : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        // rename(2) replaces the target in one step.
        if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
            if (error)
                *error = Workbook::tr("The file cannot be replaced.");
            return false;
        }
        temp.setAutoRemove(false);
    }
    m_format = format;
    m_bChanged = false;
    return true;
}
