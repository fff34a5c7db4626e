// Cost of the workbook layer on a full hall: 3999 rows of six columns (seat,
// member id, name, position, seat text, picture) written and read back in
// both formats.
#include "platform/workbook/Workbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kRows = 3999;
const int kRounds = 5;

template <class F>
double medianMs(F f)
{
    std::vector<double> ms;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void fill(Workbook& book)
{
    const QStringList header{ "Seat ID", "People ID", "People Name", "Post", "Seat Info", "Picture Path" };
    for (int c = 0; c < header.size(); ++c)
        book.setText(0, 0, c, header.at(c));
    for (int r = 1; r <= kRows; ++r) {
        book.setNumber(0, r, 0, r);
        book.setNumber(0, r, 1, r + 1);
        book.setText(0, r, 2, QStringLiteral("代表 %1").arg(r));
        book.setText(0, r, 3, QStringLiteral("Member of the assembly"));
        book.setText(0, r, 4, QStringLiteral("Row %1").arg((r - 1) / 64 + 1));
        book.setText(0, r, 5, QStringLiteral("photo%1.jpg").arg(r));
    }
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::printf("sheet: %d rows x 6 columns, median of %d rounds\n", kRows + 1, kRounds);
    for (Workbook::Format fmt : { Workbook::Xlsx, Workbook::Xls }) {
        const char* name = fmt == Workbook::Xlsx ? "xlsx" : "xls";
        const QString path = dir.filePath(QStringLiteral("seats.") + QLatin1String(name));
        QString error;
        const double write = medianMs([&] {
            auto book = Workbook::create(fmt);
            fill(*book);
            if (!book->save(path, &error))
                std::printf("write failed: %s\n", qPrintable(error));
        });
        int cells = 0;
        const double read = medianMs([&] {
            auto book = Workbook::open(path, &error);
            cells = book ? book->sheet(0).cells.size() : -1;
        });
        std::printf("%-4s write %.1f ms, read %.1f ms (%d cells, %lld bytes)\n", name, write, read, cells,
                    static_cast<long long>(QFileInfo(path).size()));
    }
    return 0;
}
