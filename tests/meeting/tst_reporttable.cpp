// The statistics reports drawn by ReportTable land on the paper as the same
// report written as HTML and printed by Qt's rich-text engine (the way the
// reports were printed before): Poppler reads the same words at the same
// places on the same pages, and the pages look the same when rendered.

#include "meeting/CSignRecord.h"
#include "meeting/CVoteRecord.h"
#include "meeting/ReportTable.h"
#include "meeting/StatisticsReports.h"
#include "platform/pdf/PdfTextRepair.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Runs Poppler's tools side by side, each command a program and its
// arguments; gives each one's standard output, nothing where one failed.
// Only small outputs come through a pipe: a tool that fills its pipe waits
// until its turn to be read.
QList<std::optional<QByteArray>> runTogether(const QList<QStringList>& commands)
{
    std::vector<std::unique_ptr<QProcess>> running;
    for (const QStringList& command : commands) {
        running.push_back(std::make_unique<QProcess>());
        running.back()->start(command.first(), command.mid(1));
    }
    QList<std::optional<QByteArray>> out;
    for (const auto& p : running) {
        if (p->waitForFinished(60000) && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0)
            out.append(p->readAllStandardOutput());
        else
            out.append(std::nullopt);
    }
    return out;
}

struct Word
{
    int page;
    QString text;
    double x;
    double y;
};

// What Poppler reads of a PDF: its pages, and every word with its page and
// the top left of its box.
struct ReadBack
{
    int pages = 0;
    QList<Word> words;
};

QList<ReadBack> readBack(const QStringList& pdfs)
{
    QList<QStringList> commands;
    for (const QString& pdf : pdfs) {
        commands.append({ QStringLiteral("pdfinfo"), pdf });
        commands.append({ QStringLiteral("pdftotext"), QStringLiteral("-bbox"), QStringLiteral("-enc"),
                          QStringLiteral("UTF-8"), pdf, pdf + QStringLiteral(".html") });
    }
    const QList<std::optional<QByteArray>> said = runTogether(commands);
    static const QRegularExpression pageCount(QStringLiteral("Pages:\\s+(\\d+)"));
    static const QRegularExpression token(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<ReadBack> out;
    for (int i = 0; i < pdfs.size(); ++i) {
        ReadBack read;
        const QRegularExpressionMatch pm = pageCount.match(QString::fromUtf8(said.at(2 * i).value_or(QByteArray())));
        read.pages = pm.hasMatch() ? pm.captured(1).toInt() : 0;
        QFile file(pdfs.at(i) + QStringLiteral(".html"));
        const QString html = !said.at(2 * i + 1) || !file.open(QIODevice::ReadOnly)
                                 ? QString()
                                 : QString::fromUtf8(file.readAll());
        int page = 0;
        auto it = token.globalMatch(html);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(0).startsWith(QLatin1String("<page"))) {
                ++page;
                continue;
            }
            read.words.append({ page, m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble() });
        }
        out.append(read);
    }
    return out;
}

// A page rendered where every pixel of the printer's 96 dpi is three
// pixels wide, on the same grid: shapes that do not overlap on the page
// share no pixel, whatever order they were drawn in. Written as a plain
// grey map of one byte a pixel (pdftoppm's grey PNG is RGB), which is also
// far quicker to write than a PNG of this size.
struct Render
{
    QString pdf;
    int page;
    QString stem;
};

QList<QImage> rendered(const QList<Render>& renders)
{
    QList<QStringList> commands;
    for (const Render& r : renders)
        commands.append({ QStringLiteral("pdftoppm"), QStringLiteral("-r"), QStringLiteral("288"),
                          QStringLiteral("-gray"), QStringLiteral("-f"), QString::number(r.page),
                          QStringLiteral("-l"), QString::number(r.page), QStringLiteral("-singlefile"), r.pdf,
                          r.stem });
    runTogether(commands);
    QList<QImage> out;
    for (const Render& r : renders)
        out.append(QImage(r.stem + QStringLiteral(".pgm")));
    return out;
}

QStringList names(int count, const QString& pattern)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out.append(pattern.arg(i));
    return out;
}

QFont reportFont()
{
    QFont font = QGuiApplication::font();
    PdfTextRepair::prepare(font);
    return font;
}

// A PDF printer as the preview's; a page range of 0 to 0 prints all.
struct PrintSetup
{
    bool landscape = false;
    int from = 0;
    int to = 0;
};

QPrinter* pdfPrinter(const QString& file, const PrintSetup& setup)
{
    auto* printer = new QPrinter(QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    if (setup.landscape)
        printer->setPageOrientation(QPageLayout::Landscape);
    if (setup.from > 0)
        printer->setFromTo(setup.from, setup.to);
    return printer;
}

// The report as it was printed before: its HTML through a QTextDocument.
void printThroughDocument(const ReportTable::Content& content, const QString& file, const PrintSetup& setup)
{
    std::unique_ptr<QPrinter> printer(pdfPrinter(file, setup));
    QTextDocument document;
    PdfTextRepair::prepare(document);
    document.setHtml(StatisticsReports::html(content));
    document.print(printer.get());
}

void printThroughTable(const ReportTable::Content& content, const QString& file, const PrintSetup& setup)
{
    std::unique_ptr<QPrinter> printer(pdfPrinter(file, setup));
    ReportTable table(content, reportFont());
    QVERIFY(table.print(printer.get()));
}

ReportTable::Content longVote(int count)
{
    CVoteRecord r(QStringLiteral("Budget"), QStringLiteral("2024-03-01 09:30:00"), 0, false, count + 5);
    r.keyName1 = QStringLiteral("Agree");
    r.keyName2 = QStringLiteral("Give up");
    r.keyName3 = QStringLiteral("Disagree");
    r.voterNames[0] = names(count, QStringLiteral("Member %1"));
    r.votedCount = count;
    return StatisticsReports::voteTable(r, r.time, 0);
}

} // namespace

Q_DECLARE_METATYPE(ReportTable::Content)
Q_DECLARE_METATYPE(PrintSetup)

class TestReportTable : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char* tool : { "pdftotext", "pdfinfo", "pdftoppm" }) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP("pdftotext, pdfinfo and pdftoppm (poppler-utils) are not installed");
        }
    }

    void samePagesAsTheDocument_data()
    {
        QTest::addColumn<ReportTable::Content>("content");
        QTest::addColumn<PrintSetup>("setup");
        const PrintSetup all;

        CSignRecord opening(QStringLiteral("Opening"), QStringLiteral("2024-03-01 09:00:00"), 5);
        opening.signedCount = 3;
        opening.arrivedNames = { "A", "B", "C" };
        opening.absentNames = { "D", "E" };
        QTest::newRow("sign worked example") << StatisticsReports::signTable(opening, opening.time) << all;

        CSignRecord empty(QString(), QStringLiteral("2024-03-01 10:00:00"), 0);
        QTest::newRow("sign without names or title") << StatisticsReports::signTable(empty, empty.time) << all;

        // Page breaks, the header on every page, the row above each break
        // reaching down to the page's bottom; counts around a page's fill.
        for (int count : { 37, 38, 39, 40, 300 })
            QTest::newRow(qPrintable(QStringLiteral("vote of %1").arg(count))) << longVote(count) << all;
        // The page the operator set up in the preview, and the pages asked
        // for in the print dialog.
        QTest::newRow("vote of 300, landscape") << longVote(300) << PrintSetup{ true, 0, 0 };
        QTest::newRow("vote of 300, pages 3 to 5") << longVote(300) << PrintSetup{ false, 3, 5 };

        // Chinese names drawn in a fallback font with a taller line.
        CSignRecord chinese(QStringLiteral("人大会议"), QStringLiteral("2024-03-01 09:00:00"), 120);
        chinese.signedCount = 100;
        chinese.arrivedNames = names(100, QStringLiteral("代表%1号"));
        // An ideographic space is white space; a no-break space is kept.
        chinese.arrivedNames[3] = QStringLiteral("张\u3000\u3000三");
        chinese.arrivedNames[4] = QStringLiteral("Ann\u00A0\u00A0Lee");
        chinese.absentNames = names(20, QStringLiteral("缺席%1"));
        QTest::newRow("chinese sign-in") << StatisticsReports::signTable(chinese, chinese.time) << all;

        // Long names wrap over several lines; one word wider than a column
        // widens it; white space runs collapse as HTML shows them.
        CVoteRecord election(QStringLiteral("Board"), QStringLiteral("2024-03-02 11:00:00"), 1, false, 90);
        election.keyName1 = QStringLiteral("Candidate with a rather long name for a column");
        election.keyName4 = QStringLiteral("Four");
        election.keyName5 = QString();
        QStringList longNames;
        for (int i = 1; i <= 80; ++i) {
            longNames.append(i % 7 == 0 ? QStringLiteral("Member %1 whose name runs on and on over the width of "
                                                         "two columns of the page so that it wraps")
                                              .arg(i)
                                        : QStringLiteral("  Member   %1 ").arg(i));
        }
        election.voterNames[0] = longNames;
        election.voterNames[3] = { QStringLiteral("Averyveryverylongsinglewordnamethatcannotbreakanywhereatall") };
        election.votedCount = 81;
        QTest::newRow("election, long names") << StatisticsReports::voteTable(election, election.time, 1) << all;
    }

    void samePagesAsTheDocument()
    {
        QFETCH(ReportTable::Content, content);
        QFETCH(PrintSetup, setup);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        const QString before = m_dir.filePath(tag + QStringLiteral("-document.pdf"));
        const QString after = m_dir.filePath(tag + QStringLiteral("-table.pdf"));
        printThroughDocument(content, before, setup);
        printThroughTable(content, after, setup);

        const QList<ReadBack> read = readBack({ before, after });
        const int count = read.at(0).pages;
        QVERIFY(count > 0);
        if (setup.from > 0)
            QCOMPARE(count, setup.to - setup.from + 1);
        QCOMPARE(read.at(1).pages, count);

        const QList<Word>& expected = read.at(0).words;
        const QList<Word>& actual = read.at(1).words;
        QVERIFY(!expected.isEmpty());
        for (int i = 0; i < std::min(expected.size(), actual.size()); ++i) {
            const Word& e = expected.at(i);
            const Word& a = actual.at(i);
            QVERIFY2(e.page == a.page && e.text == a.text && qAbs(e.x - a.x) < 0.2 && qAbs(e.y - a.y) < 0.2,
                     qPrintable(QStringLiteral("word %1: expected '%2' on page %3 at %4,%5; got '%6' on page %7 "
                                               "at %8,%9")
                                    .arg(i)
                                    .arg(e.text)
                                    .arg(e.page)
                                    .arg(e.x)
                                    .arg(e.y)
                                    .arg(a.text)
                                    .arg(a.page)
                                    .arg(a.x)
                                    .arg(a.y)));
        }
        QCOMPARE(actual.size(), expected.size());

        // The first and the last page, rendered: borders, text and page
        // number in the same pixels.
        QList<Render> renders;
        for (int page : count > 1 ? QList<int>{ 1, count } : QList<int>{ 1 }) {
            const QString stem = tag + QStringLiteral("-%1-").arg(page);
            renders.append({ before, page, m_dir.filePath(stem + QStringLiteral("document")) });
            renders.append({ after, page, m_dir.filePath(stem + QStringLiteral("table")) });
        }
        const QList<QImage> images = rendered(renders);
        for (int i = 0; i < renders.size(); i += 2) {
            const int page = renders.at(i).page;
            const QImage& e = images.at(i);
            const QImage& a = images.at(i + 1);
            QVERIFY(!e.isNull());
            // One byte a pixel, so the rows below are compared whole.
            QCOMPARE(e.format(), QImage::Format_Grayscale8);
            QCOMPARE(a.format(), e.format());
            QCOMPARE(a.size(), e.size());
            qint64 differing = 0;
            for (int y = 0; y < e.height(); ++y) {
                const uchar* le = e.constScanLine(y);
                const uchar* la = a.constScanLine(y);
                for (int x = 0; x < e.width(); ++x)
                    differing += qAbs(int(le[x]) - int(la[x])) > 48 ? 1 : 0;
            }
            QVERIFY2(differing * 10000 <= qint64(e.width()) * e.height(),
                     qPrintable(QStringLiteral("page %1: %2 pixels differ").arg(page).arg(differing)));
        }
    }

    // A layout serves every print on a page of the same size (the preview's
    // later paint requests, the print after the preview) and is made anew
    // for another page.
    void layoutIsKeptForItsPage()
    {
        ReportTable table(longVote(300), reportFont());
        std::unique_ptr<QPrinter> first(pdfPrinter(m_dir.filePath("first.pdf"), {}));
        std::unique_ptr<QPrinter> same(pdfPrinter(m_dir.filePath("same.pdf"), {}));
        std::unique_ptr<QPrinter> wide(pdfPrinter(m_dir.filePath("wide.pdf"), PrintSetup{ true, 0, 0 }));
        QVERIFY(!table.isLaidOutFor(first.get()));
        QVERIFY(table.print(first.get()));
        QVERIFY(table.isLaidOutFor(same.get()));
        QVERIFY(!table.isLaidOutFor(wide.get()));
        const int portraitPages = table.pageCount();
        QVERIFY(table.print(wide.get()));
        QVERIFY(table.isLaidOutFor(wide.get()));
        QVERIFY(table.pageCount() > portraitPages); // shorter pages
        QCOMPARE(readBack({ m_dir.filePath("wide.pdf") }).at(0).pages, table.pageCount());
    }

    // The operator is told how far a long layout and print are, up to the
    // end.
    void progressRunsToTheEnd()
    {
        ReportTable table(longVote(300), reportFont());
        std::unique_ptr<QPrinter> printer(pdfPrinter(m_dir.filePath("progress.pdf"), {}));
        QList<QPair<int, int>> steps;
        QVERIFY(table.print(printer.get(), [&](int done, int total) { steps.append({ done, total }); }));
        QVERIFY(steps.size() > 2);
        for (int i = 1; i < steps.size(); ++i) {
            QVERIFY(steps[i].first >= steps[i - 1].first);
            QCOMPARE(steps[i].second, steps.first().second);
        }
        QCOMPARE(steps.last().first, steps.last().second);
    }
};

QTEST_MAIN(TestReportTable)
#include "tst_reporttable.moc"
