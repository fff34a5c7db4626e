/*
 * Makes workbook files in one temporary folder, through the Workbook writers, by hand as zip parts
 * or by patching bytes of a sound file, and checks how Workbook and WorkbookFormats read, refuse
 * and rewrite them. The test functions share that folder, so a file name used by two of them means
 * the same file. What the writers produce is also judged from outside: several tests save a book
 * and run Python checkers over it. The program has a second role, chosen in main before Qt Test
 * sees the arguments: as a child process it saves one workbook over and over until the parent test
 * kills it.
 */
#include "platform/workbook/Workbook.h"
#include "support/ZipParts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QApplication>
#include <QtTest>

#include <cstdio>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>

namespace {

// A file that cannot be opened gives the same empty array as a file without bytes, so a comparison
// of two results says that the content is equal, not that the file exists.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The count written must equal the size given, so a short write is a failure. An empty array
// passes, as 0 equals 0, and leaves an empty file; several tests use that to make an empty save
// target.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A package of the given parts; a part given as a size of spaces is
// deflated from a buffer in pieces, so a huge part costs no memory.
bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& parts, qint64 spaces = 0)
{
    // One buffer of 16 MiB serves each chunk: assigning a QByteArray shares its data instead of
    // copying it, so the memory used does not grow with the size asked for.
    const QByteArray piece(16 * 1024 * 1024, ' ');
    // Captured by reference, so the count lives on between calls of the callback. Whole pieces are
    // handed out, so the total is rounded up: 1 GiB gives exactly 64 pieces, a single space would
    // give 16 MiB, and the default of 0 ends at the first call.
    qint64 done = 0;
    return KelTest::writeZipParts(path, parts, [&](QByteArray* chunk) {
        if (done >= spaces)
            return false;
        *chunk = piece;
        done += piece.size();
        return true;
    });
}

// Names one sheet, "S", and points at it by rId1. That id has to be one the relations part
// defines, so this text and minimalRels, or the relations a test writes in its place, change
// together.
QByteArray minimalWorkbookXml()
{
    return "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
           "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
}

// The targets are relative to the folder of the workbook part: worksheets/sheet1.xml means
// xl/worksheets/sheet1.xml, the name under which writeHandXlsx stores the sheet. A changed target
// needs the same change there.
QByteArray minimalRels()
{
    return "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
           "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
           "</Relationships>";
}

// The rows go in as they are, without escaping or checking. That lets a test write references no
// proper writer would, such as A0, but the caller has to keep the XML well-formed if the refusal
// is to come from the reference.
QByteArray sheetXml(const QByteArray& rows)
{
    return "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<sheetData>" + rows + "</sheetData></worksheet>";
}

// A cell of type "s" names one of these items by its position, counted from 0: with two items
// given, the values 0 and 1 are good and 2 is past the end.
QByteArray sharedXml(const QByteArray& items)
{
    return "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           + items + "</sst>";
}

// A workbook package made by hand, as another program would write it.
bool writeHandXlsx(const QString& path, const QByteArray& rows, const QByteArray& shared,
                   const QByteArray& workbook = minimalWorkbookXml())
{
    // The part names here repeat the targets of minimalRels. The shared text part is written even
    // when no items are given, as a table without entries, so the relation to it does not dangle.
    return writeZip(path, { { "xl/workbook.xml", workbook },
                            { "xl/_rels/workbook.xml.rels", minimalRels() },
                            { "xl/sharedStrings.xml", sharedXml(shared) },
                            { "xl/worksheets/sheet1.xml", sheetXml(rows) } });
}

// A workbook as the test describes it: what it gives the writer, and what
// another program must read back.
struct SheetSpec
{
    // Becomes the name of the sheet at the same position in the BookSpec; fill renames the sheet a
    // new workbook already has for the first one and appends the others.
    QString name;
    QList<std::tuple<int, int, QVariant>> cells; // a QString or a double
    QList<Workbook::Merge> merges;
    // Row, counted from 0, and height in points.
    QList<QPair<int, double>> heights;
};
using BookSpec = QList<SheetSpec>;

// The arguments go row, column, row, column, with both ends included, and nothing is checked. The
// limit tests rely on that to build ranges that run backwards, such as row 3 to row 2, and see
// them refused by mergeRange.
Workbook::Merge merge(int r1, int c1, int r2, int c2, Workbook::HAlign align, bool vcenter)
{
    Workbook::Merge m;
    m.firstRow = r1;
    m.firstColumn = c1;
    m.lastRow = r2;
    m.lastColumn = c2;
    m.align = align;
    m.verticalCenter = vcenter;
    return m;
}

// Expects a workbook as create() gives it, with its one sheet. It stops at the first value the
// workbook refuses and leaves what was set so far, so after false the book is only good for
// reporting. An empty spec changes nothing and returns true.
bool fill(Workbook& book, const BookSpec& spec)
{
    for (int i = 0; i < spec.size(); ++i) {
        // The sheet has to be there before its cells: the setters refuse an index past the last
        // sheet, as limitsOfASheet checks. So each round first names or appends sheet i and then
        // fills it.
        if (i == 0)
            book.sheets()[0].name = spec.at(0).name;
        else
            book.sheets().append(Workbook::Sheet{ spec.at(i).name, {}, {}, {} });
        for (const auto& [r, c, v] : spec.at(i).cells) {
            // The setters' answers are passed on instead of dropped; a refused cell would
            // otherwise surface much later, as a puzzling difference in the checker's report.
            const bool ok = v.typeId() == QMetaType::QString ? book.setText(i, r, c, v.toString())
                                                               : book.setNumber(i, r, c, v.toDouble());
            if (!ok)
                return false;
        }
        for (const Workbook::Merge& m : spec.at(i).merges)
            if (!book.mergeRange(m, i))
                return false;
        for (const auto& h : spec.at(i).heights)
            if (!book.setRowHeight(i, h.first, h.second))
                return false;
    }
    return true;
}

// Describes the same spec that fill writes, for a checker to compare with the file. Both walk the
// spec in the same order and with the same test on the value's type, so a new field in SheetSpec
// needs a place in both.
QByteArray specJson(const BookSpec& spec, const QString& title)
{
    QJsonArray sheets;
    for (const SheetSpec& s : spec) {
        QJsonArray cells, merges, heights;
        // A text becomes a JSON string and a number a JSON number, which carries the type over to
        // the checker: the cell with the text "0" and the cell with the number 0 differ in the
        // file written here as they must in the workbook.
        for (const auto& [r, c, v] : s.cells)
            cells.append(QJsonArray{ r, c, v.typeId() == QMetaType::QString ? QJsonValue(v.toString())
                                                                            : QJsonValue(v.toDouble()) });
        for (const Workbook::Merge& m : s.merges) {
            // Left and center are told apart by name; any other alignment is described as general,
            // so a new value of the enum would pass under that word until it gets a branch here.
            const char* align = m.align == Workbook::AlignLeft ? "left"
                : m.align == Workbook::AlignCenter              ? "center"
                                                                : "general";
            merges.append(QJsonArray{ m.firstRow, m.firstColumn, m.lastRow, m.lastColumn, align, m.verticalCenter });
        }
        for (const auto& h : s.heights)
            heights.append(QJsonArray{ h.first, h.second });
        sheets.append(QJsonObject{ { "name", s.name }, { "cells", cells }, { "merges", merges }, { "heights", heights } });
    }
    QJsonObject root{ { "sheets", sheets } };
    // A book without a title gets no "title" key at all, not one with an empty text.
    if (!title.isEmpty())
        root.insert("title", title);
    return QJsonDocument(root).toJson();
}

// What check_workbook_features.py prints of the files, a line each.
QStringList featureLines(const QString& script, const QStringList& files)
{
    QProcess p;
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    p.start(python, QStringList{ script } + files);
    // A Python that cannot be started, a run over two minutes and an exit code other than 0 end
    // the same way: an empty list. Callers must therefore check for lines before they compare two
    // results, or two failed runs would count as equal.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        // The script's own error text goes to the test log here, since the empty list returned
        // below cannot carry the reason.
        qWarning() << p.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Runs a checker script with Debian's own Python, which holds the packaged
// readers; empty when the script says "ok".
QString runChecker(const QString& script, const QStringList& args)
{
    QProcess p;
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    p.start(python, QStringList{ script } + args);
    // This wait also fails at once when Python could not be started, so the message covers both a
    // run past two minutes and no run at all.
    if (!p.waitForFinished(120000))
        return QStringLiteral("the checker did not finish");
    // The exit code alone decides. What a successful script prints is dropped; what a failing one
    // prints on either channel becomes the message of the test.
    if (p.exitCode() == 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// Bytes placed flush against a page that cannot be read: a read past
// their end faults, in any build.
class GuardedBytes
{
public:
    // Maps enough pages for the data and one more, which is then closed to any access. With pages
    // of 4096 bytes, 513 bytes need (513 + 4095) / 4096 = 1 data page, so two pages are mapped and
    // the second is the guard.
    explicit GuardedBytes(const QByteArray& b) : m_size(b.size())
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        const size_t dataPages = (size_t(b.size()) + page - 1) / page;
        m_length = (dataPages + 1) * page;
        void* p = mmap(nullptr, m_length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // m_base stays null, which makes isValid() false and keeps the destructor from unmapping
        // anything. Callers check isValid() before they use the bytes.
        if (p == MAP_FAILED)
            return;
        m_base = static_cast<char*>(p);
        // From here on the guard page faults on a read as on a write. The copy below still works,
        // as it ends exactly where this page begins.
        mprotect(m_base + dataPages * page, page, PROT_NONE);
        // The data is pushed to the end of its pages, so its last byte touches the guard: 513
        // bytes start at offset 4096 - 513 = 3583. For 0 bytes there is no data page and the start
        // is the guard itself, so reading even one byte faults. Reads before the start are not
        // what this class catches.
        m_start = m_base + dataPages * page - b.size();
        memcpy(m_start, b.constData(), size_t(b.size()));
    }
    // Gives back data pages and guard in one call, so an array from bytes() must not be used after
    // this object is gone.
    ~GuardedBytes()
    {
        if (m_base)
            munmap(m_base, m_length);
    }
    bool isValid() const { return m_base != nullptr; }
    // Wraps the mapped memory without copying it. A copy, made for instance by the first write
    // access to the array, would lie on the heap without a guard behind it, and a read past its
    // end would go unnoticed; the code under test has to read this very memory.
    QByteArray bytes() const { return QByteArray::fromRawData(m_start, m_size); }

private:
    qsizetype m_size;
    // Size of the whole mapping, guard included, as munmap needs it; m_size is the data alone.
    size_t m_length = 0;
    char* m_base = nullptr;
    char* m_start = nullptr;
};

// Texts that a writer or reader easily changes: signs that start a formula, characters XML must
// escape, spaces at both ends, a tab, a character outside the 16-bit range. The text of 32767
// characters is the longest a cell takes; roundTrip sees 32768 refused. Tests lay the list out
// along a row or a column, so its length also enters the used range they expect.
QStringList tricky()
{
    return { QStringLiteral("张三 主任"), "=1+1", "+1", "-1", "@A1", "<&>\"'", "  padded  ", "tab\there",
             QString(32767, QChar(u'x')), QStringLiteral("𠀀 and é") };
}

}

Q_DECLARE_METATYPE(BookSpec)
using WorkbookOp = std::function<bool(Workbook&)>;
// Lets a test row carry an operation as its data: the rows of limitsOfASheet hold functions, which
// travel from the _data function to the test as values of this type.
Q_DECLARE_METATYPE(WorkbookOp)

class TestWorkbook : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Only builds the name; nothing is created. The folder lives as long as the test object, so
    // files stay from one test function to the next unless a test removes them.
    QString path(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // Qt Test calls this before the other tests and skips them if it fails. Without a folder of
    // its own, path() could not name a place to write to.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    // The second column is a piece of the error text the row must bring. An empty one accepts any
    // error, for files where the damage can be noticed at more than one point.
    void hostileFilesFailCleanly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expect");
        QTest::newRow("empty") << "empty.xlsx" << "not a workbook";
        QTest::newRow("random") << "random.xls" << "not a workbook";
        QTest::newRow("truncated zip") << "truncated.xlsx" << "";
        QTest::newRow("truncated compound file") << "truncated.xls" << "";
        QTest::newRow("FAT loop") << "loop.xls" << "";
        QTest::newRow("no workbook.xml") << "noworkbook.xlsx" << "xl/workbook.xml";
        // Cell A1 asks for text 5 of a table that holds one.
        QTest::newRow("bad string index") << "badindex.xlsx" << "does not hold";
        // XFD is the last column of the .xlsx format, so XFE lies one past it. The A0 of the next
        // row fails at the other end, as rows count from 1 in a reference.
        QTest::newRow("XFE1") << "xfe1.xlsx" << "outside";
        QTest::newRow("A0") << "a0.xlsx" << "outside";
        QTest::newRow("part inflating to 1 GiB") << "bomb.xlsx" << "too large";
        QTest::newRow("entity bomb") << "entities.xlsx" << "not well-formed";
        // A document type of any kind is refused, in every part read.
        QTest::newRow("harmless entity in the texts") << "dtd-shared.xlsx" << "xl/sharedStrings.xml";
        // These rows look for the name of the damaged part in the error, which shows that the
        // refusal came from that part and not from one read earlier.
        QTest::newRow("document type in the sheet") << "dtd-sheet.xlsx" << "xl/worksheets/sheet1.xml";
        QTest::newRow("document type in the workbook part") << "dtd-workbook.xlsx" << "xl/workbook.xml";
        QTest::newRow("document type in the relations") << "dtd-rels.xlsx" << "xl/_rels/workbook.xml.rels";
    }

    // A row passes when the file is refused with a reason, the memory stays bounded and the file
    // keeps its bytes. Files are made on first use, so a row run alone works as well as the whole
    // table.
    void hostileFilesFailCleanly()
    {
        QFETCH(QString, name);
        QFETCH(QString, expect);
        const QString file = path(name);
        if (!QFile::exists(file))
            makeHostile(name, file);
        // Taken before the open, so that the comparison further down shows that a failed read does
        // not touch the file.
        const QByteArray before = fileBytes(file);
        QString error;
        auto book = Workbook::open(file, &error);
        QVERIFY(!book);
        QVERIFY(!error.isEmpty());
        if (!expect.isEmpty())
            QVERIFY2(error.contains(expect), qPrintable(error));
        // The part that inflates to 1 GiB is refused before it fills the
        // memory: the process never held anything near it.
        struct rusage usage = {};
        // ru_maxrss is the highest mark of the whole process since its start, in KiB on Linux. It
        // counts the tests that ran earlier too, so a test that needs much memory and runs before
        // this one would make it fail.
        QCOMPARE(getrusage(RUSAGE_SELF, &usage), 0);
        // 768 * 1024 KiB are 768 MiB, below the 1 GiB the large part inflates to: a reader that
        // held that part whole could not stay under the bound.
        QVERIFY2(usage.ru_maxrss < 768L * 1024, qPrintable(QString("peak %1 KiB").arg(usage.ru_maxrss)));
        QCOMPARE(fileBytes(file), before);
        // A hostile file never becomes a save target either.
        auto fresh = Workbook::create(Workbook::Xlsx);
        // Files taken for a workbook by their first bytes are left out, since saving over a
        // workbook is allowed. Empty files are left out as well: saveTargets checks that they are
        // accepted as targets.
        if (Workbook::detect(file) == Workbook::NotWorkbook && !before.isEmpty()) {
            QVERIFY(!fresh->saveAs(file, Workbook::Xlsx, &error));
            QCOMPARE(fileBytes(file), before);
        }
    }

    void detectsByContent()
    {
        // The same book is saved in both formats below: the format passed to saveAs decides what
        // is written, not the one given to create().
        auto book = Workbook::create(Workbook::Xls);
        QString error;
        QVERIFY(book->saveAs(path("real.xls"), Workbook::Xls, &error));
        // A 97-2003 workbook under an .xlsx name. detect must answer by the bytes, so it says
        // XlsFile against the name. QFile::copy does not overwrite, so the target name has to be
        // new in the folder.
        QVERIFY(QFile::copy(path("real.xls"), path("named.xlsx")));
        QCOMPARE(Workbook::detect(path("named.xlsx")), Workbook::XlsFile);
        QVERIFY(book->saveAs(path("real.xlsx"), Workbook::Xlsx, &error));
        QCOMPARE(Workbook::detect(path("real.xlsx")), Workbook::XlsxFile);
        // The opposite case: a name that promises a workbook over plain text. Both detect and open
        // have to turn it down.
        QVERIFY(writeBytes(path("text.xls"), "Name,Seat\n"));
        QCOMPARE(Workbook::detect(path("text.xls")), Workbook::NotWorkbook);
        QVERIFY(!Workbook::open(path("text.xls"), &error));
        QVERIFY(error.contains("not a workbook"));
    }

    // One row for each format, passed as an int and cast back in the test. otherReadersAgree and
    // activeSheetWritten take their rows from here too, so a row added here runs in three tests.
    void roundTrip_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("xlsx") << int(Workbook::Xlsx);
        QTest::newRow("xls") << int(Workbook::Xls);
    }

    // What one format writes, the readers give back exactly.
    void roundTrip()
    {
        QFETCH(int, format);
        const auto fmt = Workbook::Format(format);
        auto book = Workbook::create(fmt);
        const QStringList texts = tricky();
        // Row 0 holds one tricky text per column, which makes the list's length the width of the
        // used range checked at the end.
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY(book->setText(0, 0, i, texts.at(i)));
        QVERIFY(book->setNumber(0, 1, 0, 12));
        // Eleven digits, like a telephone number: it must come back as "13800138000", neither in
        // exponent form nor with a decimal part.
        QVERIFY(book->setNumber(0, 1, 1, 13800138000.0));
        QVERIFY(book->setNumber(0, 1, 2, 0.5));
        QVERIFY(book->setNumber(0, 1, 3, -3));
        // One character over the limit. The cell must stay empty, and the read further down looks
        // at the same place, row 1 column 4, to see that nothing was stored.
        QVERIFY(!book->setText(0, 1, 4, QString(32768, QChar(u'y'))));
        // Rows 2 to 4000 hold the members 1 to 3999: row 2 gives 2 - 1 = 1 and row 4000 gives
        // 3999. With rows 0 and 1 that makes the 4001 rows expected of the used range.
        for (int r = 2; r < 2 + 3999; ++r) {
            QVERIFY(book->setNumber(0, r, 0, r - 1));
            QVERIFY(book->setText(0, r, 1, QStringLiteral("Member %1").arg(r - 1)));
        }
        book->setTitle(QStringLiteral("Attendent Person"));
        const QString file = path(fmt == Workbook::Xls ? "trip.xls" : "trip.xlsx");
        QString error;
        QVERIFY2(book->save(file, &error), qPrintable(error));
        // A successful save marks the book as unchanged; existingWorkbookKeepsItsContent and
        // limitsOfASheet build on that mark.
        QVERIFY(!book->isChanged());

        auto back = Workbook::open(file, &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(back->format(), fmt);
        QCOMPARE(back->sheetNames(), QStringList{ "Sheet1" });
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(back->cellText(0, 0, i), texts.at(i));
        QCOMPARE(back->cellText(0, 1, 0), QStringLiteral("12"));
        QCOMPARE(back->cellText(0, 1, 1), QStringLiteral("13800138000"));
        QCOMPARE(back->cellText(0, 1, 2), QStringLiteral("0.5"));
        QCOMPARE(back->cellText(0, 1, 3), QStringLiteral("-3"));
        QCOMPARE(back->cellText(0, 1, 4), QString());
        QCOMPARE(back->cellText(0, 4000, 1), QStringLiteral("Member 3999"));
        const Workbook::Range used = back->usedRange(0);
        QCOMPARE(used.row, 0);
        QCOMPARE(used.column, 0);
        QCOMPARE(used.rowCount, 4001);
        QCOMPARE(used.columnCount, texts.size());
        // The title is compared for .xlsx only.
        if (fmt == Workbook::Xlsx)
            QCOMPARE(back->title(), QStringLiteral("Attendent Person"));
    }

    // Other programs read our files the same way, and find no formula in them.
    void otherReadersAgree_data() { roundTrip_data(); }
    // Writes the tricky texts down column 0, saves the book and hands the file with a list of the
    // expected texts to check_workbook.py, which judges by its exit code.
    void otherReadersAgree()
    {
        QFETCH(int, format);
        const auto fmt = Workbook::Format(format);
        auto book = Workbook::create(fmt);
        const QStringList texts = tricky();
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY(book->setText(0, i, 0, texts.at(i)));
        // The number, the merge, the row height and the title lie beside the texts in column 0.
        // They are there so that the other readers meet a file that uses these features as well.
        QVERIFY(book->setNumber(0, 0, 1, 13800138000.0));
        Workbook::Merge m;
        m.firstRow = 0;
        m.lastRow = 0;
        m.firstColumn = 2;
        m.lastColumn = 4;
        m.align = Workbook::AlignCenter;
        m.verticalCenter = true;
        QVERIFY(book->mergeRange(m, 0));
        QVERIFY(book->setRowHeight(0, 0, 22));
        book->setTitle(QStringLiteral("标题"));
        const QString file = path(fmt == Workbook::Xls ? "other.xls" : "other.xlsx");
        QString error;
        QVERIFY2(book->save(file, &error), qPrintable(error));

        QFile expected(path("expected.txt"));
        QVERIFY(expected.open(QIODevice::WriteOnly));
        // One line for each text, in row order. Base64 keeps tabs, spaces at the ends and
        // characters outside ASCII intact and holds no line break of its own, so line n always
        // belongs to row n.
        for (const QString& t : texts)
            expected.write(t.toUtf8().toBase64() + "\n");
        // Closing writes out what QFile still buffers; the script is another process and would
        // otherwise find a short file.
        expected.close();
        const QString script = QStringLiteral(KEL_TESTS_DIR "/platform/check_workbook.py");
        QVERIFY(QFile::exists(script));
        QProcess p;
        // Debian's own Python, which holds the packaged readers.
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                 : QStringLiteral("python3");
        p.start(python, { script, file, expected.fileName() });
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitCode() == 0, (p.readAllStandardOutput() + p.readAllStandardError()).constData());
    }

    // What the writers put in the file, read by other programs: every cell
    // where it was put, as a text or a number, nothing else; merges with
    // their alignment; row heights; sheet names; texts that need more than
    // one record of a 97-2003 file, with a surrogate pair at the edge of one.
    // One run of the readers for all the books: starting them is the
    // costly part.
    void writersAsOtherProgramsReadThem()
    {
        // One workbook to write and check: the file's base name, the format as an int, the content
        // and the title. The name also appears in failure messages.
        struct Case {
            QString name;
            int format;
            BookSpec spec;
            QString title;
        };
        QList<Case> cases;
        // At two bytes a character these are 40000 bytes, while a record of a 97-2003 file holds
        // at most 8224, so the text runs over several records.
        const QString longCjk(20000, QChar(0x5F20));
        // The first text of the shared table: its first record holds 4106
        // two-byte characters, the last of them the pair's first half.
        const QString pairAtTheEdge = QString(4105, QChar(0x5F20)) + QStringLiteral("𠀀end");
        // Opposite corners of the largest sheet a 97-2003 file holds, numbers of different shape,
        // and texts that look like something else: "0" must stay a text, "=SUM(A1)" must not
        // become a formula. "café" stands twice, so one text is used by two cells; "€" lies above
        // 255 and needs two-byte characters.
        BookSpec corners{ { QStringLiteral("Sheet1"),
                            { { 0, 0, QStringLiteral("first") }, { 65535, 255, QStringLiteral("last") },
                              { 1, 0, -0.5 }, { 1, 1, 1e15 }, { 1, 2, 3.25 }, { 1, 3, 0.0 },
                              { 2, 0, QStringLiteral("café") }, { 2, 1, QStringLiteral("€ and 张") },
                              { 2, 2, QStringLiteral("𠀀x") }, { 3, 0, QStringLiteral("0") },
                              { 3, 1, QStringLiteral("=SUM(A1)") }, { 3, 2, QStringLiteral("café") } },
                            {}, {} } };
        // The first record of the shared texts has 8224 bytes: 8 go to two counts and 3 to the
        // first text's length and flags, leaving 8213, room for 4106 two-byte characters. With
        // 4105 characters before it, the pair is split there. The 9000 letters need more than one
        // record at one byte each, and the 8000 letters with one wide character take two bytes
        // each. "after" shows that the place in the table is still right behind them.
        BookSpec longTexts{ { QStringLiteral("Sheet1"),
                              { { 0, 0, pairAtTheEdge }, { 1, 0, longCjk }, { 2, 0, QString(9000, QChar(u'a')) },
                                { 3, 0, QString(8000, QChar(u'b')) + QChar(0x5F20) }, { 4, 0, QStringLiteral("after") } },
                              {}, {} } };
        SheetSpec many{ QStringLiteral("Members"), {}, {}, {} };
        // 6000 text cells with 3001 different texts, as "Chair" repeats in each row, and 3000
        // numbers beside them. It is the case with many short texts, where longTexts has few long
        // ones.
        for (int r = 0; r < 3000; ++r) {
            many.cells.append({ r, 0, QStringLiteral("Member %1").arg(r) });
            many.cells.append({ r, 1, QStringLiteral("Chair") });
            many.cells.append({ r, 2, double(r) });
        }
        // 10.04 points are 200.8 twips, 201 in the file.
        SheetSpec merged{ QStringLiteral("Layout"), {}, {}, { { 0, 12.75 }, { 1, 409 }, { 3, 10.04 }, { 7, 1 } } };
        // Three alignments, each with and without vertical centering, make six merges. Each covers
        // two rows and the columns 1 to 3, and row moves on by 2, so they start at rows 0, 2, 4,
        // 6, 8 and 10 and do not overlap.
        const Workbook::HAlign aligns[] = { Workbook::AlignGeneral, Workbook::AlignLeft, Workbook::AlignCenter };
        int row = 0;
        for (Workbook::HAlign a : aligns) {
            for (bool v : { false, true }) {
                merged.merges.append(merge(row, 1, row + 1, 3, a, v));
                // Placed in the top left cell of the merge, with the row in the text, so a merge
                // found at the wrong place is easy to recognise in the report.
                merged.cells.append({ row, 1, QStringLiteral("merge %1").arg(row) });
                row += 2;
            }
        }
        // Sheet names with Chinese characters and with a space, and a last sheet with no cells,
        // which still has to appear in the file.
        BookSpec sheets{ { QStringLiteral("Sheet1"), { { 0, 0, QStringLiteral("one") } }, {}, {} },
                         { QStringLiteral("第二页"), { { 5, 5, QStringLiteral("two") } }, {}, {} },
                         { QStringLiteral("with space"), {}, {}, {} } };
        // Five contents in two formats make ten workbooks. The file names differ by suffix only,
        // so the two versions of a case lie side by side.
        for (int f : { int(Workbook::Xlsx), int(Workbook::Xls) }) {
            cases.append({ "corners", f, corners, QString() });
            cases.append({ "long-texts", f, longTexts, QString() });
            cases.append({ "many-texts", f, BookSpec{ many }, QString() });
            cases.append({ "merges-heights", f, BookSpec{ merged }, QString() });
            cases.append({ "sheets-title", f, sheets, QStringLiteral("标题 title") });
        }
        QStringList args;
        for (const Case& c : cases) {
            const auto fmt = Workbook::Format(c.format);
            auto book = Workbook::create(fmt);
            QVERIFY2(fill(*book, c.spec), qPrintable(c.name));
            book->setTitle(c.title);
            const QString file = path(c.name + (fmt == Workbook::Xls ? ".xls" : ".xlsx"));
            QString error;
            QVERIFY2(book->save(file, &error), qPrintable(c.name + ": " + error));
            // Each workbook has its description next to it under the same name with .json added,
            // and the two go to the script as a pair, workbook first.
            QVERIFY(writeBytes(file + ".json", specJson(c.spec, c.title)));
            args << file << file + ".json";
        }
        const QString failure = runChecker(QStringLiteral(KEL_TESTS_DIR "/platform/check_workbook_content.py"), args);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The edges of a sheet and of its values: what is refused is refused
    // whole and leaves a workbook read from a file unchanged.
    void limitsOfASheet_data()
    {
        using Op = WorkbookOp;
        // Each row is an operation and whether the workbook accepts it. The operations run on an
        // .xlsx book, yet the limits are those of a 97-2003 sheet, rows 0 to 65535 and columns 0
        // to 255: what is set through these methods is bound to the smaller grid in both formats.
        QTest::addColumn<Op>("op");
        QTest::addColumn<bool>("accepted");
        // The parameter type turns each lambda into a WorkbookOp. The column is declared with that
        // type, and a bare lambda, which has a type of its own, would not match it.
        auto row = [](const char* name, Op op, bool accepted) { QTest::newRow(name) << op << accepted; };
        const QString x = QStringLiteral("x");
        row("last row", [x](Workbook& b) { return b.setText(0, 65535, 0, x); }, true);
        row("past the last row", [x](Workbook& b) { return b.setText(0, 65536, 0, x); }, false);
        row("last column", [x](Workbook& b) { return b.setText(0, 0, 255, x); }, true);
        row("past the last column", [x](Workbook& b) { return b.setText(0, 0, 256, x); }, false);
        row("row before the first", [x](Workbook& b) { return b.setText(0, -1, 0, x); }, false);
        row("column before the first", [x](Workbook& b) { return b.setText(0, 0, -1, x); }, false);
        row("sheet past the last", [x](Workbook& b) { return b.setText(1, 0, 0, x); }, false);
        row("sheet before the first", [x](Workbook& b) { return b.setText(-1, 0, 0, x); }, false);
        row("number in the last cell", [](Workbook& b) { return b.setNumber(0, 65535, 255, 1); }, true);
        row("number past the last row", [](Workbook& b) { return b.setNumber(0, 65536, 0, 1); }, false);
        row("number past the last column", [](Workbook& b) { return b.setNumber(0, 0, 256, 1); }, false);
        row("not a number", [](Workbook& b) { return b.setNumber(0, 0, 0, qQNaN()); }, false);
        row("infinity", [](Workbook& b) { return b.setNumber(0, 0, 0, qInf()); }, false);
        row("minus infinity", [](Workbook& b) { return b.setNumber(0, 0, 0, -qInf()); }, false);
        // First and last are both included, so a range from cell (2, 2) to itself is one cell and
        // is accepted. The next rows go one step below that, with a last row or column before the
        // first.
        row("one-cell merge", [](Workbook& b) { return b.mergeRange(merge(2, 2, 2, 2, Workbook::AlignLeft, false), 0); },
            true);
        row("merge upside down", [](Workbook& b) { return b.mergeRange(merge(3, 1, 2, 1, Workbook::AlignLeft, false), 0); },
            false);
        row("merge right to left",
            [](Workbook& b) { return b.mergeRange(merge(1, 3, 1, 2, Workbook::AlignLeft, false), 0); }, false);
        row("merge past the last row",
            [](Workbook& b) { return b.mergeRange(merge(65535, 0, 65536, 0, Workbook::AlignLeft, false), 0); }, false);
        row("merge past the last column",
            [](Workbook& b) { return b.mergeRange(merge(0, 255, 0, 256, Workbook::AlignLeft, false), 0); }, false);
        row("merge on no sheet",
            [](Workbook& b) { return b.mergeRange(merge(0, 0, 1, 1, Workbook::AlignLeft, false), 1); }, false);
        // 409 points are the highest row and 0 is allowed; 409.01 and -0.01 in the rows around lie
        // just outside.
        row("highest row", [](Workbook& b) { return b.setRowHeight(0, 3, 409); }, true);
        row("row higher than 409 points", [](Workbook& b) { return b.setRowHeight(0, 3, 409.01); }, false);
        row("row of no height", [](Workbook& b) { return b.setRowHeight(0, 3, 0); }, true);
        row("row of a negative height", [](Workbook& b) { return b.setRowHeight(0, 3, -0.01); }, false);
        row("row height not a number", [](Workbook& b) { return b.setRowHeight(0, 3, qQNaN()); }, false);
        row("height of a row past the last", [](Workbook& b) { return b.setRowHeight(0, 65536, 10); }, false);
        // Accepted, but nothing changes, as the cell was empty before. The test knows this row and
        // the title row below by how their names begin, so renaming them changes what it expects.
        row("emptying an empty cell", [](Workbook& b) { return b.setText(0, 9, 9, QString()); }, true);
        row("the same title", [](Workbook& b) {
            b.setTitle(b.title());
            return true;
        }, true);
    }

    void limitsOfASheet()
    {
        QFETCH(WorkbookOp, op);
        QFETCH(bool, accepted);
        const QString file = path("limits.xlsx");
        // The file is made by the first row that runs and read again by the others. The operations
        // change only the book in memory, so every row starts from the same file with one cell.
        if (!QFile::exists(file)) {
            auto fresh = Workbook::create(Workbook::Xlsx);
            QVERIFY(fresh->setText(0, 0, 0, QStringLiteral("a1")));
            QString error;
            QVERIFY(fresh->save(file, &error));
        }
        QString error;
        auto book = Workbook::open(file, &error);
        QVERIFY2(book, qPrintable(error));
        // A book just read counts as unchanged. Only from that state does the check after the
        // operation show whether the operation itself set the mark.
        QVERIFY(!book->isChanged());
        QCOMPARE(op(*book), accepted);
        // These two kinds of row return true without altering anything, and the book must then not
        // ask to be saved.
        const bool noChange = QByteArray(QTest::currentDataTag()).startsWith("emptying")
            || QByteArray(QTest::currentDataTag()).startsWith("the same");
        QCOMPARE(book->isChanged(), accepted && !noChange);
        // A refused call must not leave half its work: still one sheet, the one cell from the
        // file, no merge and no row height.
        if (!accepted) {
            QCOMPARE(book->sheetCount(), 1);
            QCOMPARE(book->sheet(0).cells.size(), 1);
            QVERIFY(book->sheet(0).merges.isEmpty());
            QVERIFY(book->sheet(0).rowHeights.isEmpty());
        }
    }

    // The bounding box of what a sheet holds, read with rows and columns
    // apart; the first cell row by row; cells of no sheet.
    void rangeFindAndSheetBounds()
    {
        auto book = Workbook::create(Workbook::Xls);
        // The cells left at the end are (5, 3), (2, 7) and (9, 1). Rows run from 2 to 9, which is
        // 8 rows, and columns from 1 to 7, which is 7. No single cell gives both the first row and
        // the first column, so the two must be found apart.
        QVERIFY(book->setText(0, 5, 3, QStringLiteral("x")));
        QVERIFY(book->setNumber(0, 2, 7, 4));
        QVERIFY(book->setText(0, 9, 1, QStringLiteral(" x ")));
        QVERIFY(book->setText(0, 11, 0, QStringLiteral("gone")));
        // An empty text removes the cell. If it stayed as an empty one, the range would reach row
        // 11 and column 0.
        QVERIFY(book->setText(0, 11, 0, QString())); // emptied again
        const Workbook::Range r = book->usedRange(0);
        QCOMPARE(r.row, 2);
        QCOMPARE(r.column, 1);
        QCOMPARE(r.rowCount, 8);
        QCOMPARE(r.columnCount, 7);
        // Start values that no match can give, so the comparisons below show that find really set
        // them.
        int row = -1, column = -1;
        // Row 5 comes before row 9, though its column is the larger.
        QVERIFY(book->find(0, QStringLiteral("X"), Qt::CaseInsensitive, &row, &column));
        QCOMPARE(row, 5);
        QCOMPARE(column, 3);
        // A number is found by the text it shows.
        QVERIFY(book->find(0, QStringLiteral("4"), Qt::CaseSensitive, &row, &column));
        QCOMPARE(row, 2);
        QCOMPARE(column, 7);
        QVERIFY(!book->find(1, QStringLiteral("x"), Qt::CaseInsensitive, &row, &column));
        QVERIFY(!book->find(-1, QStringLiteral("x"), Qt::CaseInsensitive, &row, &column));
        QCOMPARE(book->cellText(1, 5, 3), QString());
        QCOMPARE(book->cellText(-1, 5, 3), QString());
        // A sheet that does not exist gives one row and one column, the same as an empty sheet, so
        // a caller that loops over the range needs no special case.
        const Workbook::Range none = book->usedRange(3);
        QCOMPARE(none.rowCount, 1);
        QCOMPARE(none.columnCount, 1);
    }

    // Saving: onto a folder or a file that is no workbook never; onto an
    // empty file yes; the file keeps its permissions; a sheet larger than a
    // 97-2003 workbook holds is not written as one.
    void saveTargets()
    {
        auto book = Workbook::create(Workbook::Xlsx);
        QVERIFY(book->setText(0, 0, 0, QStringLiteral("x")));
        QString error;
        QVERIFY(QDir(m_dir.path()).mkpath("folder.xlsx"));
        QVERIFY(!book->saveAs(path("folder.xlsx"), Workbook::Xlsx, &error));
        QVERIFY(QFileInfo(path("folder.xlsx")).isDir());
        // An empty file holds nothing that could be lost, so it is allowed as a target, unlike the
        // text files in hostileFilesFailCleanly and detectsByContent.
        QVERIFY(writeBytes(path("empty.xls"), QByteArray()));
        QVERIFY2(book->saveAs(path("empty.xls"), Workbook::Xls, &error), qPrintable(error));
        QCOMPARE(Workbook::detect(path("empty.xls")), Workbook::XlsFile);
        // saveAs also moves the book over to the new format: it was created as .xlsx and is a
        // 97-2003 book from here on.
        QCOMPARE(book->format(), Workbook::Xls);
        QVERIFY(!book->isChanged());

        for (const char* name : { "perm.xlsx", "perm.xls" }) {
            const QString file = path(name);
            const auto fmt = QByteArray(name).endsWith("xlsx") ? Workbook::Xlsx : Workbook::Xls;
            QVERIFY(book->saveAs(file, fmt, &error));
            // Owner may read and write, group may read, others nothing. The second save must leave
            // the file with exactly these, not with what a new file would get.
            const QFile::Permissions kept = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
            QVERIFY(QFile::setPermissions(file, kept));
            QVERIFY(book->setText(0, 1, 0, QStringLiteral("again")));
            QVERIFY(book->saveAs(file, fmt, &error));
            // QFile::permissions also reports what the current user may do, in bits of its own.
            // The mask keeps the nine bits for owner, group and others, so the comparison does not
            // depend on who runs the test.
            const QFile::Permissions mask = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
            QCOMPARE(QFile::permissions(file) & mask, kept);
        }

        // Cells of a workbook read in may lie past what the 97-2003 format
        // holds, by row or by column.
        for (const QByteArray& ref : { QByteArray("A65537"), QByteArray("IW1") }) {
            // Each reference lies one step past the smaller format: row 65537 follows the last
            // row, 65536, and IW is column 9 * 26 + 23 = 257, following IV, the 256th. The book
            // opens, as an .xlsx file may hold such cells.
            QVERIFY(writeHandXlsx(path("big.xlsx"), "<row><c r=\"" + ref + "\"><v>1</v></c></row>", ""));
            auto big = Workbook::open(path("big.xlsx"), &error);
            QVERIFY2(big, qPrintable(error));
            QVERIFY(writeBytes(path("big.xls"), QByteArray()));
            QVERIFY(!big->saveAs(path("big.xls"), Workbook::Xls, &error));
            QVERIFY2(error.contains("97-2003"), qPrintable(error));
            // The target was made empty above and must still be empty: the refusal comes before
            // anything is written to it.
            QCOMPARE(fileBytes(path("big.xls")), QByteArray());
        }
        // The last row and column that fit.
        QVERIFY(writeHandXlsx(path("fits.xlsx"), "<row><c r=\"IV65536\"><v>1</v></c></row>", ""));
        auto fits = Workbook::open(path("fits.xlsx"), &error);
        QVERIFY2(fits, qPrintable(error));
        QVERIFY2(fits->saveAs(path("fits.xls"), Workbook::Xls, &error), qPrintable(error));
        auto back = Workbook::open(path("fits.xls"), &error);
        QVERIFY2(back, qPrintable(error));
        // IV65536 counted from 0 is row 65535, column 255. The cell has to survive both the
        // reading and the writing in the other format.
        QCOMPARE(back->cellText(0, 65535, 255), QStringLiteral("1"));
    }

    // What a hand-made package may name, at the edges of the sheet and of
    // its text table.
    void xlsxReferences_data()
    {
        // The row and column where the text is expected count from 0, while the references in the
        // XML count from 1. Where the open must fail, the two numbers are fillers.
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text"); // empty: the open fails
        // The end of a cell element whose start each row writes itself, with or without a
        // reference. It asks for text 0, which is "a" in the table the test supplies.
        const QByteArray s0 = "t=\"s\"><v>0</v></c>";
        // A valid cell of the format is still refused, because the reader takes a smaller area:
        // 100,000 rows and 1000 columns. ALL is column 1 * 676 + 12 * 26 + 12 = 1000, the last one
        // read, and ALM is the first one too many.
        QTest::newRow("last cell of the format") << QByteArray("<row><c r=\"XFD1048576\" " + s0 + "</row>") << 0 << 0 << "";
        QTest::newRow("last cell read") << QByteArray("<row><c r=\"ALL100000\" " + s0 + "</row>") << 99999 << 999 << "a";
        QTest::newRow("row past those read") << QByteArray("<row><c r=\"A100001\" " + s0 + "</row>") << 0 << 0 << "";
        QTest::newRow("column past those read") << QByteArray("<row><c r=\"ALM1\" " + s0 + "</row>") << 0 << 0 << "";
        QTest::newRow("row past the last") << QByteArray("<row><c r=\"A1048577\" " + s0 + "</row>") << 0 << 0 << "";
        QTest::newRow("four letters") << QByteArray("<row><c r=\"AAAA1\" " + s0 + "</row>") << 0 << 0 << "";
        QTest::newRow("small letters") << QByteArray("<row><c r=\"b2\" " + s0 + "</row>") << 0 << 0 << "";
        QTest::newRow("signed row") << QByteArray("<row><c r=\"B+2\" " + s0 + "</row>") << 0 << 0 << "";
        QTest::newRow("negative row") << QByteArray("<row><c r=\"B-2\" " + s0 + "</row>") << 0 << 0 << "";
        QTest::newRow("no letters") << QByteArray("<row><c r=\"12\" " + s0 + "</row>") << 0 << 0 << "";
        QTest::newRow("no digits") << QByteArray("<row><c r=\"B\" " + s0 + "</row>") << 0 << 0 << "";
        // The cell has no reference of its own, so its place comes from the row's number and its
        // position in the row: row 99999, column 0.
        QTest::newRow("row number 100000") << QByteArray("<row r=\"100000\"><c " + s0 + "</row>") << 99999 << 0 << "a";
        QTest::newRow("row number 1048577") << QByteArray("<row r=\"1048577\"><c " + s0 + "</row>") << 0 << 0 << "";
        QTest::newRow("row number 0") << QByteArray("<row r=\"0\"><c " + s0 + "</row>") << 0 << 0 << "";
        // The table has two texts, so index 1 is the last good one. The two rows after this try 2
        // and -1.
        QTest::newRow("last text") << QByteArray("<row><c r=\"C3\" t=\"s\"><v>1</v></c></row>") << 2 << 2 << "b";
        QTest::newRow("text past the last") << QByteArray("<row><c r=\"C3\" t=\"s\"><v>2</v></c></row>") << 0 << 0 << "";
        QTest::newRow("negative text") << QByteArray("<row><c r=\"C3\" t=\"s\"><v>-1</v></c></row>") << 0 << 0 << "";
        QTest::newRow("infinite number") << QByteArray("<row><c r=\"D4\"><v>inf</v></c></row>") << 3 << 3 << "inf";
        QTest::newRow("number with exponent") << QByteArray("<row><c r=\"D4\"><v>1e3</v></c></row>") << 3 << 3 << "1000";
        QTest::newRow("error cell") << QByteArray("<row><c r=\"D4\" t=\"e\"><v>#DIV/0!</v></c></row>") << 3 << 3
                                    << "#DIV/0!";
        QTest::newRow("false") << QByteArray("<row><c r=\"D4\" t=\"b\"><v>0</v></c></row>") << 3 << 3 << "FALSE";
        // These cells have no references and take their columns by counting. The thousandth lands
        // in column 999, the last one read; one more must make the open fail, just as a written
        // reference past it does.
        QByteArray full = "<row>";
        for (int c = 0; c < 1000; ++c)
            full += "<c><v>7</v></c>";
        QTest::newRow("1000 cells in a row") << full + "</row>" << 0 << 999 << "7";
        QTest::newRow("1001 cells in a row") << full + "<c><v>7</v></c></row>" << 0 << 0 << "";
    }

    void xlsxReferences()
    {
        QFETCH(QByteArray, rows);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QVERIFY(writeHandXlsx(path("refs.xlsx"), rows, "<si><t>a</t></si><si><t>b</t></si>"));
        QString error;
        auto book = Workbook::open(path("refs.xlsx"), &error);
        if (text.isEmpty()) {
            QVERIFY(!book);
            // Any of the three messages will do: a place outside the sheet, a text the table does
            // not hold, or a place past the area the reader takes. The check makes sure that the
            // refusal is about the reference and not about something else in the package.
            QVERIFY2(error.contains("outside") || error.contains("does not hold") || error.contains("beyond row 100,000"),
                     qPrintable(error));
            return;
        }
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->cellText(0, row, column), text);
        // Only the row of 1000 cells expects 1000 of them. ALL100000 has column 999 as well, but
        // lies in row 99999, so both coordinates are needed to tell the two apart.
        QCOMPARE(book->sheet(0).cells.size(), column == 999 && row == 0 ? 1000 : 1);
    }

    // Row heights, merges, relation targets and the title of a hand-made
    // package: what is kept and what is passed over.
    void xlsxPartsReadBack()
    {
        // A height counts only when it is marked as custom, by "1" or "true", and lies between 0
        // and 409. Of the six rows three pass, the first, second and sixth, which are 0, 1 and 5
        // counted from 0. The third has no mark, the fourth is too high and the fifth negative.
        const QByteArray rows = "<row r=\"1\" customHeight=\"1\" ht=\"22\"><c r=\"A1\"><v>1</v></c></row>"
                                "<row r=\"2\" customHeight=\"true\" ht=\"30.5\"/>"
                                "<row r=\"3\" ht=\"40\"/>"
                                "<row r=\"4\" customHeight=\"1\" ht=\"410\"/>"
                                "<row r=\"5\" customHeight=\"1\" ht=\"-1\"/>"
                                "<row r=\"6\" customHeight=\"1\" ht=\"409\"/>";
        // Two of the four are usable: B2:C3 becomes rows 1 to 2 and columns 1 to 2, and E5 alone
        // is a range of one cell. The backwards range and the one with an impossible column are
        // passed over without failing the read.
        const QByteArray merges = "<mergeCells><mergeCell ref=\"B2:C3\"/><mergeCell ref=\"E5\"/>"
                                  "<mergeCell ref=\"C3:B2\"/><mergeCell ref=\"ZZZZ1:A1\"/></mergeCells>";
        const QByteArray sheet = "<?xml version=\"1.0\"?><worksheet "
                                 "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
            + rows + "</sheetData>" + merges + "</worksheet>";
        // Defines rId1 for the worksheet and nothing else. There is no text table, which is why
        // the one cell of this sheet is a number.
        auto rels = [](const QByteArray& target) {
            return "<?xml version=\"1.0\"?><Relationships "
                   "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                   "relationships/worksheet\" Target=\"" + target + "\"/></Relationships>";
        };
        const QByteArray core = "<?xml version=\"1.0\"?><cp:coreProperties "
                                "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                                "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Hall &amp; seats</dc:title>"
                                "</cp:coreProperties>";
        // Three spellings of the same part: from the root of the package with a leading slash,
        // with a backslash, and with steps through "." and "..". The last two start from xl/, the
        // folder of the workbook part, and all three must lead to xl/sheets/one.xml.
        const QList<QPair<QByteArray, QByteArray>> targets{ { "/xl/sheets/one.xml", "xl/sheets/one.xml" },
                                                            { "sheets\\one.xml", "xl/sheets/one.xml" },
                                                            { "./sheets/../sheets/one.xml", "xl/sheets/one.xml" } };
        for (const auto& t : targets) {
            QVERIFY(writeZip(path("parts.xlsx"), { { "xl/workbook.xml", minimalWorkbookXml() },
                                                   { "xl/_rels/workbook.xml.rels", rels(t.first) },
                                                   { QString::fromLatin1(t.second), sheet },
                                                   { "docProps/core.xml", core } }));
            QString error;
            auto book = Workbook::open(path("parts.xlsx"), &error);
            QVERIFY2(book, qPrintable(t.first + ": " + error.toUtf8()));
            QCOMPARE(book->title(), QStringLiteral("Hall & seats"));
            QCOMPARE(book->cellText(0, 0, 0), QStringLiteral("1"));
            const Workbook::Sheet& s = book->sheet(0);
            // The maps must be equal as a whole, so a height kept by mistake for the rows 2, 3 or
            // 4 would fail as surely as one of the three being lost.
            QCOMPARE(s.rowHeights, (QMap<int, double>{ { 0, 22 }, { 1, 30.5 }, { 5, 409 } }));
            QCOMPARE(s.merges.size(), 2);
            QCOMPARE(QList<int>({ s.merges[0].firstRow, s.merges[0].firstColumn, s.merges[0].lastRow,
                                  s.merges[0].lastColumn }),
                     QList<int>({ 1, 1, 2, 2 }));
            QCOMPARE(QList<int>({ s.merges[1].firstRow, s.merges[1].firstColumn, s.merges[1].lastRow,
                                  s.merges[1].lastColumn }),
                     QList<int>({ 4, 4, 4, 4 }));
        }
        // A target that climbs out of the package names no part of it.
        QVERIFY(writeZip(path("parts.xlsx"), { { "xl/workbook.xml", minimalWorkbookXml() },
                                               { "xl/_rels/workbook.xml.rels", rels("../../one.xml") },
                                               { "one.xml", sheet } }));
        QString error;
        // From xl/ the target goes up two folders where there is only one. The package does hold a
        // one.xml at its root, so a reader that simply stopped at the root would find a sheet and
        // open the file; the refusal shows that it does not.
        QVERIFY(!Workbook::open(path("parts.xlsx"), &error));
    }

    // A 97-2003 file larger than any workbook is refused before it is read.
    void hugeXlsIsRefusedUnread()
    {
        QFile f(path("huge.xls"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The mark at the start of a compound file, so that the file is taken for a 97-2003
        // workbook and is refused for its size. The length is given because this is binary data,
        // not text.
        f.write("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
        // Sparse: no disk and no memory for the rest.
        QVERIFY(f.resize(qint64(256) * 1024 * 1024 + 1));
        f.close();
        QString error;
        QVERIFY(!Workbook::open(path("huge.xls"), &error));
        QVERIFY2(error.contains("too large"), qPrintable(error));
        // Removed at once, since the folder otherwise keeps its files until the end of the run.
        QFile::remove(path("huge.xls"));
    }

    // Each link of a 97-2003 file's structure that the reader would follow
    // is checked first: a broken one is reported as such, whatever the
    // rest of the file holds.
    void brokenCompoundFiles_data()
    {
        // Each row overwrites one little-endian field of a sound file: where, with what, and how
        // many bytes wide. Sector n starts at 512 + n * 512, and a directory entry takes 128 bytes
        // with the stream's first sector at 116 and its length at 120.
        QTest::addColumn<int>("offset");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("size");
        // The file: header, one FAT sector (sector 0), the directory
        // (sector 1, at 1024) with the root, "Workbook" at 1152 and the
        // title stream at 1280, then the streams.
        QTest::newRow("sector size 1024") << 30 << quint32(10) << 2;
        // The two sector sizes are stored as powers of two: 10 stands for 1024 and 7 for 128,
        // where 9 and 6 are the usual values.
        QTest::newRow("mini sector size 128") << 32 << quint32(7) << 2;
        QTest::newRow("two FAT sectors listed as one") << 44 << quint32(2) << 4;
        QTest::newRow("FAT sector outside the file") << 76 << quint32(100000) << 4;
        QTest::newRow("directory outside the file") << 48 << quint32(100000) << 4;
        // A length of 1 MiB, far more than the sectors linked to the stream can hold. A reader
        // that trusted the length would run off the end of the chain.
        QTest::newRow("stream longer than its chain") << 1152 + 120 << quint32(1 << 20) << 4;
        QTest::newRow("stream starting outside the file") << 1152 + 116 << quint32(100000) << 4;
        // A stream under 4096 bytes is looked up in the mini stream, so with a length of 100 the
        // reader would turn to one that this file does not have.
        QTest::newRow("small stream without a mini stream") << 1152 + 120 << quint32(100) << 4;
        // The table of sector links is sector 0, at byte 512, with 4 bytes for each sector. Entry
        // 1 belongs to the directory's sector; holding 1, it names itself as its own successor.
        QTest::newRow("directory chain into itself") << 512 + 4 * 1 << quint32(1) << 4;
    }

    void brokenCompoundFiles()
    {
        QFETCH(int, offset);
        QFETCH(quint32, value);
        QFETCH(int, size);
        auto book = Workbook::create(Workbook::Xls);
        QVERIFY(book->setText(0, 0, 0, QStringLiteral("x")));
        book->setTitle(QStringLiteral("t"));
        QString error;
        QVERIFY(book->save(path("sound.xls"), &error));
        QByteArray bytes = fileBytes(path("sound.xls"));
        // The unpatched file must open. Only then does the refusal further down prove something
        // about the one field that was changed.
        QVERIFY(Workbook::open(path("sound.xls"), &error));
        // The width matters: the two size fields at 30 and 32 are neighbours of two bytes each,
        // and four bytes written at 30 would overwrite both.
        if (size == 2)
            qToLittleEndian<quint16>(quint16(value), bytes.data() + offset);
        else
            qToLittleEndian<quint32>(value, bytes.data() + offset);
        QVERIFY(writeBytes(path("broken.xls"), bytes));
        QVERIFY(!Workbook::open(path("broken.xls"), &error));
        QVERIFY2(error.contains("sector chains are broken"), qPrintable(error));
    }

    // A file cut anywhere, or whose header promises sectors larger than
    // the file, is checked without a read past its last byte.
    void cutCompoundFilesAreReadInBounds_data()
    {
        // The sector size as a power of two, as the header stores it: 9 for 512, 12 for 4096.
        QTest::addColumn<int>("shift");
        QTest::newRow("sectors of 512") << 9;
        QTest::newRow("header claims sectors of 4096") << 12;
    }

    void cutCompoundFilesAreReadInBounds()
    {
        QFETCH(int, shift);
        auto book = Workbook::create(Workbook::Xls);
        for (int r = 0; r < 300; ++r)
            QVERIFY(book->setText(0, r, 0, QStringLiteral("member %1").arg(r)));
        book->setTitle(QStringLiteral("t"));
        QString error;
        QVERIFY(book->save(path("cut.xls"), &error));
        QByteArray whole = fileBytes(path("cut.xls"));
        // Offset 30 is the header's sector size. With 9 the file stays as written; with 12 it
        // claims sectors eight times as large as they are, so positions worked out from the header
        // soon fall behind the end.
        qToLittleEndian<quint16>(quint16(shift), whole.data() + 30);
        // Lengths one byte beside the borders at 512 and 1024, and the whole file without its last
        // byte. The loop below adds each multiple of 64, from no bytes at all up to the full size
        // when that is such a multiple, as it is for a file of whole 512-byte sectors.
        QList<int> cuts{ 513, 1023, 1025, int(whole.size()) - 1 };
        for (int n = 0; n <= int(whole.size()); n += 64)
            cuts.append(n);
        for (int n : cuts) {
            // Made anew for each length, so the guard page follows the last byte of this cut. It
            // has to live until the check is done, as the bytes handed over are not a copy.
            const GuardedBytes guarded(whole.left(n));
            QVERIFY(guarded.isValid());
            const bool ok = WorkbookFormats::checkCompoundFile(guarded.bytes(), &error);
            // Only the whole file of the sound header is sound.
            QVERIFY2(ok == (shift == 9 && n >= whole.size()), qPrintable(QString::number(n)));
        }
    }

    // Workbooks LibreOffice wrote (tests/platform/fixtures/make_fixtures.py):
    // cells read as LibreOffice and xlrd show them, formula results and
    // dates included, the same from both formats.
    void libreOfficeWorkbooksRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << QStringLiteral("libreoffice-members.xls");
        QTest::newRow("xlsx") << QStringLiteral("libreoffice-members.xlsx");
    }

    void libreOfficeWorkbooksRead()
    {
        // Both files are held against the same list of sheet, row, column and text, so a
        // difference between the two readers shows up as a failure in one of them.
        QFETCH(QString, file);
        QString error;
        auto book = Workbook::open(QStringLiteral(KEL_TESTS_DIR "/platform/fixtures/") + file, &error);
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->sheetNames(), (QStringList{ "Members", "Other" }));
        // Each entry shows what a user would see in the cell, not what is stored: dates come as
        // year-month-day whatever their format, formulas as their result, booleans as words. An
        // empty text means the cell is empty.
        const QList<std::tuple<int, int, int, QString>> cells{
            { 0, 0, 0, "Members of the hall" },
            { 0, 2, 3, "Picture Name" },
            { 0, 3, 0, QString::fromUtf8("张三") },
            { 0, 3, 2, "1" },
            { 0, 4, 3, "" },
            { 0, 5, 0, "Wang Wu" },           // a formula's text
            { 0, 5, 1, "2024-03-01" },        // YYYY-MM-DD
            { 0, 6, 1, "2024-03-01 08:30:00" },
            { 0, 6, 2, "4" },                 // a formula's number
            { 0, 7, 1, "2024-03-01" },        // m/d/yy
            { 0, 7, 2, "TRUE" },              // a formula's boolean
            { 0, 7, 3, "#DIV/0!" },           // a formula's error
            { 0, 8, 0, QString(10000, QChar(u'长')) + "end" },
            { 0, 8, 1, "13800138000" },
            { 0, 9, 0, "" },
            { 0, 9, 1, "no name in this row" },
            { 1, 2, 0, "3" },                 // =SUM(A1:A2)
            { 1, 0, 1, "merged" },
            { 1, 0, 3, "2024-03-01" },        // DD.MM.YYYY
        };
        for (const auto& [sheet, row, column, text] : cells)
            QCOMPARE(book->cellText(sheet, row, column), text);
        QCOMPARE(book->sheet(0).merges.size(), 1);
        const Workbook::Merge m = book->sheet(0).merges.at(0);
        // Row 0, columns 0 to 3, which is A1:D1.
        QCOMPARE(QList<int>({ m.firstRow, m.firstColumn, m.lastRow, m.lastColumn }), QList<int>({ 0, 0, 0, 3 }));
        const Workbook::Range used = book->usedRange(0);
        QCOMPARE(used.rowCount, 10);
        QCOMPARE(used.columnCount, 4);
    }

    // What a rewrite would lose of a file: everything of another program's
    // file that our writers do not write, nothing of a file of plain values
    // or of our own files (merged ranges with their alignment, row heights).
    void unkeptContent_data()
    {
        // A name with a folder in it is a fixture; a bare name is a file the test writes itself.
        // The list is compared as a whole, so the order of the entries counts as well as their
        // wording.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("lost");
        // Column widths are kept.
        const QStringList members{ "formulas", "number and date formats", "fonts, fills, borders or alignment" };
        const QString fixtures = QStringLiteral(KEL_TESTS_DIR "/platform/fixtures/");
        QTest::newRow("LibreOffice .xls") << fixtures + "libreoffice-members.xls" << members;
        QTest::newRow("LibreOffice .xlsx") << fixtures + "libreoffice-members.xlsx" << members;
        QTest::newRow("LibreOffice .xls of values") << fixtures + "libreoffice-plain.xls" << QStringList();
        QTest::newRow("LibreOffice .xlsx of values") << fixtures + "libreoffice-plain.xlsx" << QStringList();
        // gnumeric names each sheet's title and print area and writes its
        // cells in Calibri on a fill of the window's colour: all carried.
        QTest::newRow("gnumeric .xls of values") << fixtures + "gnumeric-plain.xls" << QStringList();
        QTest::newRow("gnumeric .xls, print area of cells")
            << fixtures + "gnumeric-printarea.xls" << QStringList{ "named ranges" };
        QTest::newRow("gnumeric .xls, bold header")
            << fixtures + "gnumeric-bold.xls" << QStringList{ "fonts, fills, borders or alignment" };
        QTest::newRow("our .xls") << "ours.xls" << QStringList();
        QTest::newRow("our .xlsx") << "ours.xlsx" << QStringList();
    }

    void unkeptContent()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, lost);
        QString error;
        // The fixtures come with a full path and our own files with a bare name, so the slash is
        // enough to tell them apart.
        const bool ours = !file.contains(QLatin1Char('/'));
        if (ours) {
            auto ours = Workbook::create(file.endsWith("xls") ? Workbook::Xls : Workbook::Xlsx);
            QVERIFY(ours->setText(0, 0, 0, QStringLiteral("Title")));
            // Centred both ways, while the merge after it is left-aligned and not centred
            // vertically. The two differ in both properties, so mixing them up on the way through
            // the file would be noticed at the end.
            QVERIFY(ours->mergeRange(merge(0, 0, 0, 3, Workbook::AlignCenter, true), 0));
            QVERIFY(ours->mergeRange(merge(2, 0, 3, 1, Workbook::AlignLeft, false), 0));
            QVERIFY(ours->setRowHeight(0, 0, 30));
            QVERIFY(ours->setNumber(0, 1, 0, 13800138000.0));
            ours->sheets().append(Workbook::Sheet{ QStringLiteral("Second"), {}, {}, {} });
            QVERIFY(ours->setText(1, 4, 4, QString::fromUtf8("张三")));
            // From here on the name means the file in the temporary folder, and the open below
            // serves both kinds of row.
            file = path(file);
            QVERIFY2(ours->save(file, &error), qPrintable(error));
        }
        auto book = Workbook::open(file, &error);
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->unkeptContent(), lost);
        if (ours) {
            // The merged ranges come back with their alignment.
            QCOMPARE(book->sheet(0).merges.size(), 2);
            // The merges are expected in the order in which they were added.
            QCOMPARE(int(book->sheet(0).merges.at(0).align), int(Workbook::AlignCenter));
            QVERIFY(book->sheet(0).merges.at(0).verticalCenter);
            QCOMPARE(int(book->sheet(0).merges.at(1).align), int(Workbook::AlignLeft));
        }
    }

    // A chart or a picture LibreOffice put on a sheet: a rewrite would lose
    // it, in either format, and the workbook says so.
    void drawingsAreUnkept_data()
    {
        // The second column is the name of the file's second sheet, which the test expects after
        // "Seats".
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("second");
        for (const char* ext : { "xls", "xlsx" }) {
            QTest::addRow("chart, .%s", ext) << QStringLiteral("libreoffice-chart.%1").arg(ext) << "Chart";
            QTest::addRow("picture, .%s", ext) << QStringLiteral("libreoffice-picture.%1").arg(ext) << "Picture";
        }
    }

    void drawingsAreUnkept()
    {
        QFETCH(QString, file);
        QFETCH(QString, second);
        QString error;
        auto book = Workbook::open(QStringLiteral(KEL_TESTS_DIR "/platform/fixtures/") + file, &error);
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->sheetNames(), (QStringList{ "Seats", second }));
        // Only asks that this entry is in the list, since such a file may lose other things too,
        // such as its formats.
        QVERIFY2(book->unkeptContent().contains(QStringLiteral("pictures, charts or comments")),
                 qPrintable(book->unkeptContent().join(", ")));
    }

    // A read whose cancel flag is up gives no workbook and says why; with
    // the flag down it reads as any other.
    void cancelledReadGivesNothing_data()
    {
        // Each file is read twice, with the flag up and with it down, so a reader that always gave
        // up would fail as well as one that ignored the flag.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("cancel");
        for (const char* file : { "libreoffice-4000.xls", "libreoffice-4000.xlsx" }) {
            QTest::addRow("%s, cancelled", file) << file << true;
            QTest::addRow("%s, not cancelled", file) << file << false;
        }
    }

    void cancelledReadGivesNothing()
    {
        QFETCH(QString, file);
        QFETCH(bool, cancel);
        // Set before the read starts and not touched again, so the result does not depend on
        // timing.
        const std::atomic_bool flag{ cancel };
        QString error;
        auto book = Workbook::open(QStringLiteral(KEL_TESTS_DIR "/platform/fixtures/") + file, &error, &flag);
        QCOMPARE(!book, cancel);
        // Also checks the good case: a read that succeeds leaves the error text empty.
        QCOMPARE(error, cancel ? QStringLiteral("The reading of the workbook was cancelled.") : QString());
        // Row 3 holds the fourth member, as rows count from 0.
        if (book)
            QCOMPARE(book->cellText(0, 3, 0), QStringLiteral("M4"));
    }

    // A file is read back before it replaces anything: one that would not
    // read as the workbook given (a sheet name longer than a 97-2003 file
    // holds) is not written, and the old file stays.
    void writesAreReadBackFirst()
    {
        auto old = Workbook::create(Workbook::Xls);
        QVERIFY(old->setText(0, 0, 0, QStringLiteral("old")));
        QString error;
        QVERIFY(old->save(path("readback.xls"), &error));
        const QByteArray before = fileBytes(path("readback.xls"));
        auto book = Workbook::create(Workbook::Xls);
        // Set on the sheet directly, where no setter can refuse it. A sheet name in a 97-2003
        // workbook has at most 31 characters, so 40 cannot come back as they were given.
        book->sheets()[0].name = QString(40, QChar(u'n'));
        QVERIFY(book->setText(0, 0, 0, QStringLiteral("new")));
        QVERIFY(!book->save(path("readback.xls"), &error));
        QVERIFY2(error.contains("does not read back"), qPrintable(error));
        QCOMPARE(fileBytes(path("readback.xls")), before);
    }

    // A killed .xlsx export leaves no file of its own beside the target,
    // and the target is the old file or the new one, whole.
    void killedXlsxExportLeavesNothing()
    {
        // A folder of its own rather than the shared one, because the test lists the folder and
        // must find nothing but what the child left there.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString target = folder.filePath(QStringLiteral("seats.xlsx"));
        // The eight rounds use the same target. In the first there may be no file yet when the
        // child dies; once one has been written, the next child is killed while it replaces a
        // complete file.
        for (int i = 0; i < 8; ++i) {
            QProcess child;
            // The child is this same program; main sees the option and calls writeForever instead
            // of running the tests.
            child.setProgram(QCoreApplication::applicationFilePath());
            child.setArguments({ QStringLiteral("--write-forever"), target });
            child.start();
            QVERIFY(child.waitForStarted(10000));
            // The child prints a line once its workbook is filled and before its first save.
            // Waiting for it keeps the slow filling out of the random delay, so the kill falls
            // into the time of writing.
            QVERIFY(child.waitForReadyRead(20000));
            // Somewhere in the middle of a write.
            QTest::qWait(int(QRandomGenerator::global()->bounded(5, 120)));
            // On Unix this is SIGKILL, which a process cannot catch: the child gets no chance to
            // tidy up, so what lies in the folder depends only on how the writer works.
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
            // Hidden files are listed too, so a temporary file beside the target would show up
            // here. No file at all is fine, as the first save may not have finished.
            QVERIFY2(left.isEmpty() || left == QStringList{ "seats.xlsx" }, qPrintable(left.join(", ")));
            if (!left.isEmpty()) {
                QString error;
                auto book = Workbook::open(target, &error);
                QVERIFY2(book, qPrintable(error));
                // The last cell that writeForever fills. A file cut short would fail to open or
                // lack it.
                QCOMPARE(book->cellText(0, 1999, 9), QStringLiteral("cell 1999/9"));
            }
        }
    }

    void numberFormats_data()
    {
        // A format is given by its id and its code. In the rows with an empty code the id alone
        // decides, from the built-in table; the others carry a code of the file's own.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        using K = WorkbookFormats::NumberKind;
        QTest::newRow("General") << 0 << "" << int(K::Plain);
        QTest::newRow("0.00") << 2 << "" << int(K::Plain);
        QTest::newRow("built-in m/d/yy") << 14 << "" << int(K::Date);
        QTest::newRow("built-in h:mm") << 20 << "" << int(K::Time);
        QTest::newRow("built-in m/d/yy h:mm") << 22 << "" << int(K::DateTime);
        QTest::newRow("built-in [h]:mm:ss") << 46 << "" << int(K::Time);
        QTest::newRow("built-in text") << 49 << "" << int(K::Plain);
        QTest::newRow("yyyy-mm-dd") << 164 << "yyyy-mm-dd" << int(K::Date);
        QTest::newRow("locale and month name") << 165 << "[$-409]mmmm d, yyyy;@" << int(K::Date);
        QTest::newRow("time with AM/PM") << 166 << "h:mm AM/PM" << int(K::Time);
        QTest::newRow("elapsed hours") << 167 << "[h]:mm" << int(K::Time);
        QTest::newRow("date and time") << 168 << "YYYY-MM-DD HH:MM:SS" << int(K::DateTime);
        // The letters d, y and s stand between quotes and are shown as they are, so they do not
        // make a date of the number. The next row has a "d" inside the brackets of a colour, which
        // must not count either.
        QTest::newRow("quoted letters") << 169 << "\"days: \"0" << int(K::Plain);
        QTest::newRow("colour and thousands") << 170 << "[Red]#,##0.00" << int(K::Plain);
        QTest::newRow("currency with a name") << 171 << "#,##0 \"mdhsy\"" << int(K::Plain);
        QTest::newRow("Chinese date") << 172 << "yyyy\"年\"m\"月\"d\"日\"" << int(K::Date);
    }

    void numberFormats()
    {
        QFETCH(int, id);
        QFETCH(QString, code);
        QFETCH(int, kind);
        QCOMPARE(int(WorkbookFormats::numberKind(id, code)), kind);
    }

    void datesOfBothCalendars_data()
    {
        // The serial number of a day, which calendar it counts in, what part of it to show, and
        // the text expected. An empty text means the number has no date.
        QTest::addColumn<double>("serial");
        QTest::addColumn<bool>("date1904");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        using K = WorkbookFormats::NumberKind;
        QTest::newRow("day 1") << 1.0 << false << int(K::Date) << "1900-01-01";
        // Serial 59 is 28 February and 61 is 1 March. The 60 between them belongs to 29 February
        // 1900, a day the format counts although it never was, so numbers before and after it need
        // a different offset.
        QTest::newRow("28 February 1900") << 59.0 << false << int(K::Date) << "1900-02-28";
        QTest::newRow("1 March 1900") << 61.0 << false << int(K::Date) << "1900-03-01";
        QTest::newRow("2024-03-01") << 45352.0 << false << int(K::Date) << "2024-03-01";
        QTest::newRow("noon") << 45352.5 << false << int(K::DateTime) << "2024-03-01 12:00:00";
        QTest::newRow("time only") << 0.75 << false << int(K::Time) << "18:00:00";
        // 86399.4 seconds are 23:59:59 and a bit. Neither the rounding nor the inexact fraction
        // may carry it over to midnight of the next day.
        QTest::newRow("a second before midnight") << 45352.0 + 86399.4 / 86400 << false << int(K::DateTime)
                                                   << "2024-03-01 23:59:59";
        QTest::newRow("1904 day 0") << 0.0 << true << int(K::Date) << "1904-01-01";
        // The two calendars lie 1462 days apart: 43890 + 1462 = 45352, the number that gives the
        // same date in the other calendar above.
        QTest::newRow("1904 calendar") << 43890.0 << true << int(K::Date) << "2024-03-01";
        QTest::newRow("negative") << -1.0 << false << int(K::Date) << "";
        // One past 2958465, the number of 31 December 9999.
        QTest::newRow("after 9999") << 2958466.0 << false << int(K::Date) << "";
    }

    void datesOfBothCalendars()
    {
        QFETCH(double, serial);
        QFETCH(bool, date1904);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QCOMPARE(WorkbookFormats::dateText(serial, date1904, WorkbookFormats::NumberKind(kind)), text);
    }

    // A workbook of more cells than any member list or seat table is
    // refused with a message, however small its file.
    void tooManyCellsAreRefused()
    {
        // 1000 cells in each of 1001 rows make 1,001,000, just over the bound. Rows and columns
        // alone stay within what the reader takes, so only the total can be the reason for the
        // refusal.
        QByteArray row = "<row>";
        for (int c = 0; c < 1000; ++c)
            row += "<c><v>1</v></c>";
        row += "</row>";
        QByteArray rows;
        rows.reserve(row.size() * 1001);
        for (int r = 0; r < 1001; ++r)
            rows += row;
        QVERIFY(writeHandXlsx(path("cells.xlsx"), rows, QByteArray()));
        // About 15 MB of XML repeat one row and shrink to less than 1 MiB. This makes sure the
        // test really shows a small file being refused, so the size on disk cannot be what the
        // reader goes by.
        QVERIFY(QFileInfo(path("cells.xlsx")).size() < 1024 * 1024);
        QString error;
        QVERIFY(!Workbook::open(path("cells.xlsx"), &error));
        QVERIFY2(error.contains("more than 1,000,000 cells"), qPrintable(error));
        QFile::remove(path("cells.xlsx"));
    }

    // Texts spread over several CONTINUE records, in one-byte and two-byte
    // characters and switching between them, read whole.
    void longXlsTextsReadWhole()
    {
        auto book = Workbook::create(Workbook::Xls);
        // Two-byte characters follow a text of 32767 one-byte ones, and a short one-byte text
        // comes last. The table changes width twice, and an error in counting bytes in the long
        // texts would spoil the short one.
        const QString wide = QString(20000, QChar(u'张')) + QStringLiteral("end");
        QVERIFY(book->setText(0, 0, 0, QString(32767, QChar(u'x'))));
        QVERIFY(book->setText(0, 1, 0, wide));
        QVERIFY(book->setText(0, 2, 0, QStringLiteral("after")));
        QString error;
        QVERIFY(book->save(path("long.xls"), &error));
        auto read = Workbook::open(path("long.xls"), &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->cellText(0, 0, 0), QString(32767, QChar(u'x')));
        QCOMPARE(read->cellText(0, 1, 0), wide);
        QCOMPARE(read->cellText(0, 2, 0), QStringLiteral("after"));
    }

    void usedRangeAndFind()
    {
        // Rows without a number follow the last one; cells without a
        // reference follow theirs; declared dimensions are ignored.
        const QByteArray rows =
            "<row r=\"3\"><c r=\"C3\" t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c></row>"
            "<row><c r=\"C4\" t=\"inlineStr\"><is><r><t>Rich</t></r><r><t> text</t></r></is></c>"
            "<c r=\"D4\" t=\"b\"><v>1</v></c></row>"
            "<row r=\"6\"><c r=\"E6\"><v>12</v></c><c r=\"F6\" t=\"str\"><f>A1</f><v>=x</v></c></row>";
        // The second text is made of two runs, " Na" and "me ", which join to " Name " with its
        // spaces kept. The reading aid in rPh is not part of the text.
        const QByteArray shared = "<si><t>Picture Name</t></si><si><r><t> Na</t></r><r><t>me </t></r>"
                                  "<rPh><t>ignored</t></rPh></si>";
        QVERIFY(writeHandXlsx(path("range.xlsx"), rows, shared));
        QString error;
        auto book = Workbook::open(path("range.xlsx"), &error);
        QVERIFY2(book, qPrintable(error));
        const Workbook::Range r = book->usedRange(0);
        // The cells are C3, D3, C4, D4, E6 and F6. That is rows 2 to 5 and columns 2 to 5 counted
        // from 0, so four of each, with row 4 empty in between.
        QCOMPARE(r.row, 2);
        QCOMPARE(r.column, 2);
        QCOMPARE(r.rowCount, 4);
        QCOMPARE(r.columnCount, 4);
        QCOMPARE(book->cellText(0, 2, 3), QStringLiteral(" Name "));
        QCOMPARE(book->cellText(0, 3, 2), QStringLiteral("Rich text"));
        QCOMPARE(book->cellText(0, 3, 3), QStringLiteral("TRUE"));
        // A formula's text result that begins with "=" is read as a text, and the formula beside
        // it does not take its place.
        QCOMPARE(book->cellText(0, 5, 5), QStringLiteral("=x"));
        int row = -1, col = -1;
        // Whole cell, trimmed, without regard to case: "Name" is not
        // "Picture Name".
        QVERIFY(book->find(0, QStringLiteral("name"), Qt::CaseInsensitive, &row, &col));
        QCOMPARE(row, 2);
        QCOMPARE(col, 3);
        // The cell says "Name", so with regard to case "name" matches nothing in the sheet.
        QVERIFY(!book->find(0, QStringLiteral("name"), Qt::CaseSensitive, &row, &col));

        auto empty = Workbook::create(Workbook::Xls);
        const Workbook::Range e = empty->usedRange(0);
        QCOMPARE(e.row, 0);
        QCOMPARE(e.rowCount, 1);
        QCOMPARE(e.columnCount, 1);
    }

    // Keeping a workbook that was only read leaves its file alone; writing
    // keeps the other sheets and cells.
    void existingWorkbookKeepsItsContent()
    {
        auto book = Workbook::create(Workbook::Xls);
        book->sheets().append(Workbook::Sheet{ QStringLiteral("Second"), {}, {}, {} });
        QVERIFY(book->setText(1, 5, 5, QStringLiteral("keep me")));
        QVERIFY(book->setText(0, 10, 0, QStringLiteral("old row")));
        QString error;
        QVERIFY(book->save(path("keep.xls"), &error));
        const QByteArray before = fileBytes(path("keep.xls"));
        // The time is kept as well as the bytes, because a rewrite with the same content would
        // leave the bytes equal and only the time would give it away.
        const QDateTime time = QFileInfo(path("keep.xls")).lastModified();

        auto read = Workbook::open(path("keep.xls"), &error);
        QVERIFY(read);
        QVERIFY(!read->isChanged());
        QCOMPARE(fileBytes(path("keep.xls")), before);
        QCOMPARE(QFileInfo(path("keep.xls")).lastModified(), time);

        // Changes one cell of the first sheet. The save then has to carry over the second sheet
        // and the other cell from what was read, as nothing else in this book names them.
        QVERIFY(read->setText(0, 0, 0, QStringLiteral("new")));
        QVERIFY(read->save(path("keep.xls"), &error));
        auto again = Workbook::open(path("keep.xls"), &error);
        QCOMPARE(again->sheetNames(), (QStringList{ "Sheet1", "Second" }));
        QCOMPARE(again->cellText(0, 0, 0), QStringLiteral("new"));
        QCOMPARE(again->cellText(0, 10, 0), QStringLiteral("old row"));
        QCOMPARE(again->cellText(1, 5, 5), QStringLiteral("keep me"));
    }

    // A write that fails leaves the old file; the new one replaces it whole.
    void failedWriteKeepsTheOldFile()
    {
        auto book = Workbook::create(Workbook::Xlsx);
        QVERIFY(book->setText(0, 0, 0, QStringLiteral("first")));
        QString error;
        QVERIFY(book->save(path("whole.xlsx"), &error));
        const QByteArray before = fileBytes(path("whole.xlsx"));
        // A plain file, used below as if it were a folder.
        QVERIFY(writeBytes(path("plain"), "x"));
        // A folder path under a plain file cannot be written (root ignores
        // permissions, not this).
        QVERIFY(!book->saveAs(path("plain/inside.xlsx"), Workbook::Xlsx, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!book->saveAs(path("plain/inside.xls"), Workbook::Xls, &error));
        QCOMPARE(fileBytes(path("whole.xlsx")), before);
        // A sheet name the format cannot hold is reported, the file kept.
        book->sheets()[0].name = QStringLiteral("bad[name]");
        // Square brackets are not allowed in a sheet name. The good file from the start of the
        // test is the target here, so it is the one at risk.
        QVERIFY(!book->save(path("whole.xlsx"), &error));
        QVERIFY(error.contains("bad[name]"));
        QCOMPARE(fileBytes(path("whole.xlsx")), before);
        // Looks for the writer's temporary files in the folder all tests share, so one left behind
        // by an earlier test would be reported here too.
        QCOMPARE(QDir(m_dir.path()).entryList({ ".kel-*" }, QDir::Hidden | QDir::Files), QStringList());
    }

    // Workbooks gnumeric and LibreOffice wrote from one member list with
    // seat numbers shown as "007", percentages, currencies, dates, times
    // and booleans (gnumeric numbers its own formats from 50 in .xls and
    // from 100 in .xlsx): every cell reads as xlrd and openpyxl read it
    // (fixtures/formats.json, made with the fixtures).
    void otherProgramsFormatsRead_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* file : { "gnumeric-formats.xls", "gnumeric-formats.xlsx", "libreoffice-formats.xls",
                                  "libreoffice-formats.xlsx" })
            QTest::newRow(file) << file;
    }

    void otherProgramsFormatsRead()
    {
        QFETCH(QString, file);
        const QString fixtures = QStringLiteral(KEL_TESTS_DIR "/platform/fixtures/");
        // The file holds one list under the name of each workbook, with row, column and text for
        // each cell.
        const QJsonArray expected =
            QJsonDocument::fromJson(fileBytes(fixtures + "formats.json")).object().value(file).toArray();
        // A missing list or an unreadable file gives an empty array, and the loop below would then
        // compare nothing with nothing and pass.
        QVERIFY(expected.size() >= 32);
        QString error;
        auto book = Workbook::open(fixtures + file, &error);
        QVERIFY2(book, qPrintable(error));
        QStringList got, wanted;
        for (const QJsonValue& v : expected) {
            const QJsonArray cell = v.toArray();
            const int row = cell.at(0).toInt(), column = cell.at(1).toInt();
            // Both lists carry the cell's place in front of the text, so the first difference that
            // QCOMPARE reports also says where it is.
            got << QStringLiteral("%1,%2 %3").arg(row).arg(column).arg(book->cellText(0, row, column));
            wanted << QStringLiteral("%1,%2 %3").arg(row).arg(column).arg(cell.at(2).toString());
        }
        QCOMPARE(got, wanted);
        const Workbook::Range used = book->usedRange(0);
        // The used range must have as many cells as the list, so a stray cell outside the listed
        // area fails the test although no entry asks for it.
        QCOMPARE(used.rowCount * used.columnCount, int(expected.size()));
    }

    // A format the file defines reads by its code, whatever its id; the
    // built-in table serves ids the file leaves undefined.
    void formatsOfTheFileComeFirst_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        using K = WorkbookFormats::NumberKind;
        // The same id, 50, gives a plain number with the code "000" and a date without a code. A
        // reader that looked the id up first would turn a seat number into a date.
        QTest::newRow("50 as 000") << 50 << "000" << int(K::Plain);
        QTest::newRow("51 as currency") << 51 << "[$¥-804]#,##0.00" << int(K::Plain);
        QTest::newRow("52 as date") << 52 << "yyyy-mm-dd hh:mm" << int(K::DateTime);
        QTest::newRow("50 built in") << 50 << "" << int(K::Date);
        QTest::newRow("100 as 000") << 100 << "000" << int(K::Plain);
        QTest::newRow("102 as date") << 102 << "yyyy-mm-dd" << int(K::Date);
        QTest::newRow("103 as time") << 103 << "hh:mm:ss" << int(K::Time);
        QTest::newRow("9 as percent") << 9 << "0%" << int(K::Plain);
        QTest::newRow("14 as the file writes it") << 14 << "m/d/yy" << int(K::Date);
    }

    void formatsOfTheFileComeFirst()
    {
        QFETCH(int, id);
        QFETCH(QString, code);
        QFETCH(int, kind);
        QCOMPARE(int(WorkbookFormats::numberKind(id, code)), kind);
    }

    // Workbooks LibreOffice wrote with a hidden sheet, a protected sheet,
    // tab colours or an author and title, and with a hidden first sheet
    // before the active one and a sheet of its own defaults, page setup and
    // zoom (LibreOffice's and gnumeric's): read, then written back, the
    // file says the same of these, of its cells' fonts and of its names to
    // xlrd and openpyxl (check_workbook_features.py) as the other program's
    // did, or the workbook says what a rewrite would lose.
    void sheetFeaturesAreKeptOrSaid_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("lost");
        // Each name has an .xls and an .xlsx fixture, which gives ten rows; the two from gnumeric
        // follow.
        for (const char* name : { "hidden", "protected", "tabcolour", "properties", "oldlist" }) {
            QTest::addRow("%s, .xls", name) << QStringLiteral("libreoffice-%1.xls").arg(name) << QStringList();
            // The .xlsx writer takes a sheet's password, never its hash.
            QTest::addRow("%s, .xlsx", name)
                << QStringLiteral("libreoffice-%1.xlsx").arg(name)
                << (QLatin1String(name) == QLatin1String("protected") ? QStringList{ "sheet or workbook protection" }
                                                                      : QStringList());
        }
        QTest::newRow("oldlist, gnumeric .xls") << QStringLiteral("gnumeric-oldlist.xls") << QStringList();
        QTest::newRow("values, gnumeric .xls") << QStringLiteral("gnumeric-plain.xls") << QStringList();
    }

    void sheetFeaturesAreKeptOrSaid()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, lost);
        const QString theirs = QStringLiteral(KEL_TESTS_DIR "/platform/fixtures/") + file;
        QString error;
        auto book = Workbook::open(theirs, &error);
        QVERIFY2(book, qPrintable(error));
        // Where something would be lost, saying so is all that is asked, and the test ends there.
        // Only files that claim to lose nothing go on to be rewritten and compared.
        QCOMPARE(book->unkeptContent(), lost);
        if (!lost.isEmpty())
            return;
        const QString ours = path(QStringLiteral("kept-") + file);
        // A real change, so that the save has something to write. The comparison below holds only
        // as long as the script prints neither this cell's text nor the path of the file, as both
        // differ between the two runs.
        QVERIFY(book->setText(0, 5, 1, QStringLiteral("Eve")));
        QVERIFY2(book->save(ours, &error), qPrintable(error));
        const QString script = QStringLiteral(KEL_TESTS_DIR "/platform/check_workbook_features.py");
        const QStringList before = featureLines(script, { theirs });
        const QStringList after = featureLines(script, { ours });
        // featureLines answers a failed run with an empty list, and two failed runs would be
        // equal.
        QVERIFY(!before.isEmpty());
        QCOMPARE(after, before);
        auto back = Workbook::open(ours, &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(back->cellText(0, 5, 1), QStringLiteral("Eve"));
    }

    // What LibreOffice was given for these files reads in: the hidden
    // sheet, the protection with its password's hash, the colours, the
    // author and title.
    void sheetFeaturesReadAsGiven()
    {
        const QString fixtures = QStringLiteral(KEL_TESTS_DIR "/platform/fixtures/");
        QString error;
        for (const char* ext : { "xls", "xlsx" }) {
            auto hidden = Workbook::open(fixtures + "libreoffice-hidden." + ext, &error);
            QVERIFY2(hidden, qPrintable(error));
            QCOMPARE(hidden->sheetNames(), (QStringList{ "Seats", "Hidden", "Shown" }));
            QCOMPARE(int(hidden->sheet(1).visibility), int(Workbook::Hidden));
            QCOMPARE(int(hidden->sheet(2).visibility), int(Workbook::Visible));
            auto colours = Workbook::open(fixtures + "libreoffice-tabcolour." + ext, &error);
            QVERIFY2(colours, qPrintable(error));
            QCOMPARE(colours->sheet(0).tabColor, qint64(0xFF0000));
            QCOMPARE(colours->sheet(1).tabColor, qint64(0x3366FF));
            auto properties = Workbook::open(fixtures + "libreoffice-properties." + ext, &error);
            QVERIFY2(properties, qPrintable(error));
            QCOMPARE(properties->properties().author, QStringLiteral("Ann Author"));
            QCOMPARE(properties->title(), QStringLiteral("Seat plan"));
            QCOMPARE(properties->properties().subject, QStringLiteral("Hall A"));
        }
        // Read from .xls alone, the format in which a rewrite can keep the protection; for .xlsx
        // sheetFeaturesAreKeptOrSaid expects it to be reported as lost.
        auto protectedBook = Workbook::open(fixtures + "libreoffice-protected.xls", &error);
        QVERIFY2(protectedBook, qPrintable(error));
        const Workbook::Protection& p = protectedBook->sheet(0).protection;
        QVERIFY(p.on);
        // The hash of "kel" as openpyxl made it for LibreOffice.
        QCOMPARE(p.passwordHash, quint16(0xCC6A));
    }

    // The sheet each file was saved with on show, and which sheets are
    // hidden, as the fixtures' script made them; a sheet made active here
    // is the one other programs show, and a hidden one never is.
    void activeSheetRead_data()
    {
        // Sheets count from 0. The third column has one entry for each sheet in order, so it also
        // fixes how many sheets the file has.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("active");
        QTest::addColumn<QList<bool>>("hidden");
        QTest::newRow("LibreOffice .xls") << "libreoffice-oldlist.xls" << 1 << QList<bool>{ true, false, false };
        QTest::newRow("LibreOffice .xlsx") << "libreoffice-oldlist.xlsx" << 1 << QList<bool>{ true, false, false };
        QTest::newRow("gnumeric .xls") << "gnumeric-oldlist.xls" << 1 << QList<bool>{ true, false, false };
        QTest::newRow("first sheet on show") << "libreoffice-hidden.xls" << 0 << QList<bool>{ false, true, false };
    }

    void activeSheetRead()
    {
        QFETCH(QString, file);
        QFETCH(int, active);
        QFETCH(QList<bool>, hidden);
        QString error;
        auto book = Workbook::open(QStringLiteral(KEL_TESTS_DIR "/platform/fixtures/") + file, &error);
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->activeSheet(), active);
        // The active sheet is not hidden in any of these files, so the sheet on show is the same
        // one. activeSheetWritten covers the case where they differ.
        QCOMPARE(book->shownSheet(), active);
        QList<bool> got;
        for (int i = 0; i < book->sheetCount(); ++i)
            got << book->isHidden(i);
        QCOMPARE(got, hidden);
    }

    void activeSheetWritten_data() { roundTrip_data(); }

    // The book has three sheets: the first, hidden, then "Second" and "Third". It is saved with
    // the last one active and again with the hidden one active, and another program says which
    // sheet it finds on show.
    void activeSheetWritten()
    {
        QFETCH(int, format);
        const Workbook::Format f = Workbook::Format(format);
        auto book = Workbook::create(f);
        for (const char* name : { "Second", "Third" }) {
            Workbook::Sheet s;
            s.name = QLatin1String(name);
            book->sheets().append(s);
        }
        book->sheets()[0].visibility = Workbook::Hidden;
        const QString script = QStringLiteral(KEL_TESTS_DIR "/platform/check_workbook_features.py");
        // Gives the names of the sheets marked active in the first line the script prints, which
        // is read as JSON. It is a list, so that two active sheets, or none, fail the comparison;
        // a failed run gives none.
        auto shown = [&](const QString& file) {
            const QStringList lines = featureLines(script, { file });
            QStringList active;
            if (lines.isEmpty())
                return active;
            for (const QJsonValue& sheet : QJsonDocument::fromJson(lines.first().toUtf8()).object().value("sheets").toArray())
                if (sheet.toObject().value("active").toBool())
                    active << sheet.toObject().value("name").toString();
            return active;
        };
        QString error;
        const QString suffix = f == Workbook::Xls ? QStringLiteral(".xls") : QStringLiteral(".xlsx");
        book->setActiveSheet(2);
        QVERIFY2(book->save(path("third" + suffix), &error), qPrintable(error));
        QCOMPARE(shown(path("third" + suffix)), QStringList{ "Third" });
        auto back = Workbook::open(path("third" + suffix), &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(back->activeSheet(), 2);
        // The hidden sheet made active: the first one not hidden shows.
        book->setActiveSheet(0);
        // activeSheet is what was asked for and shownSheet what can be shown: sheet 0 is hidden,
        // so the answer is 1.
        QCOMPARE(book->shownSheet(), 1);
        QVERIFY2(book->save(path("hidden" + suffix), &error), qPrintable(error));
        QCOMPARE(shown(path("hidden" + suffix)), QStringList{ "Second" });
    }

    // A workbook whose structure is locked: a rewrite would unlock it, and
    // the workbook says so.
    void lockedWorkbookIsSaid()
    {
        // The workbook part of the other hand-made packages with one element added, the lock on
        // the structure. With a single plain cell in the sheet, the lock is the only thing a
        // rewrite could lose.
        const QByteArray locked = "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/"
                                  "spreadsheetml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/"
                                  "officeDocument/2006/relationships\"><workbookProtection lockStructure=\"1\"/>"
                                  "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
        QVERIFY(writeHandXlsx(path("locked.xlsx"), "<row><c r=\"A1\"><v>1</v></c></row>", "", locked));
        QString error;
        auto book = Workbook::open(path("locked.xlsx"), &error);
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->unkeptContent(), QStringList{ "sheet or workbook protection" });
    }

    // Columns as wide as their texts, a wide East Asian character counting
    // as two, texts merged over several columns widening them together,
    // bounded: what xlrd and openpyxl read back (check_column_widths.py).
    void columnsFitTheirTexts_data()
    {
        // Rows of its own rather than those of roundTrip_data, though the formats are the same.
        QTest::addColumn<int>("format");
        QTest::newRow(".xls") << int(Workbook::Xls);
        QTest::newRow(".xlsx") << int(Workbook::Xlsx);
    }

    void columnsFitTheirTexts()
    {
        QFETCH(int, format);
        auto book = Workbook::create(Workbook::Format(format));
        // The row, the first and last column the text spans, and the text. Where first and last
        // are equal, no merge is made.
        struct Text
        {
            int row, first, last;
            QString text;
        };
        // In column 0 the eleven Chinese characters count as 22 and outdo "Name". In column 1 the
        // long English text sets the width and the short one in row 5 must not reduce it. The text
        // over columns 2 to 4 counts 44, to be shared by three columns, and the 200 characters in
        // column 5 count 400 and meet the bound.
        const QList<Text> texts{
            { 0, 0, 0, QStringLiteral("Name") },
            { 1, 0, 0, QStringLiteral("欧阳中华人民共和国代表") },
            { 2, 1, 1, QStringLiteral("A rather long position in English") },
            { 3, 2, 4, QStringLiteral("全国人民代表大会常务委员会第十四次会议签到表") },
            { 4, 5, 5, QString(200, QChar(u'长')) },
            { 5, 1, 1, QStringLiteral("短") },
        };
        QJsonArray described;
        for (const Text& t : texts) {
            if (t.last > t.first) {
                Workbook::Merge m;
                m.firstRow = m.lastRow = t.row;
                m.firstColumn = t.first;
                m.lastColumn = t.last;
                QVERIFY(book->mergeRange(m, 0));
            }
            QVERIFY(book->setText(0, t.row, t.first, t.text));
            described.append(QJsonArray{ t.first, t.last, t.text });
        }
        // Called once all texts and merges are in place, since the widths are worked out from
        // them.
        book->fitColumns(0);
        const QString file = path(format == Workbook::Xls ? "widths.xls" : "widths.xlsx");
        QString error;
        QVERIFY2(book->saveAs(file, Workbook::Format(format), &error), qPrintable(error));
        // The bound comes from the constant in the code, so the script follows when it is changed.
        QVERIFY(writeBytes(path("widths.json"),
                           QJsonDocument(QJsonObject{ { "bound", Workbook::kMaxFitCharacters }, { "texts", described } })
                               .toJson()));
        const QString failure =
            runChecker(QStringLiteral(KEL_TESTS_DIR "/platform/check_column_widths.py"), { file, path("widths.json") });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // A short text leaves its column as plain as it was.
        auto back = Workbook::open(file, &error);
        QVERIFY2(back, qPrintable(error));
        // Column 6 lies just past the last one with a text, column 5, and must have no width of
        // its own.
        QVERIFY(!back->sheet(0).columnWidths.contains(6));
        // Written back, the widths stay as they were, to another reader too.
        const QMap<int, double> widths = back->sheet(0).columnWidths;
        QVERIFY(!widths.isEmpty());
        // A one-letter text in column 9, without a new call of fitColumns: the save has to keep
        // the widths it read and must not add one for this column.
        QVERIFY(back->setText(0, 9, 9, QStringLiteral("x")));
        QVERIFY2(back->save(file, &error), qPrintable(error));
        auto again = Workbook::open(file, &error);
        QVERIFY2(again, qPrintable(error));
        QCOMPARE(again->sheet(0).columnWidths, widths);
        // The same description as before the rewrite, so the script must find the widths still
        // right for the same texts.
        const QString rewritten =
            runChecker(QStringLiteral(KEL_TESTS_DIR "/platform/check_column_widths.py"), { file, path("widths.json") });
        QVERIFY2(rewritten.isEmpty(), qPrintable(rewritten));
    }

private:
    // Makes the file for one row of hostileFilesFailCleanly_data, so a new name there needs a
    // branch here. A check that fails in this function returns only from it; the caller goes on
    // with whatever file there is.
    void makeHostile(const QString& name, const QString& file)
    {
        QString error;
        if (name == "empty.xlsx") {
            QVERIFY(writeBytes(file, QByteArray()));
        } else if (name == "random.xls") {
            QByteArray b(4096, '\0');
            // A fixed seed, so each run gets the same bytes and a failure can be repeated.
            QRandomGenerator rng(7);
            for (char& c : b)
                c = char(rng.bounded(256));
            QVERIFY(writeBytes(file, b));
        } else if (name == "truncated.xlsx") {
            auto book = Workbook::create(Workbook::Xlsx);
            book->setText(0, 0, 0, "x");
            QVERIFY(book->save(path("full.xlsx"), &error));
            // The first bytes of the package survive, but its directory, which a zip file keeps at
            // the end, is cut off.
            QVERIFY(writeBytes(file, fileBytes(path("full.xlsx")).left(300)));
        } else if (name == "truncated.xls") {
            auto book = Workbook::create(Workbook::Xls);
            book->setText(0, 0, 0, "x");
            QVERIFY(book->save(path("full.xls"), &error));
            // The header and the sector table take 1024 bytes, so the cut at 1500 falls inside the
            // directory, 476 bytes into it, and the streams are gone.
            QVERIFY(writeBytes(file, fileBytes(path("full.xls")).left(1500)));
        } else if (name == "loop.xls") {
            auto book = Workbook::create(Workbook::Xls);
            book->setText(0, 0, 0, "x");
            QVERIFY(book->save(path("looped.xls"), &error));
            QByteArray b = fileBytes(path("looped.xls"));
            // The workbook stream's second sector points back to its first.
            const quint32 first = qFromLittleEndian<quint32>(b.constData() + 512 + 512 + 128 + 116);
            // The directory starts at 1024, the entry "Workbook" 128 bytes later, and its first
            // sector is stored at 116 in the entry. The sector table starts at 512 with 4 bytes
            // for each sector: if the stream began at sector 2, entry 3 at byte 524 would now say
            // 2, and following the chain would go round for ever.
            qToLittleEndian<quint32>(first, b.data() + 512 + (first + 1) * 4);
            QVERIFY(writeBytes(file, b));
        } else if (name == "noworkbook.xlsx") {
            QVERIFY(writeZip(file, { { "xl/other.xml", "<x/>" } }));
        } else if (name == "badindex.xlsx") {
            QVERIFY(writeHandXlsx(file, "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>5</v></c></row>", "<si><t>a</t></si>"));
        } else if (name == "xfe1.xlsx") {
            QVERIFY(writeHandXlsx(file, "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>", ""));
        } else if (name == "a0.xlsx") {
            QVERIFY(writeHandXlsx(file, "<row r=\"1\"><c r=\"A0\"><v>1</v></c></row>", ""));
        } else if (name == "bomb.xlsx") {
            // 1 << 30 is 1 GiB of spaces, handed over in 64 pieces, so the test itself does not
            // need the memory it checks the reader for.
            QVERIFY(writeZip(file, { { "xl/workbook.xml", QByteArray() } }, qint64(1) << 30));
        } else if (name.startsWith("dtd-")) {
            // The entity is a single letter, so nothing grows. These files have to be refused for
            // having a document type at all, not for what it does.
            const QByteArray dtd = "<!DOCTYPE x [<!ENTITY a \"x\">]>";
            // Puts the document type right behind the XML declaration, the two characters of "?>"
            // skipped, but only in the part that belongs to this file's name. The other parts come
            // back unchanged, so one part at a time is at fault.
            auto withDtd = [&](const QByteArray& xml, const char* part) {
                return name == QLatin1String(part) ? QByteArray(xml).insert(xml.indexOf("?>") + 2, dtd) : xml;
            };
            // The text uses the entity, which is defined only where the document type is added to
            // this part. For the other three files it is replaced below by a plain text, or this
            // part would be broken too and hide the one under test.
            QByteArray shared = sharedXml("<si><t>&a;</t></si>");
            QByteArray rows = sheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>");
            if (name != "dtd-shared.xlsx")
                shared = sharedXml("<si><t>a</t></si>");
            QVERIFY(writeZip(file, { { "xl/workbook.xml", withDtd(minimalWorkbookXml(), "dtd-workbook.xlsx") },
                                     { "xl/_rels/workbook.xml.rels", withDtd(minimalRels(), "dtd-rels.xlsx") },
                                     { "xl/sharedStrings.xml", withDtd(shared, "dtd-shared.xlsx") },
                                     { "xl/worksheets/sheet1.xml", withDtd(rows, "dtd-sheet.xlsx") } }));
        } else if (name == "entities.xlsx") {
            QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaa\">";
            // Each entity from b to j repeats the one before it ten times. With a at 10
            // characters, b has 100 and j, nine steps on, 10,000,000,000, all from less than a
            // kilobyte of text.
            QByteArray prev = "a";
            for (char c = 'b'; c <= 'j'; ++c) {
                dtd += "<!ENTITY " + QByteArray(1, c) + " \"";
                for (int i = 0; i < 10; ++i)
                    dtd += "&" + prev + ";";
                dtd += "\">";
                prev = QByteArray(1, c);
            }
            dtd += "]><sst><si><t>&j;</t></si></sst>";
            // The sheet is empty, so no cell asks for the text; reading the table of texts is
            // enough to meet it.
            QVERIFY(writeZip(file, { { "xl/workbook.xml", minimalWorkbookXml() },
                                     { "xl/_rels/workbook.xml.rels", minimalRels() },
                                     { "xl/sharedStrings.xml", dtd },
                                     { "xl/worksheets/sheet1.xml", sheetXml("") } }));
        }
    }
};

// The child of killedXlsxExportLeavesNothing: writes a workbook of 20,000
// cells over the target again and again until it is killed.
static int writeForever(const QString& target)
{
    // Filled once, before the line is printed: what is repeated until the kill is the saving
    // alone.
    auto book = Workbook::create(Workbook::Xlsx);
    for (int r = 0; r < 2000; ++r)
        for (int c = 0; c < 10; ++c)
            book->setText(0, r, c, QStringLiteral("cell %1/%2").arg(r).arg(c));
    std::fputs("writing\n", stdout);
    // Standard output is a pipe here and would hold the line back in its buffer. Without the flush
    // the parent would wait in vain for the sign to start.
    std::fflush(stdout);
    for (;;) {
        QString error;
        // The only way out apart from being killed: a save that fails ends the child with code 1.
        if (!book->saveAs(target, Workbook::Xlsx, &error))
            return 1;
    }
}

// Written out instead of using Qt Test's own macro, because the option for the child has to be
// caught before Qt Test reads the arguments; it does not know this one.
int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--write-forever") == 0) {
        // The child only writes files, so it does without the windowing parts that QApplication
        // would start.
        QCoreApplication app(argc, argv);
        return writeForever(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TestWorkbook test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_workbook.moc"
