// "Export Excel" of a full hall's member list: 8005 members (names,
// positions, seats, photo names) written as an .xlsx workbook, and as a
// 97-2003 one, through the dialog's Export, the file chooser answered
// through the prompts seam.
//
// Prints, for each round and as medians, the whole time from the press to
// the file written and told, and the longest single turn of the window's
// event loop meanwhile. Baseline, taking turns with it in the same run: the
// same rows made into the same workbook and written by the same checked
// writer on a plain thread, started and waited for from the window's
// thread, nothing of the dialog around it. Beside them, for scale: the
// same work done on the window's thread, as the export did before, and the
// longest turn of "Preview", which still fills its table there.
//
// Usage: bench_memberexport [--rounds n] [members]

#include "LongestTurn.h"
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "members/CDlgExcelOut.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberSheetExport.h"
#include "platform/prompts/Prompts.h"
#include "platform/workbook/Workbook.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMembers = 8005;
constexpr int kRounds = 5;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void makeMembers(int count)
{
    g_pMemberMgr->clear();
    QList<CMember*> members;
    for (int i = 0; i < count; ++i) {
        auto* m = new CMember;
        m->m_strName = QStringLiteral("Member %1").arg(i + 1);
        m->m_strCareer = i % 3 ? QStringLiteral("Delegate of the standing committee") : QStringLiteral("Chair");
        m->m_nSeatId = i < 3999 ? i + 1 : 0;
        m->m_strPhotoName = QStringLiteral("%1.JPG").arg(i + 1);
        members.append(m);
    }
    g_pMemberMgr->appendMembers(members);
}

QList<MemberSheetExport::Column> allColumns()
{
    using MemberSheetExport::Field;
    return {{Field::Name, QStringLiteral("Name")},
            {Field::Position, QStringLiteral("Position")},
            {Field::Seat, QStringLiteral("Seat Number")},
            {Field::Picture, QStringLiteral("Picture Name")}};
}

// The workbook the export writes, made and written by the same code.
bool writePlain(const QList<MemberSheetExport::Row>& rows, const QString& path, Workbook::Format format)
{
    auto book = Workbook::create(Workbook::Xlsx);
    book->setTitle(QStringLiteral("Attendent Person"));
    MemberSheetExport::fill(book.get(), allColumns(), rows);
    QString error;
    const bool ok = book->saveAs(path, format, &error);
    if (!ok)
        std::fprintf(stderr, "baseline write failed: %s\n", qPrintable(error));
    return ok;
}

struct Figures
{
    std::vector<double> ms, longest;
    void add(const Timed& t)
    {
        ms.push_back(t.ms);
        longest.push_back(t.longestPauseMs);
    }
};

void measure(int members, int rounds, const QString& folder, Workbook::Format format)
{
    const char* kind = format == Workbook::Xls ? "xls" : "xlsx";
    const QString exported = folder + QStringLiteral("/export.") + QLatin1String(kind);
    const QString plain = folder + QStringLiteral("/plain.") + QLatin1String(kind);
    Prompts::setFileHandler([exported](const Prompts::FileQuestion&) { return QStringList{exported}; });
    CDlgExcelOut dialog;
    dialog.show();
    QCoreApplication::processEvents();
    Figures exportFigures, threadFigures, windowFigures;
    for (int round = 0; round < rounds; ++round) {
        QFile::remove(exported);
        const Timed e = timeStep([&] { dialog.sl_Output(); }, 100);
        if (!QFileInfo::exists(exported))
            qFatal("the export wrote no file");
        exportFigures.add(e);

        // Taken on the window's thread, as the export takes them.
        QFile::remove(plain);
        const Timed b = timeStep(
            [&] {
                const QList<MemberSheetExport::Row> rows = MemberSheetExport::rowsOf(g_pMemberMgr->m_listMembers);
                QThread* thread = QThread::create([&rows, &plain, format] { writePlain(rows, plain, format); });
                QEventLoop loop;
                QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
                thread->start();
                loop.exec();
                thread->wait();
                delete thread;
            },
            100);
        threadFigures.add(b);

        QFile::remove(plain);
        const Timed w = timeStep(
            [&] { writePlain(MemberSheetExport::rowsOf(g_pMemberMgr->m_listMembers), plain, format); }, 100);
        windowFigures.add(w);
        std::printf("  %s round %d: export %.1f ms, longest turn %.1f ms | baseline on a thread %.1f ms, longest "
                    "turn %.1f ms | on the window's thread %.1f ms\n",
                    kind, round + 1, e.ms, e.longestPauseMs, b.ms, b.longestPauseMs, w.ms);
    }
    const double exportMs = median(exportFigures.ms);
    const double threadMs = median(threadFigures.ms);
    std::printf("%d members, .%s of %lld bytes, medians of %d rounds:\n", members, kind,
                static_cast<long long>(QFileInfo(exported).size()), rounds);
    std::printf("  export: whole %.1f ms (%.1f us a member), window's longest turn %.1f ms (aim <= 100)\n",
                exportMs, exportMs * 1000 / members, median(exportFigures.longest));
    std::printf("  baseline, the same workbook written by the same writer on a plain thread: whole %.1f ms, "
                "longest turn %.1f ms; ratio export / baseline %.2f (aim <= 3)\n",
                threadMs, median(threadFigures.longest), exportMs / threadMs);
    std::printf("  for scale, the same work on the window's thread: %.1f ms, all of it one turn\n",
                median(windowFigures.ms));
}

// "Preview" fills its table on the window's thread, for the record.
void measurePreview(int members, int rounds)
{
    CDlgExcelOut dialog;
    dialog.show();
    QCoreApplication::processEvents();
    std::vector<double> longest;
    for (int round = 0; round < rounds; ++round)
        longest.push_back(timeStep([&] { dialog.sl_Preview(); }, 100).longestPauseMs);
    std::printf("%d members, \"Preview\" (its table filled on the window's thread): longest turn %.1f ms (median of "
                "%d)\n",
                members, median(longest), rounds);
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rounds = kRounds;
    int members = kMembers;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--rounds" && i + 1 < argc)
            rounds = std::max(1, atoi(argv[++i]));
        else if (atoi(argv[i]) > 0)
            members = atoi(argv[i]);
    }
    QTemporaryDir dir;
    KelTest::EditingWindow window(dir);
    makeMembers(members);
    const QString folder = dir.filePath(QStringLiteral("exports"));
    QDir().mkpath(folder);
    measure(members, rounds, folder, Workbook::Xlsx);
    measure(members, rounds, folder, Workbook::Xls);
    measurePreview(members, rounds);
    g_pMemberMgr->clear();
    return 0;
}
