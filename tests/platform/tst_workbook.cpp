#include "platform/workbook/Workbook.h"

#include <zip.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A package of the given parts; a part given as a size of spaces is
// deflated from a buffer in pieces, so a huge part costs no memory.
bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& parts, qint64 spaces = 0)
{
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    bool ok = true;
    for (const auto& p : parts) {
        zip_fileinfo info = {};
        if (zipOpenNewFileInZip64(zf, p.first.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                  Z_DEFLATED, 1, 1) != ZIP_OK)
            return false;
        if (p.second.isEmpty() && spaces > 0) {
            const QByteArray chunk(16 * 1024 * 1024, ' ');
            for (qint64 done = 0; done < spaces && ok; done += chunk.size())
                ok = zipWriteInFileInZip(zf, chunk.constData(), unsigned(chunk.size())) == ZIP_OK;
        } else {
            ok = ok && zipWriteInFileInZip(zf, p.second.constData(), unsigned(p.second.size())) == ZIP_OK;
        }
        ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
    }
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}

QByteArray minimalWorkbookXml()
{
    return "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
           "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
}

QByteArray minimalRels()
{
    return "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
           "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
           "</Relationships>";
}

QByteArray sheetXml(const QByteArray& rows)
{
    return "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<sheetData>" + rows + "</sheetData></worksheet>";
}

QByteArray sharedXml(const QByteArray& items)
{
    return "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           + items + "</sst>";
}

// A workbook package made by hand, as another program would write it.
bool writeHandXlsx(const QString& path, const QByteArray& rows, const QByteArray& shared,
                   const QByteArray& workbook = minimalWorkbookXml())
{
    return writeZip(path, { { "xl/workbook.xml", workbook },
                            { "xl/_rels/workbook.xml.rels", minimalRels() },
                            { "xl/sharedStrings.xml", sharedXml(shared) },
                            { "xl/worksheets/sheet1.xml", sheetXml(rows) } });
}

QStringList tricky()
{
    return { QStringLiteral("张三 主任"), "=1+1", "+1", "-1", "@A1", "<&>\"'", "  padded  ", "tab\there",
             QString(32767, QChar(u'x')), QStringLiteral("𠀀 and é") };
}

}

class TestWorkbook : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    void detectsByContent()
    {
        auto book = Workbook::create(Workbook::Xls);
        QString error;
        QVERIFY(book->saveAs(path("real.xls"), Workbook::Xls, &error));
        QVERIFY(QFile::copy(path("real.xls"), path("named.xlsx")));
        QCOMPARE(Workbook::detect(path("named.xlsx")), Workbook::XlsFile);
        QVERIFY(book->saveAs(path("real.xlsx"), Workbook::Xlsx, &error));
        QCOMPARE(Workbook::detect(path("real.xlsx")), Workbook::XlsxFile);
        QVERIFY(writeBytes(path("text.xls"), "Name,Seat\n"));
        QCOMPARE(Workbook::detect(path("text.xls")), Workbook::NotWorkbook);
        QVERIFY(!Workbook::open(path("text.xls"), &error));
        QVERIFY(error.contains("not a workbook"));
    }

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
        QStringList texts = tricky();
        // FreeXL reads no text spread over more than two records of a
        // 97-2003 file; the other readers check the longest text there.
        if (fmt == Workbook::Xls)
            texts.replace(texts.indexOf(QString(32767, QChar(u'x'))), QString(16000, QChar(u'x')));
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY(book->setText(0, 0, i, texts.at(i)));
        QVERIFY(book->setNumber(0, 1, 0, 12));
        QVERIFY(book->setNumber(0, 1, 1, 13800138000.0));
        QVERIFY(book->setNumber(0, 1, 2, 0.5));
        QVERIFY(book->setNumber(0, 1, 3, -3));
        QVERIFY(!book->setText(0, 1, 4, QString(32768, QChar(u'y'))));
        for (int r = 2; r < 2 + 3999; ++r) {
            QVERIFY(book->setNumber(0, r, 0, r - 1));
            QVERIFY(book->setText(0, r, 1, QStringLiteral("Member %1").arg(r - 1)));
        }
        book->setTitle(QStringLiteral("Attendent Person"));
        const QString file = path(fmt == Workbook::Xls ? "trip.xls" : "trip.xlsx");
        QString error;
        QVERIFY2(book->save(file, &error), qPrintable(error));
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
        if (fmt == Workbook::Xlsx)
            QCOMPARE(back->title(), QStringLiteral("Attendent Person"));
    }

    // Other programs read our files the same way, and find no formula in them.
    void otherReadersAgree_data() { roundTrip_data(); }
    void otherReadersAgree()
    {
        QFETCH(int, format);
        const auto fmt = Workbook::Format(format);
        auto book = Workbook::create(fmt);
        const QStringList texts = tricky();
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY(book->setText(0, i, 0, texts.at(i)));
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
        for (const QString& t : texts)
            expected.write(t.toUtf8().toBase64() + "\n");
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

    // A text FreeXL cannot read makes the open fail with a message; it never
    // reads as something else.
    void overlongXlsTextIsRefused()
    {
        auto book = Workbook::create(Workbook::Xls);
        QVERIFY(book->setText(0, 0, 0, QString(32767, QChar(u'x'))));
        QString error;
        QVERIFY(book->save(path("long.xls"), &error));
        QVERIFY(!Workbook::open(path("long.xls"), &error));
        QVERIFY(!error.isEmpty());
    }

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
        QTest::newRow("bad string index") << "badindex.xlsx" << "does not hold";
        QTest::newRow("XFE1") << "xfe1.xlsx" << "outside";
        QTest::newRow("A0") << "a0.xlsx" << "outside";
        QTest::newRow("part inflating to 1 GiB") << "bomb.xlsx" << "too large";
        QTest::newRow("entity bomb") << "entities.xlsx" << "not well-formed";
    }

    void hostileFilesFailCleanly()
    {
        QFETCH(QString, name);
        QFETCH(QString, expect);
        const QString file = path(name);
        if (!QFile::exists(file))
            makeHostile(name, file);
        const QByteArray before = fileBytes(file);
        QString error;
        QElapsedTimer t;
        t.start();
        auto book = Workbook::open(file, &error);
        QVERIFY(!book);
        QVERIFY(!error.isEmpty());
        if (!expect.isEmpty())
            QVERIFY2(error.contains(expect), qPrintable(error));
        QCOMPARE(fileBytes(file), before);
        // A hostile file never becomes a save target either.
        auto fresh = Workbook::create(Workbook::Xlsx);
        if (Workbook::detect(file) == Workbook::NotWorkbook && !before.isEmpty()) {
            QVERIFY(!fresh->saveAs(file, Workbook::Xlsx, &error));
            QCOMPARE(fileBytes(file), before);
        }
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
        const QByteArray shared = "<si><t>Picture Name</t></si><si><r><t> Na</t></r><r><t>me </t></r>"
                                  "<rPh><t>ignored</t></rPh></si>";
        QVERIFY(writeHandXlsx(path("range.xlsx"), rows, shared));
        QString error;
        auto book = Workbook::open(path("range.xlsx"), &error);
        QVERIFY2(book, qPrintable(error));
        const Workbook::Range r = book->usedRange(0);
        QCOMPARE(r.row, 2);
        QCOMPARE(r.column, 2);
        QCOMPARE(r.rowCount, 4);
        QCOMPARE(r.columnCount, 4);
        QCOMPARE(book->cellText(0, 2, 3), QStringLiteral(" Name "));
        QCOMPARE(book->cellText(0, 3, 2), QStringLiteral("Rich text"));
        QCOMPARE(book->cellText(0, 3, 3), QStringLiteral("true"));
        QCOMPARE(book->cellText(0, 5, 5), QStringLiteral("=x"));
        int row = -1, col = -1;
        // Whole cell, trimmed, without regard to case: "Name" is not
        // "Picture Name".
        QVERIFY(book->find(0, QStringLiteral("name"), Qt::CaseInsensitive, &row, &col));
        QCOMPARE(row, 2);
        QCOMPARE(col, 3);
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
        const QDateTime time = QFileInfo(path("keep.xls")).lastModified();

        auto read = Workbook::open(path("keep.xls"), &error);
        QVERIFY(read);
        QVERIFY(!read->isChanged());
        QCOMPARE(fileBytes(path("keep.xls")), before);
        QCOMPARE(QFileInfo(path("keep.xls")).lastModified(), time);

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
        QVERIFY(writeBytes(path("plain"), "x"));
        // A folder path under a plain file cannot be written (root ignores
        // permissions, not this).
        QVERIFY(!book->saveAs(path("plain/inside.xlsx"), Workbook::Xlsx, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!book->saveAs(path("plain/inside.xls"), Workbook::Xls, &error));
        QCOMPARE(fileBytes(path("whole.xlsx")), before);
        // A sheet name the format cannot hold is reported, the file kept.
        book->sheets()[0].name = QStringLiteral("bad[name]");
        QVERIFY(!book->save(path("whole.xlsx"), &error));
        QVERIFY(error.contains("bad[name]"));
        QCOMPARE(fileBytes(path("whole.xlsx")), before);
        QCOMPARE(QDir(m_dir.path()).entryList({ ".kel-*" }, QDir::Hidden | QDir::Files), QStringList());
    }

private:
    void makeHostile(const QString& name, const QString& file)
    {
        QString error;
        if (name == "empty.xlsx") {
            QVERIFY(writeBytes(file, QByteArray()));
        } else if (name == "random.xls") {
            QByteArray b(4096, '\0');
            QRandomGenerator rng(7);
            for (char& c : b)
                c = char(rng.bounded(256));
            QVERIFY(writeBytes(file, b));
        } else if (name == "truncated.xlsx") {
            auto book = Workbook::create(Workbook::Xlsx);
            book->setText(0, 0, 0, "x");
            QVERIFY(book->save(path("full.xlsx"), &error));
            QVERIFY(writeBytes(file, fileBytes(path("full.xlsx")).left(300)));
        } else if (name == "truncated.xls") {
            auto book = Workbook::create(Workbook::Xls);
            book->setText(0, 0, 0, "x");
            QVERIFY(book->save(path("full.xls"), &error));
            QVERIFY(writeBytes(file, fileBytes(path("full.xls")).left(1500)));
        } else if (name == "loop.xls") {
            auto book = Workbook::create(Workbook::Xls);
            book->setText(0, 0, 0, "x");
            QVERIFY(book->save(path("looped.xls"), &error));
            QByteArray b = fileBytes(path("looped.xls"));
            // The workbook stream's second sector points back to its first.
            const quint32 first = qFromLittleEndian<quint32>(b.constData() + 512 + 512 + 128 + 116);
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
            QVERIFY(writeZip(file, { { "xl/workbook.xml", QByteArray() } }, qint64(1) << 30));
        } else if (name == "entities.xlsx") {
            QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaa\">";
            QByteArray prev = "a";
            for (char c = 'b'; c <= 'j'; ++c) {
                dtd += "<!ENTITY " + QByteArray(1, c) + " \"";
                for (int i = 0; i < 10; ++i)
                    dtd += "&" + prev + ";";
                dtd += "\">";
                prev = QByteArray(1, c);
            }
            dtd += "]><sst><si><t>&j;</t></si></sst>";
            QVERIFY(writeZip(file, { { "xl/workbook.xml", minimalWorkbookXml() },
                                     { "xl/_rels/workbook.xml.rels", minimalRels() },
                                     { "xl/sharedStrings.xml", dtd },
                                     { "xl/worksheets/sheet1.xml", sheetXml("") } }));
        }
    }
};

QTEST_MAIN(TestWorkbook)
#include "tst_workbook.moc"
