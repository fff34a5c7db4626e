#include "platform/workbook/Workbook.h"

#include <unzip.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>

// Reads .xlsx packages. Everything in them is treated as hostile: part sizes
// are counted while inflating (the zip directory's sizes are not trusted),
// documents with a DTD are refused (no entity expansion), declared sheet
// dimensions are ignored, and every shared-string index and cell reference is
// checked before it is used.

namespace {

// No part of a workbook the program writes comes near this; a part that
// inflates beyond it is refused before it fills the memory.
constexpr qint64 kMaxPartSize = 64 * 1024 * 1024;
constexpr qint64 kMaxTotalSize = 256 * 1024 * 1024;
constexpr int kMaxSharedStrings = 4 * 1024 * 1024;
constexpr int kMaxXlsxRows = 1048576;
constexpr int kMaxXlsxColumns = 16384;


// The zip container through minizip's own reader: the same zip code that the
// .xlsx writer uses, so the two never meet different copies of it.
class Package
{
public:
    explicit Package(const QString& path) : m_path(QFile::encodeName(path)) {}
    ~Package()
    {
        if (m_zip)
            unzClose(m_zip);
    }

    bool open()
    {
        m_zip = unzOpen64(m_path.constData());
        return m_zip != nullptr;
    }

    bool has(const QString& name) { return unzLocateFile(m_zip, name.toUtf8().constData(), 1) == UNZ_OK; }

    // The inflated bytes of a part; false with a reason when it is missing,
    // broken or too large.
    bool read(const QString& name, QByteArray* out, QString* error)
    {
        if (!has(name)) {
            *error = Workbook::tr("The workbook lacks its part %1.").arg(name);
            return false;
        }
        if (unzOpenCurrentFile(m_zip) != UNZ_OK) {
            *error = Workbook::tr("The workbook's part %1 cannot be read.").arg(name);
            return false;
        }
        out->clear();
        char buffer[65536];
        for (;;) {
            const int n = unzReadCurrentFile(m_zip, buffer, sizeof buffer);
            if (n < 0) {
                unzCloseCurrentFile(m_zip);
                *error = Workbook::tr("The workbook's part %1 is damaged.").arg(name);
                return false;
            }
            if (n == 0)
                break;
            m_total += n;
            if (out->size() + n > kMaxPartSize || m_total > kMaxTotalSize) {
                unzCloseCurrentFile(m_zip);
                *error = Workbook::tr("The workbook's part %1 is too large.").arg(name);
                return false;
            }
            out->append(buffer, n);
        }
        // The check sum is tested when the part is closed.
        if (unzCloseCurrentFile(m_zip) != UNZ_OK) {
            *error = Workbook::tr("The workbook's part %1 is damaged.").arg(name);
            return false;
        }
        return true;
    }

private:
    QByteArray m_path;
    unzFile m_zip = nullptr;
    qint64 m_total = 0;
};

// A reader over one part that refuses DTDs, so no entity is ever declared.
class PartReader : public QXmlStreamReader
{
public:
    explicit PartReader(const QByteArray& data) : QXmlStreamReader(data) {}

    bool nextElement()
    {
        while (!atEnd()) {
            const TokenType t = readNext();
            if (t == DTD) {
                raiseError(QStringLiteral("DTD"));
                return false;
            }
            if (t == StartElement)
                return true;
        }
        return false;
    }

    // The text of the current element and its children (rich runs too);
    // phonetic runs are left out.
    QString collectText()
    {
        QString out;
        int depth = 1;
        int textDepth = 0;  // depth of the <t> being read, 0 outside one
        int skipDepth = 0;  // depth of a phonetic run being skipped
        while (depth > 0 && !atEnd()) {
            const TokenType t = readNext();
            if (t == DTD) {
                raiseError(QStringLiteral("DTD"));
                return out;
            }
            if (t == StartElement) {
                ++depth;
                if (!skipDepth && name() == QLatin1String("rPh"))
                    skipDepth = depth;
                else if (!skipDepth && !textDepth && name() == QLatin1String("t"))
                    textDepth = depth;
            } else if (t == EndElement) {
                if (depth == skipDepth)
                    skipDepth = 0;
                if (depth == textDepth)
                    textDepth = 0;
                --depth;
            } else if (t == Characters && textDepth) {
                out += text();
            }
        }
        return out;
    }
};

QString xmlFailure(const QString& part)
{
    return Workbook::tr("The workbook's part %1 is not well-formed.").arg(part);
}

// "AB12" -> row 11, column 27; false for anything outside the sheet.
bool parseCellRef(QStringView ref, int* row, int* column)
{
    int i = 0;
    int col = 0;
    while (i < ref.size() && ref.at(i).isUpper()) {
        col = col * 26 + (ref.at(i).unicode() - 'A' + 1);
        if (++i > 3)
            return false;
    }
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || r < 1 || r > kMaxXlsxRows || col > kMaxXlsxColumns || ref.at(i) == QLatin1Char('+'))
        return false;
    *row = r - 1;
    *column = col - 1;
    return true;
}

bool parseRangeRef(QStringView ref, Workbook::Merge* m)
{
    const int colon = ref.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return parseCellRef(ref, &m->firstRow, &m->firstColumn) && parseCellRef(ref, &m->lastRow, &m->lastColumn);
    return parseCellRef(ref.left(colon), &m->firstRow, &m->firstColumn)
        && parseCellRef(ref.mid(colon + 1), &m->lastRow, &m->lastColumn) && m->lastRow >= m->firstRow
        && m->lastColumn >= m->firstColumn;
}

QString partPath(const QString& base, QString target)
{
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QStringList parts = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& p : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".."))
            parts.removeLast();
        else if (p != QLatin1String("."))
            parts.append(p);
        if (parts.isEmpty() && p == QLatin1String(".."))
            return QString();
    }
    return parts.join(QLatin1Char('/'));
}

bool readSharedStrings(Package& pkg, const QString& part, QStringList* strings, QString* error)
{
    QByteArray data;
    if (!pkg.read(part, &data, error))
        return false;
    PartReader xml(data);
    while (xml.nextElement()) {
        if (xml.name() == QLatin1String("si")) {
            if (strings->size() >= kMaxSharedStrings) {
                *error = Workbook::tr("The workbook holds too many texts.");
                return false;
            }
            strings->append(xml.collectText());
        }
    }
    if (xml.hasError()) {
        *error = xmlFailure(part);
        return false;
    }
    return true;
}

bool readSheet(Package& pkg, const QString& part, const QStringList& shared, Workbook::Sheet* sheet,
               QString* error)
{
    QByteArray data;
    if (!pkg.read(part, &data, error))
        return false;
    PartReader xml(data);
    int row = -1;
    int column = -1;
    while (xml.nextElement()) {
        const auto n = xml.name();
        if (n == QLatin1String("row")) {
            const QStringView r = xml.attributes().value(QLatin1String("r"));
            if (r.isEmpty()) {
                ++row;
            } else {
                bool ok = false;
                const int v = r.toInt(&ok);
                if (!ok || v < 1 || v > kMaxXlsxRows) {
                    *error = Workbook::tr("The sheet %1 names a row outside the sheet.").arg(sheet->name);
                    return false;
                }
                row = v - 1;
            }
            column = -1;
            const QXmlStreamAttributes a = xml.attributes();
            if (a.value(QLatin1String("customHeight")) == QLatin1String("1")
                || a.value(QLatin1String("customHeight")) == QLatin1String("true")) {
                bool ok = false;
                const double ht = a.value(QLatin1String("ht")).toDouble(&ok);
                if (ok && ht >= 0 && ht <= 409)
                    sheet->rowHeights.insert(row, ht);
            }
        } else if (n == QLatin1String("c")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QStringView ref = a.value(QLatin1String("r"));
            if (ref.isEmpty()) {
                if (row < 0)
                    row = 0;
                if (++column >= kMaxXlsxColumns) {
                    *error = Workbook::tr("The sheet %1 names a cell outside the sheet.").arg(sheet->name);
                    return false;
                }
            } else {
                int r = 0;
                if (!parseCellRef(ref, &r, &column)) {
                    *error = Workbook::tr("The sheet %1 names a cell outside the sheet.").arg(sheet->name);
                    return false;
                }
                row = r;
            }
            const QString type = a.value(QLatin1String("t")).toString();
            QString value;
            bool haveValue = false;
            QString inlineText;
            bool haveInline = false;
            // Children: <v>, <f>, <is>.
            int depth = 1;
            while (depth > 0 && !xml.atEnd()) {
                const auto t = xml.readNext();
                if (t == QXmlStreamReader::DTD) {
                    *error = xmlFailure(part);
                    return false;
                }
                if (t == QXmlStreamReader::StartElement) {
                    if (xml.name() == QLatin1String("v")) {
                        value = xml.readElementText(QXmlStreamReader::SkipChildElements);
                        haveValue = true;
                    } else if (xml.name() == QLatin1String("is")) {
                        inlineText = xml.collectText();
                        haveInline = true;
                    } else {
                        xml.skipCurrentElement();
                    }
                } else if (t == QXmlStreamReader::EndElement) {
                    --depth;
                }
            }
            Workbook::Cell cell;
            if (type == QLatin1String("s")) {
                if (!haveValue)
                    continue;
                bool ok = false;
                const int index = value.trimmed().toInt(&ok);
                if (!ok || index < 0 || index >= shared.size()) {
                    *error = Workbook::tr("The sheet %1 names a text the workbook does not hold.").arg(sheet->name);
                    return false;
                }
                cell.text = shared.at(index);
            } else if (type == QLatin1String("inlineStr")) {
                cell.text = inlineText;
            } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                cell.text = value;
            } else if (type == QLatin1String("b")) {
                if (!haveValue)
                    continue;
                cell.text = value.trimmed() == QLatin1String("1") ? QStringLiteral("true") : QStringLiteral("false");
            } else {
                if (!haveValue && !haveInline)
                    continue;
                bool ok = false;
                const double d = value.trimmed().toDouble(&ok);
                if (ok && std::isfinite(d)) {
                    cell.isNumber = true;
                    cell.number = d;
                } else {
                    cell.text = haveInline ? inlineText : value;
                }
            }
            if (!cell.isNumber && cell.text.isEmpty())
                continue;
            sheet->cells.insert(qMakePair(row, column), cell);
        } else if (n == QLatin1String("mergeCell")) {
            Workbook::Merge m;
            if (parseRangeRef(xml.attributes().value(QLatin1String("ref")), &m))
                sheet->merges.append(m);
        }
    }
    if (xml.hasError()) {
        *error = xmlFailure(part);
        return false;
    }
    return true;
}

}

bool WorkbookFormats::readXlsx(const QString& path, QList<Workbook::Sheet>* sheets, QString* title, QString* error)
{
    Package pkg(path);
    if (!pkg.open()) {
        *error = Workbook::tr("The workbook cannot be opened: it is damaged or not a workbook.");
        return false;
    }
    QByteArray workbookXml;
    if (!pkg.read(QStringLiteral("xl/workbook.xml"), &workbookXml, error))
        return false;

    QHash<QString, QString> targets;
    QString sharedPart;
    QByteArray rels;
    if (pkg.has(QStringLiteral("xl/_rels/workbook.xml.rels"))) {
        if (!pkg.read(QStringLiteral("xl/_rels/workbook.xml.rels"), &rels, error))
            return false;
        PartReader xml(rels);
        while (xml.nextElement()) {
            if (xml.name() != QLatin1String("Relationship"))
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            const QString target = partPath(QStringLiteral("xl"), a.value(QLatin1String("Target")).toString());
            targets.insert(a.value(QLatin1String("Id")).toString(), target);
            if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/sharedStrings")))
                sharedPart = target;
        }
        if (xml.hasError()) {
            *error = xmlFailure(QStringLiteral("xl/_rels/workbook.xml.rels"));
            return false;
        }
    }
    if (sharedPart.isEmpty() && pkg.has(QStringLiteral("xl/sharedStrings.xml")))
        sharedPart = QStringLiteral("xl/sharedStrings.xml");

    QStringList shared;
    if (!sharedPart.isEmpty() && !readSharedStrings(pkg, sharedPart, &shared, error))
        return false;

    struct SheetRef
    {
        QString name;
        QString part;
    };
    QList<SheetRef> order;
    {
        PartReader xml(workbookXml);
        int index = 0;
        while (xml.nextElement()) {
            if (xml.name() != QLatin1String("sheet"))
                continue;
            ++index;
            const QXmlStreamAttributes a = xml.attributes();
            QString id;
            for (const QXmlStreamAttribute& attr : a) {
                if (attr.name() == QLatin1String("id"))
                    id = attr.value().toString();
            }
            QString part = targets.value(id);
            if (part.isEmpty())
                part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(index);
            order.append({ a.value(QLatin1String("name")).toString(), part });
        }
        if (xml.hasError()) {
            *error = xmlFailure(QStringLiteral("xl/workbook.xml"));
            return false;
        }
    }
    if (order.isEmpty()) {
        *error = Workbook::tr("The workbook holds no sheet.");
        return false;
    }
    for (const SheetRef& ref : order) {
        Workbook::Sheet sheet;
        sheet.name = ref.name;
        if (ref.part.isEmpty() || !readSheet(pkg, ref.part, shared, &sheet, error))
            return false;
        sheets->append(sheet);
    }

    if (pkg.has(QStringLiteral("docProps/core.xml"))) {
        QByteArray core;
        if (pkg.read(QStringLiteral("docProps/core.xml"), &core, error)) {
            PartReader xml(core);
            while (xml.nextElement()) {
                if (xml.name() == QLatin1String("title")) {
                    *title = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    break;
                }
            }
        }
        error->clear();
    }
    return true;
}
