// The text of the PDFs the program writes reads back, with pdftotext, as the
// characters that were drawn: CJK characters that a font shares with a
// radical, characters whose glyph shaping would have replaced, blanks.

#include "platform/pdf/PdfTextRepair.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

// Draws the text as one paragraph of a document in the family into a PDF.
QByteArray pdfOf(const QString& text, const QString& family, PdfTextRepair* repair)
{
    QTextDocument doc;
    QFont font(family);
    font.setPointSizeF(11);
    doc.setDefaultFont(font);
    if (repair)
        PdfTextRepair::prepare(doc);
    doc.setPlainText(text);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A5));
        doc.print(&writer);
    }
    if (repair) {
        repair->note(doc);
        pdf = repair->repaired(pdf);
    }
    return pdf;
}

struct Poppler
{
    QString out;
    QString err;
    int status = -1;
};

Poppler runPoppler(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    Poppler r;
    if (!p.waitForFinished(30000))
        return r;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    r.status = p.exitCode();
    return r;
}

QString extracted(const QString& path)
{
    return runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                    QStringLiteral("-")})
        .out.simplified();
}

bool hasRadical(const QString& text)
{
    for (char32_t c : text.toUcs4()) {
        if (c >= 0x2E80 && c <= 0x2FDF)
            return true;
    }
    return false;
}

} // namespace

class TestPdfTextRepair : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& pdf)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
            return QString();
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    void textReadsAsDrawn_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        // 人 and 用 share their glyphs with the Kangxi radicals ⼈ and ⽤ in the
        // Noto CJK fonts, 胶 with the extension-A character 㬵; a digit after a
        // Latin letter gets a glyph of its own from shaping.
        QTest::newRow("radicals, sans") << "Noto Sans CJK SC" << QStringLiteral("人 用户 会议 高橋 张伟");
        QTest::newRow("radicals, serif") << "Noto Serif CJK SC" << QStringLiteral("人民 用 高橋 张伟 胶水");
        QTest::newRow("shaped digit") << "Noto Sans CJK SC" << QStringLiteral("会场布局 Ctrl+F5 Alt+F5 15");
        QTest::newRow("Latin font, CJK fallback")
            << "DejaVu Sans" << QStringLiteral("Member 高橋 and 张伟 office flow Ctrl+F5 人");
    }

    void textReadsAsDrawn()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        PdfTextRepair repair;
        const QString path = write(QStringLiteral("drawn.pdf"), pdfOf(text, family, &repair));
        QVERIFY(!path.isEmpty());
        const QString got = extracted(path);
        // A document printed without a page size of its own gets page
        // numbers: "1" ends the page.
        QCOMPARE(got, text + QStringLiteral(" 1"));
        QVERIFY(!hasRadical(got));
    }

    // The rewritten maps change the objects' lengths: every cross-reference
    // entry still points at its object, and Poppler reads the file without
    // complaint.
    void crossReferenceStaysRight()
    {
        PdfTextRepair repair;
        bool changed = false;
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Noto Sans CJK SC")));
        PdfTextRepair::prepare(doc);
        doc.setPlainText(QStringLiteral("人用高橋张伟会议 ").repeated(40));
        QByteArray pdf;
        {
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            doc.print(&writer);
        }
        repair.note(doc);
        const QByteArray fixed = repair.repaired(pdf, &changed);
        QVERIFY(changed);
        QVERIFY(fixed != pdf);

        const qsizetype xref = fixed.lastIndexOf("\nxref\n") + 1;
        const QRegularExpression startxref(QStringLiteral("startxref\\s+(\\d+)"));
        const QRegularExpressionMatch start = startxref.match(QString::fromLatin1(fixed.mid(fixed.lastIndexOf("startxref"))));
        QVERIFY(start.hasMatch());
        QCOMPARE(start.captured(1).toLongLong(), xref);
        const QList<QByteArray> lines = fixed.mid(xref).split('\n');
        const int count = lines.value(1).split(' ').value(1).toInt();
        QVERIFY(count > 5);
        for (int i = 1; i < count; ++i) {
            const QByteArray entry = lines.value(2 + i);
            if (!entry.contains(" n"))
                continue;
            const qsizetype offset = entry.left(10).toLongLong();
            QVERIFY2(fixed.mid(offset).startsWith(QByteArray::number(i) + " 0 obj"), entry.constData());
        }

        const QString path = write(QStringLiteral("xref.pdf"), fixed);
        const Poppler info = runPoppler(QStringLiteral("pdfinfo"), {path});
        QCOMPARE(info.status, 0);
        QCOMPARE(info.err, QString());
        QVERIFY(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+\\d"))));
    }

    // What needs nothing, or is no PDF as Qt writes them, comes back as it
    // was.
    void leavesOtherBytesAlone_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QString>("noted");
        PdfTextRepair latin;
        QTest::newRow("nothing to repair") << pdfOf(QStringLiteral("Plain Latin text"), "DejaVu Sans", &latin)
                                           << QStringLiteral("Plain Latin text");
        const QByteArray cjk = pdfOf(QStringLiteral("人用"), "Noto Sans CJK SC", nullptr);
        QTest::newRow("empty") << QByteArray() << QStringLiteral("人用");
        QTest::newRow("not a PDF") << QByteArray("hello, world\nstartxref\n99999\n%%EOF\n") << QStringLiteral("人用");
        QTest::newRow("cut short") << cjk.left(cjk.size() / 2) << QStringLiteral("人用");
        QByteArray badTable = cjk;
        badTable.replace("\nxref\n", "\nxrex\n");
        QTest::newRow("no cross-reference table") << badTable << QStringLiteral("人用");
    }

    void leavesOtherBytesAlone()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(QString, noted);
        PdfTextRepair repair;
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Noto Sans CJK SC")));
        doc.setPlainText(noted);
        repair.note(doc);
        bool changed = true;
        QCOMPARE(repair.repaired(pdf, &changed), pdf);
        QVERIFY(!changed);
    }

    // Noto Sans CJK draws three characters with one glyph: a Kangxi
    // radical, the unified ideograph and its compatibility twin (⼒ 力 力,
    // ⾏ 行 行). Qt's writer names the glyph by the radical; drawn as the
    // other two, the glyph can stand for only one of them, and the repair
    // writes the lower, as the writer itself chooses among characters.
    void sharedGlyphReadsAsTheLowestDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("lowest");
        QTest::addColumn<uint>("highest");
        QTest::newRow("力 and its twin") << QStringLiteral("\u529B \uF98A") << 0x529Bu << 0xF98Au;
        QTest::newRow("twin first") << QStringLiteral("\uFA08 \u884C") << 0x884Cu << 0xFA08u;
    }

    void sharedGlyphReadsAsTheLowestDrawn()
    {
        QFETCH(QString, text);
        QFETCH(uint, lowest);
        QFETCH(uint, highest);
        const QRawFont raw = QRawFont::fromFont(QFont(QStringLiteral("Noto Sans CJK SC")));
        const char32_t both[2] = {lowest, highest};
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(both, 2));
        QCOMPARE(glyphs.size(), 2);
        QCOMPARE(glyphs.at(0), glyphs.at(1));

        PdfTextRepair repair;
        bool changed = false;
        const QByteArray pdf = pdfOf(text, QStringLiteral("Noto Sans CJK SC"), nullptr);
        QTextDocument doc;
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPointSizeF(11);
        doc.setDefaultFont(font);
        PdfTextRepair::prepare(doc);
        doc.setPlainText(text);
        QByteArray drawn;
        {
            QBuffer buffer(&drawn);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::A5));
            doc.print(&writer);
        }
        repair.note(doc);
        const QByteArray fixed = repair.repaired(drawn, &changed);
        QVERIFY(changed);
        auto mapped = [](const QByteArray& bytes, uint c) {
            return bytes.contains("> <" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0') + ">");
        };
        QVERIFY(!mapped(pdf, lowest) && !mapped(pdf, highest));
        QVERIFY(mapped(fixed, lowest));
        QVERIFY(!mapped(fixed, highest));
        const QString path = write(QStringLiteral("shared.pdf"), fixed);
        const char32_t low = lowest;
        const QString one = QString::fromUcs4(&low, 1);
        // (pdftotext joins ideographs a space apart.)
        QCOMPARE(extracted(path).remove(QLatin1Char(' ')), one + one + QStringLiteral("1"));
    }

    void repairFileReportsWhatFailed()
    {
        PdfTextRepair repair;
        QString error;
        QVERIFY(!repair.repairFile(m_dir.filePath(QStringLiteral("missing.pdf")), &error));
        QVERIFY(!error.isEmpty());

        // In place: the file on disk reads back right afterwards.
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Noto Sans CJK SC")));
        PdfTextRepair::prepare(doc);
        doc.setPlainText(QStringLiteral("人用 张伟"));
        const QString path = m_dir.filePath(QStringLiteral("inplace.pdf"));
        {
            QPdfWriter writer(path);
            doc.print(&writer);
        }
        repair.note(doc);
        QVERIFY(repair.repairFile(path, &error));
        QCOMPARE(extracted(path), QStringLiteral("人用 张伟 1"));
    }
};

QTEST_MAIN(TestPdfTextRepair)
#include "tst_pdftextrepair.moc"
