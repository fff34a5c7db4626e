// Cost of the workbook layer on a full hall: 3999 rows of six columns (seat,
// member id, name, position, seat text, picture) written and read back in
// both formats, 3999 members imported from such a sheet, and 3999 rows read
// into the seat-person table. Then hostile workbooks, each read twice: on
// the window's own thread (the window's longest pause is the whole read)
// and as the program reads a file a person brings, on a thread of its own,
// while a 1 ms timer on the window's thread records its longest pause.
#include "members/CExcelEngine.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberSheetImport.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookOpening.h"
#include "support/ZipParts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Data rows only: fill() puts the header in row 0 and these in rows 1 to 3999, which is why main()
// prints kRows + 1, or 4000 rows.
const int kRows = 3999;
const int kRounds = 5;

// Runs f kRounds times and returns the middle time, so one slow first round does not decide the
// figure. Whatever f does happens five times, so it must leave things fit for a repeat. With an
// even count the upper of the two middle values is taken; with zero rounds the index would fall
// outside the empty vector.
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

// Rows and columns count from 0, and everything goes to sheet 0, so the book must already have
// one. The import in main() finds its columns by these header texts, so a header renamed here must
// be renamed there too.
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
        // Groups the seats by 64: r = 64 gives 63 / 64 + 1 = 1, r = 65 gives 2, and the last, r =
        // 3999, gives 63.
        book.setText(0, r, 4, QStringLiteral("Row %1").arg((r - 1) / 64 + 1));
        book.setText(0, r, 5, QStringLiteral("photo%1.jpg").arg(r));
    }
}

// The r:id here must equal the first Id in kRels, as that is the only link from the sheet entry to
// its part.
const QByteArray kWorkbookXml =
    "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
    "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
// Targets are relative to xl/, so the makers below have to name their parts
// xl/worksheets/sheet1.xml and xl/sharedStrings.xml.
const QByteArray kRels =
    "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
    "Target=\"sharedStrings.xml\"/></Relationships>";
const QByteArray kSheetHead =
    "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
const QByteArray kSheetTail = "</sheetData></worksheet>";

// 1,998 cells that all show one text of 66 million characters.
bool longTexts(const QString& path)
{
    // A cell of type "s" holds an index into the shared strings, not a text. Each cell has index
    // 0, so the long text is stored once and the sheet part stays small.
    QByteArray rows = kSheetHead;
    for (int r = 1; r <= 1998; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r)
            + "\" t=\"s\"><v>0</v></c></row>";
    rows += kSheetTail;
    const qint64 total = 66LL * 1000 * 1000;
    const qint64 piece = 4 * 1024 * 1024;
    // Also the state of the callback: -1 before the head, 0 up to total while the text is being
    // produced, total + 1 once the closing tags are out.
    qint64 written = -1; // the head is still to come
    return KelTest::writeZipParts(path, { { "xl/workbook.xml", kWorkbookXml }, { "xl/_rels/workbook.xml.rels", kRels },
                            { "xl/worksheets/sheet1.xml", rows }, { "xl/sharedStrings.xml", QByteArray() } },
                    [&](QByteArray* chunk) {
                        if (written < 0) {
                            *chunk = "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/"
                                     "spreadsheetml/2006/main\"><si><t>";
                            written = 0;
                            return true;
                        }
                        if (written > total)
                            return false;
                        // 66,000,000 characters make 15 full pieces of 4,194,304 and a last one of
                        // 3,085,440, which carries the closing tags in the same chunk.
                        const qint64 n = std::min(piece, total - written);
                        *chunk = QByteArray(int(n), 'x');
                        written += n;
                        if (written == total) {
                            *chunk += "</t></si></sst>";
                            // Stepping past total is what ends the part on the next call. Left at
                            // total, each further call would get n = 0, match total again and
                            // append the closing tags without end.
                            written = total + 1;
                        }
                        return true;
                    });
}

// 12.8 million cells: 12,800 rows of 1,000 numbers.
bool manyCells(const QString& path)
{
    // Neither the row nor its cells carry a reference, which the format leaves optional; their
    // place follows from their order.
    QByteArray row = "<row>";
    for (int c = 0; c < 1000; ++c)
        row += "<c><v>1</v></c>";
    row += "</row>";
    // -1 asks for the head, 0 to 12799 for rows, 12800 for the tail, and anything above ends the
    // part.
    int r = -1;
    return KelTest::writeZipParts(path, { { "xl/workbook.xml", kWorkbookXml }, { "xl/_rels/workbook.xml.rels", kRels },
                            { "xl/sharedStrings.xml", "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas."
                                                      "openxmlformats.org/spreadsheetml/2006/main\"/>" },
                            { "xl/worksheets/sheet1.xml", QByteArray() } },
                    [&](QByteArray* chunk) {
                        if (r == -1)
                            *chunk = kSheetHead;
                        else if (r < 12800)
                            *chunk = row.repeated(100), r += 99;
                        else if (r == 12800)
                            *chunk = kSheetTail;
                        else
                            return false;
                        // With the 99 added above, a chunk of rows advances r by 100: 0, 100 and
                        // so on to 12800, in 128 chunks. The row count must stay a multiple of
                        // 100, or r would jump over 12800 and the tail would never be written.
                        ++r;
                        return true;
                    });
}

// A part that inflates to 1 GiB of blanks.
bool inflating(const QString& path)
{
    // 64 chunks of 16 MiB make the 1 GiB; the call that finds 0 left ends the part.
    int left = 64;
    return KelTest::writeZipParts(path, { { "xl/workbook.xml", QByteArray() } }, [&](QByteArray* chunk) {
        if (left-- <= 0)
            return false;
        *chunk = QByteArray(16 * 1024 * 1024, ' ');
        return true;
    });
}

// The window's longest pause while the workbook is read the way the
// program reads a person's file.
double longestPauseMs(const QString& path, QString* error)
{
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    // Started before the timer because the ticks read it; last = 0 makes the first gap count from
    // here.
    clock.start();
    tick.start();
    auto book = WorkbookOpening::open(nullptr, path, error);
    // The stretch after the last tick counts as well. Without it, a read during which no tick came
    // would report a pause of 0.
    longest = std::max(longest, clock.nsecsElapsed() - last);
    return longest / 1e6;
}

}

int main(int argc, char** argv)
{
    // The platform is picked when QApplication is constructed, so this has to come first. A value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    std::printf("sheet: %d rows x 6 columns, median of %d rounds\n", kRows + 1, kRounds);
    // The seats.xls written in this loop is the input of the import and seat-person table
    // measurements further down.
    for (Workbook::Format fmt : { Workbook::Xlsx, Workbook::Xls }) {
        const char* name = fmt == Workbook::Xlsx ? "xlsx" : "xls";
        const QString path = dir.filePath(QStringLiteral("seats.") + QLatin1String(name));
        QString error;
        // Creating and filling the book is timed together with saving it, and each round writes
        // over the same path.
        const double write = medianMs([&] {
            auto book = Workbook::create(fmt);
            fill(*book);
            if (!book->save(path, &error))
                std::printf("write failed: %s\n", qPrintable(error));
        });
        // Holds the result of the last round; -1 means that the open failed.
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
    // Times the whole way from file to member list, the clearing at the end included. A failed
    // round returns early, yet its short time still enters the median, so the figure means little
    // once a failure has been printed.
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
        imported = mgr.m_listMembers.size();
        mgr.store().clear();
    });
    std::printf("import %d members from xls %.1f ms\n", imported, import);
    {
        // What follows the read stays on the window's thread: the rows
        // under the headers, each picture looked up in the folder.
        QString error;
        // Opened once, outside the timed function, so the rounds measure the sheet reading alone.
        // If the open fails, the count printed is 0.
        auto book = Workbook::open(xls, &error);
        int rowsRead = 0;
        const double afterRead = medianMs([&] {
            QList<MemberSheetImport::Row> rows;
            if (book)
                MemberSheetImport::read(*book, QStringLiteral("Sheet1"),
                                        { QStringLiteral("People Name"), QStringLiteral("Post"),
                                          QStringLiteral("Seat ID"), QStringLiteral("Picture Path") },
                                        dir.path(), QStringLiteral("defaultMember.png"), &rows, &error);
            rowsRead = int(rows.size());
        });
        std::printf("  of which on the window's thread after the read: %d rows taken from the sheet %.1f ms\n",
                    rowsRead, afterRead);
    }

    // One table serves all the rounds, and the count printed is what it holds after the last. The
    // engine is made anew each round, so opening the file is part of the time.
    CTwtPersonInfo table;
    const double tableRead = medianMs([&] {
        CExcelEngine engine(xls);
        if (engine.open(1, false))
            engine.readToTable(&table);
        engine.close();
    });
    std::printf("seat-person table: %d rows read from xls %.1f ms\n", table.rowCount(), tableRead);

    // Pairs the printed label with the function that writes the workbook to the given path and
    // returns false if it could not.
    struct Hostile
    {
        const char* name;
        bool (*make)(const QString&);
    };
    std::printf("\nhostile workbooks: the window's longest pause, read on its thread (baseline) and on a "
                "thread of its own\n");
    double worst = 0;
    for (const Hostile& h : { Hostile{ "1998 cells of a 66 M-character text", longTexts },
                              Hostile{ "12.8 M cells", manyCells },
                              Hostile{ "a part inflating to 1 GiB", inflating } }) {
        const QString file = dir.filePath(QStringLiteral("hostile.xlsx"));
        // All the cases share one path, so the previous workbook is removed before the next is
        // made.
        QFile::remove(file);
        if (!h.make(file)) {
            std::printf("%s: could not be made\n", h.name);
            continue;
        }
        QString error;
        QElapsedTimer t;
        t.start();
        auto book = Workbook::open(file, &error);
        // Taken before the book is released, so freeing its cells is not part of the baseline.
        const double onWindow = t.nsecsElapsed() / 1e6;
        const bool refused = !book;
        // Frees the first book before the second read, so the two are not in memory together. The
        // refusal is noted beforehand because the pointer is null from here on.
        book.reset();
        // Kept apart from error, whose text from the first read is printed below.
        QString offError;
        const double pause = longestPauseMs(file, &offError);
        // A case that could not be made is skipped above and does not count here; if none could be
        // made, the final figure stays 0.
        worst = std::max(worst, pause);
        std::printf("%-36s %lld bytes, %s: on the window's thread %.0f ms; off it the longest pause %.1f ms "
                    "(%.3f of the baseline)\n",
                    h.name, static_cast<long long>(QFileInfo(file).size()),
                    refused ? qPrintable(QStringLiteral("refused (%1)").arg(error)) : "read", onWindow, pause,
                    onWindow > 0 ? pause / onWindow : 0.0);
    }
    std::printf("longest pause of the window over the hostile reads: %.1f ms\n", worst);
    return 0;
}
