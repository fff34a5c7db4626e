// Cost of the statistics dialogs on a full hall: a vote record of 3999 and
// of 8000 names shown in the table, and its report printed to a PDF file -
// laid out and drawn afresh, and drawn again from the kept layout (what the
// preview's later paint requests and the print after the preview cost) -
// against QPdfWriter drawing the same table directly: the same rows, cells,
// borders and texts on the same pages, with no layout of its own; the print
// and the baseline take turns. The report as the HTML document printed it
// before is measured beside them. Each size prints its time per name, so
// growth worse than linear shows. The whole "Output PDF" of the dialog
// (the report printed into memory, its text repaired, the file written by
// the checked writer) takes turns with the baseline too; it runs beside the
// window, whose longest turn meanwhile is printed with it.
#include "LongestTurn.h"

#include "app/Globals.h"
#include "meeting/CDlgVoteStatistics.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/ReportTable.h"
#include "meeting/StatisticsReports.h"
#include "platform/pdf/PdfTextRepair.h"
#include "platform/prompts/Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The sizes a hall reaches.
const int kNames[] = {3999, 8000};
const int kRounds = 5;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F>
double timeMs(F f, int rounds = kRounds)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(ms);
}

// One size of record: the table, the report's print and the baselines.
void measure(int names, const QString& pdf)
{
    auto* r = new CVoteRecord(QStringLiteral("Budget"), QStringLiteral("2024-03-01 09:30:00"), 0, false, names);
    r->keyName1 = QStringLiteral("Agree");
    r->keyName2 = QStringLiteral("Abstain");
    r->keyName3 = QStringLiteral("Disagree");
    for (int i = 0; i < names; ++i)
        r->voterNames[i % 4 == 3 ? CVoteRecord::kNotVotedList : i % 4].append(QStringLiteral("Member %1").arg(i + 1));
    r->votedCount = names - r->voterNames[CVoteRecord::kNotVotedList].size();
    qDeleteAll(g_pVoteResults->records);
    g_pVoteResults->records = {r};

    std::printf("record: %d names, %d voted\n", names, r->votedCount);

    CDlgVoteStatistics dlg(nullptr);
    dlg.show();
    QCoreApplication::processEvents();
    const double fill = timeMs([&] {
        dlg.timeCombo()->setCurrentIndex(-1);
        dlg.timeCombo()->setCurrentIndex(0);
    });
    std::printf("  table filled with %d rows: %.1f ms (median of %d), %.2f us a name\n", dlg.tableModel()->rowCount(),
                fill, kRounds, fill * 1000 / names);

    QString html;
    const double build = timeMs([&] { html = StatisticsReports::voteReport(*r, r->time, 0); });
    std::printf("  report HTML built: %.2f ms, %lld characters\n", build, static_cast<long long>(html.size()));

    const ReportTable::Content content = StatisticsReports::voteTable(*r, r->time, 0);
    QFont font = QGuiApplication::font();
    PdfTextRepair::prepare(font);
    auto pdfPrinter = [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };

    // The report as the dialog prints it the first time: laid out, drawn,
    // and what it drew noted for the PDF's text.
    int pages = 0;
    auto print = [&] {
        QPrinter printer(QPrinter::ScreenResolution);
        pdfPrinter(printer);
        ReportTable table(content, font);
        table.print(&printer);
        PdfTextRepair repair;
        table.noteText(repair);
        pages = table.pageCount();
    };

    // The same table drawn directly: every row a fixed height, the header
    // rows again at the top of every page, each cell a rectangle and its
    // text.
    auto direct = [&] {
        QPdfWriter writer(pdf);
        writer.setResolution(QPrinter(QPrinter::ScreenResolution).resolution());
        QPainter p(&writer);
        p.setFont(font);
        const QFontMetrics fm(font, &writer);
        const double rowHeight = fm.height() + 2 * content.padding + 4;
        const double width = writer.width() - 150;
        const double bottom = writer.height() - 75;
        auto drawRow = [&](const ReportTable::Row& row, double y) {
            double x = 75;
            for (const ReportTable::Cell& cell : row) {
                const double w = width * cell.span / content.columns;
                const QRectF rect(x, y, w - 2, rowHeight - 2);
                p.drawRect(rect);
                p.drawText(rect.adjusted(content.padding, content.padding, -content.padding, -content.padding),
                           Qt::AlignLeft | Qt::AlignTop, cell.text);
                x += w;
            }
        };
        double y = bottom;
        for (int i = content.headerRows; i < content.rows.size(); ++i) {
            if (y + rowHeight > bottom) {
                if (i > content.headerRows)
                    writer.newPage();
                y = 75;
                for (int h = 0; h < content.headerRows; ++h, y += rowHeight)
                    drawRow(content.rows.at(h), y);
            }
            drawRow(content.rows.at(i), y);
            y += rowHeight;
        }
    };

    // "Output PDF" as the operator presses it, the chooser answered.
    const QString written = pdf + QStringLiteral(".written.pdf");
    Prompts::setFileHandler([written](const Prompts::FileQuestion&) { return QStringList{written}; });
    auto output = [&] { return timeStep([&] { dlg.sl_clickPDF(); }, 100); };

    // The print, the whole output and the baseline take turns, round by
    // round.
    std::vector<double> printMs, directMs, outputMs, outputTurnMs;
    qint64 printBytes = 0;
    for (int round = 0; round < kRounds; ++round) {
        printMs.push_back(timeMs(print, 1));
        printBytes = QFileInfo(pdf).size();
        directMs.push_back(timeMs(direct, 1));
        QFile::remove(written);
        const Timed out = output();
        outputMs.push_back(out.ms);
        outputTurnMs.push_back(out.longestPauseMs);
        if (!QFileInfo::exists(written))
            qFatal("Output PDF wrote no file");
    }
    Prompts::setFileHandler({});
    const double printed = median(printMs);
    const double drawn = median(directMs);
    const double outputted = median(outputMs);
    const double outputTurn = median(outputTurnMs);
    const double worstTurn = *std::max_element(outputTurnMs.begin(), outputTurnMs.end());

    // Again from the kept layout.
    ReportTable kept(content, font);
    const double again = timeMs([&] {
        QPrinter printer(QPrinter::ScreenResolution);
        pdfPrinter(printer);
        kept.print(&printer);
    });

    // The HTML document the report was printed through before.
    const double document = timeMs(
        [&] {
            QPrinter printer(QPrinter::ScreenResolution);
            pdfPrinter(printer);
            QTextDocument doc;
            PdfTextRepair::prepare(doc);
            doc.setHtml(html);
            doc.print(&printer);
        },
        3);

    std::printf("  report printed to PDF: %.1f ms, %d pages, %lld bytes (median of %d), %.2f us a name\n", printed,
                pages, static_cast<long long>(printBytes), kRounds, printed * 1000 / names);
    std::printf("    again from the kept layout: %.1f ms\n", again);
    std::printf("  baseline, QPdfWriter drawing the same table directly: %.1f ms (median of %d, taking turns), %.2f "
                "us a name\n",
                drawn, kRounds, drawn * 1000 / names);
    std::printf("  ratio print / baseline at %d names: %.2f (aim <= 1.8)\n", names, printed / drawn);
    std::printf("  \"Output PDF\" whole (laid out, printed into memory, text repaired, checked write, beside the "
                "window): %.1f ms (median of %d, taking turns), %lld bytes; ratio to the baseline at %d names %.2f "
                "(aim <= 1.8)\n",
                outputted, kRounds, static_cast<long long>(QFileInfo(written).size()), names, outputted / drawn);
    std::printf("    the window's longest turn meanwhile: %.1f ms (median of %d; worst %.1f ms; aim <= 100)\n",
                outputTurn, kRounds, worstTurn);
    std::printf("  before: the HTML document printed: %.1f ms (median of 3), %.1f x the print now\n", document,
                document / printed);
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    createGlobalObjects();
    createDataFolders(dir.path());
    const QString pdf = dir.filePath("report.pdf");
    for (int names : kNames)
        measure(names, pdf);
    return 0;
}
