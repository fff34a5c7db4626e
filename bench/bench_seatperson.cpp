// The seat-person table of a full hall read from a workbook and shown: 3999
// rows, each with a JPEG picture of its own, read from an .xlsx file into
// the bind seat person dialog and painted.
//
// Baseline, in the same run and taking turns with it: the same .xlsx read
// by the same workbook layer into a plain QTableWidget holding the same
// texts in the same columns (no pictures), shown at the same size and
// painted. The ratio of the medians is the price of the table's own work:
// its rows, its sizing and the previews of the rows shown.

#include "support/KelTestSupport.h"

#include "app/Globals.h"
#include "members/CDlgBindSeatPerson.h"
#include "members/CExcelEngine.h"
#include "members/CTwtPersonInfo.h"
#include "members/PersonPictureDelegate.h"
#include "platform/workbook/Workbook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 3999;
constexpr int kRounds = 5;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The table of the dialog, filled from the workbook and painted.
double programRound(const QString& xlsx, int* rows, int* decodes)
{
    QElapsedTimer t;
    t.start();
    CDlgBindSeatPerson dialog;
    dialog.show();
    CExcelEngine engine(xlsx);
    if (engine.open(1, false))
        engine.readToTable(dialog.m_pTable);
    engine.close();
    dialog.m_pTable->viewport()->repaint();
    QCoreApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    *rows = dialog.m_pTable->rowCount();
    *decodes = dialog.m_pTable->m_pPictureDelegate->decodes();
    return ms;
}

// The same texts into a plain table of the same size.
double baselineRound(const QString& xlsx, int* rows)
{
    QElapsedTimer t;
    t.start();
    QTableWidget table(0, CTwtPersonInfo::kColumns);
    table.verticalHeader()->hide();
    table.setFixedSize(790, 460);
    table.show();
    QString error;
    auto book = Workbook::open(xlsx, &error);
    if (book) {
        const Workbook::Range used = book->usedRange(0);
        const int last = used.row + used.rowCount;
        table.setRowCount(last - 1);
        for (int r = 1; r < last; ++r) {
            for (int c = 0; c < 5; ++c)
                table.setItem(r - 1, c, new QTableWidgetItem(book->cellText(0, r, c)));
            table.setItem(r - 1, 6, new QTableWidgetItem(book->cellText(0, r, 5)));
            table.setItem(r - 1, 7, new QTableWidgetItem(QStringLiteral("File Choice")));
        }
    }
    table.viewport()->repaint();
    QCoreApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    *rows = table.rowCount();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    KelTest::initGlobals(dir);

    // A 300 x 400 JPEG for every row, each a picture of its own.
    QImage photo(300, 400, QImage::Format_RGB32);
    auto book = Workbook::create(Workbook::Xlsx);
    const QStringList header{"Seat ID", "People ID", "People Name", "Post", "Seat Info", "Picture Path"};
    for (int c = 0; c < header.size(); ++c)
        book->setText(0, 0, c, header.at(c));
    for (int r = 1; r <= kRows; ++r) {
        photo.fill(QColor::fromHsv((r * 37) % 360, 60 + r % 150, 100 + r % 150));
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(r));
        photo.save(path, "JPG");
        book->setNumber(0, r, 0, r);
        book->setNumber(0, r, 1, 10000 + r);
        book->setText(0, r, 2, QStringLiteral("代表 %1").arg(r));
        book->setText(0, r, 3, QStringLiteral("Member of the assembly"));
        book->setText(0, r, 4, QStringLiteral("Row %1").arg((r - 1) / 64 + 1));
        book->setText(0, r, 5, path);
    }
    const QString xlsx = dir.filePath(QStringLiteral("seats.xlsx"));
    QString error;
    if (!book->save(xlsx, &error)) {
        std::fprintf(stderr, "workbook not written: %s\n", qPrintable(error));
        return 1;
    }

    std::vector<double> program, baseline;
    int rows = 0, baseRows = 0, decodes = 0;
    for (int round = 0; round < kRounds; ++round) {
        program.push_back(programRound(xlsx, &rows, &decodes));
        baseline.push_back(baselineRound(xlsx, &baseRows));
    }
    if (rows != kRows || baseRows != kRows) {
        std::fprintf(stderr, "rows listed: %d, baseline %d\n", rows, baseRows);
        return 1;
    }
    std::printf("seat-person table from .xlsx, shown: %d rows with a JPEG each, %d pictures decoded for the rows "
                "shown\n",
                rows, decodes);
    std::printf("  program:  median %7.1f ms (first round %.1f) over %d rounds\n", median(program), program.front(),
                kRounds);
    std::printf("  baseline: median %7.1f ms, the same .xlsx read into a plain QTableWidget with the same texts\n",
                median(baseline));
    std::printf("  ratio %.2f (goal <= 3)\n", median(program) / median(baseline));
    return 0;
}
