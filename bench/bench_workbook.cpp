// Cost of the workbook layer on a full hall: 3999 rows of six columns (seat,
// member id, name, position, seat text, picture) written and read back in
// both formats, 3999 members imported from such a sheet, and 3999 rows read
// into the seat-person table.
#include "members/CExcelEngine.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberSheetImport.h"
#include "platform/workbook/Workbook.h"

#include <QApplication>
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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

    // Members under the headers "Seat ID" and "People Name" of the .xls file.
    const QString xls = dir.filePath(QStringLiteral("seats.xls"));
    int imported = 0;
    const double import = medianMs([&] {
        QString error;
        auto book = Workbook::open(xls, &error);
        QList<MemberSheetImport::Row> rows;
        if (!book || !MemberSheetImport::read(*book, QStringLiteral("Sheet1"),
                                              { QStringLiteral("People Name"), QStringLiteral("Post"),
                                                QStringLiteral("Seat ID"), QStringLiteral("Picture Path") },
                                              dir.path(), QStringLiteral("defaultMember.png"), &rows, &error)) {
            std::printf("import failed: %s\n", qPrintable(error));
            return;
        }
        CMemberMgr mgr;
        QList<CMember*> members;
        for (const auto& row : rows) {
            auto* m = new CMember;
            m->m_strName = row.name;
            m->m_strCareer = row.career;
            m->m_nSeatId = row.seatId;
            m->m_strPhotoName = row.photo;
            members.append(m);
        }
        mgr.appendMembers(members);
        imported = mgr.m_members.size();
        qDeleteAll(mgr.m_members);
        mgr.m_members.clear();
    });
    std::printf("import %d members from xls %.1f ms\n", imported, import);

    CTwtPersonInfo table;
    const double tableRead = medianMs([&] {
        CExcelEngine engine(xls);
        if (engine.open(1, false))
            engine.readToTable(&table);
        engine.close();
    });
    std::printf("seat-person table: %d rows read from xls %.1f ms\n", table.rowCount(), tableRead);
    return 0;
}
