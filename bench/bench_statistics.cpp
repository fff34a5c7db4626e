// Cost of the statistics dialogs on a full hall: a vote record of 3999
// names shown in the table, its report built as HTML, laid out for one
// preview page pass (repeated on every zoom step of the preview) and
// printed to a PDF file.
#include "app/Globals.h"
#include "meeting/CDlgVoteStatistics.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/StatisticsReports.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kNames = 3999;
const int kRounds = 7;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F>
double timeMs(F f)
{
    std::vector<double> ms;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(ms);
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    createGlobalObjects();
    createDataFolders(dir.path());

    auto* r = new CVoteRecord(QStringLiteral("Budget"), QStringLiteral("2024-03-01 09:30:00"), 0, false, kNames);
    r->keyName1 = QStringLiteral("Agree");
    r->keyName2 = QStringLiteral("Abstain");
    r->keyName3 = QStringLiteral("Disagree");
    for (int i = 0; i < kNames; ++i)
        r->voterNames[i % 4 == 3 ? CVoteRecord::kNotVotedList : i % 4].append(QStringLiteral("Member %1").arg(i + 1));
    r->votedCount = kNames - r->voterNames[CVoteRecord::kNotVotedList].size();
    g_pVoteResults->records.append(r);

    std::printf("record: %d names, %d voted\n", kNames, r->votedCount);

    CDlgVoteStatistics dlg(nullptr);
    const double fill = timeMs([&] {
        dlg.timeCombo()->setCurrentIndex(-1);
        dlg.timeCombo()->setCurrentIndex(0);
    });
    std::printf("table filled with %d rows: %.1f ms (median of %d)\n", dlg.tableModel()->rowCount(), fill, kRounds);

    QString html;
    const double build = timeMs([&] { html = StatisticsReports::voteReport(*r, r->time, 0); });
    std::printf("report HTML built: %.2f ms, %lld characters\n", build, static_cast<long long>(html.size()));

    QPrinter screen(QPrinter::ScreenResolution);
    screen.setOutputFormat(QPrinter::PdfFormat);
    int pages = 0;
    const double layout = timeMs([&] {
        QTextDocument doc;
        doc.setHtml(html);
        doc.setPageSize(screen.pageLayout().paintRectPixels(screen.resolution()).size());
        pages = doc.pageCount();
    });
    std::printf("report laid out as the preview does: %.1f ms, %d pages\n", layout, pages);

    const QString pdf = dir.filePath("report.pdf");
    const double print = timeMs([&] {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        dlg.sl_clickPrePrint(&printer);
    });
    std::printf("report printed to PDF: %.1f ms, %lld bytes\n", print,
                static_cast<long long>(QFileInfo(pdf).size()));
    return 0;
}
