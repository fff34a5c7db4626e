// Member photos at the sizes a hall reaches: 1000, 3999 and 8000 pictures,
// each a JPEG of 300 x 400 of its own, brought in by the three steps that
// copy pictures into the photo folder:
//   - "Import Excel" ("Add Import") of a sheet naming one picture per row
//     in its picture folder, from the dialog's opening (the workbook read)
//     to its closing message;
//   - "Bind Person" of the seat-person table with a picture path on every
//     row, one member per seat item (8000 seat items: 3999 seats on each of
//     two main seat pages and 2 on a third; seat ids repeat across pages);
//   - "Import Personal Picture" of one picture per listed member, each
//     named after its member.
// Each step is timed whole, as the operator waits for it, and so is the
// longest the window's event loop waited meanwhile (a zero timer on the
// window's thread).
//
// Baseline, in the same run and taking turns with the program round by
// round: the same picture files copied one after the other into a fresh
// folder with QFile::copy, which syncs each copy's data to the disk as the
// program's writer syncs each photo. For scale, the same files read and
// written without any sync are printed beside it.
//
// Usage: bench_memberphotos [size ...] [--rounds n] [--only excel|bind|pictures]

#include "LongestTurn.h"
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "members/CDlgExcelIn.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CTwtPersonInfo.h"
#include "platform/prompts/Prompts.h"
#include "platform/workbook/Workbook.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString memberName(int i)
{
    return QStringLiteral("Member %1").arg(i, 4, 10, QLatin1Char('0'));
}

// Distinct pictures: a colour, a face-like oval and the member's number.
void writePictures(const QString& folder, int count)
{
    QThreadPool pool;
    for (int i = 1; i <= count; ++i)
        pool.start([&folder, i] {
            QImage picture(300, 400, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv((i * 37) % 360, 60 + i % 150, 100 + i % 150));
            QPainter p(&picture);
            p.setBrush(QColor::fromHsv((i * 91) % 360, 120, 200));
            p.drawEllipse(QRect(60 + i % 40, 60, 180, 240));
            p.setFont(QFont(QStringLiteral("Sans"), 28));
            p.drawText(QRect(0, 330, 300, 60), Qt::AlignCenter, QString::number(i));
            p.end();
            picture.save(folder + QLatin1Char('/') + memberName(i) + QStringLiteral(".jpg"), "JPG");
        });
    pool.waitForDone();
}

// The baseline: plain copies of the same files, one after the other.
double copyFiles(const QStringList& sources, const QString& folder, bool synced)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QElapsedTimer t;
    t.start();
    int i = 0;
    for (const QString& source : sources) {
        const QString target = folder + QStringLiteral("/%1.jpg").arg(i++);
        if (synced) {
            QFile::copy(source, target);
        } else {
            QFile in(source);
            QFile out(target);
            if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                out.write(in.readAll());
        }
    }
    const double ms = t.nsecsElapsed() / 1e6;
    QDir(folder).removeRecursively();
    return ms;
}

struct Figures
{
    std::vector<double> program, baseline, unsynced, pauses;
    int members = 0;
    int photos = 0;
};

void print(const char* step, int size, const Figures& f, int rounds)
{
    const double p = median(f.program);
    const double b = median(f.baseline);
    std::printf("%s, %d pictures: %d members, %d photo files\n", step, size, f.members, f.photos);
    std::printf("  program:  median %9.1f ms, %6.3f ms per picture; the window's longest wait %.1f ms (median of "
                "%d rounds)\n",
                p, p / size, median(f.pauses), rounds);
    std::printf("  baseline: median %9.1f ms, %6.3f ms per picture (QFile::copy of the same files, each synced)\n",
                b, b / size);
    std::printf("  ratio %.2f (goal <= 2); for scale, unsynced read and write of the same files: %.3f ms per "
                "picture\n",
                p / b, median(f.unsynced) / size);
    std::fflush(stdout);
}

int photoFiles()
{
    return int(QDir(g_strPhotoDir).entryList(QDir::Files).size());
}

// Seat items for a bind of `count` members: at most 3999 on a main seat
// page, ids 1, 2, ... on each.
QList<CArrangeView*> seatPages(int count)
{
    QList<CArrangeView*> pages;
    for (int placed = 0; placed < count;) {
        auto* view = new CArrangeView(nullptr);
        view->arrangeScene()->m_nPageKind = PAGE_MAIN;
        const int here = std::min(3999, count - placed);
        for (int id = 1; id <= here; ++id) {
            CArrangeSeat* seat = view->arrangeScene()->addSeat(QPointF((id % 80) * 55.0, (id / 80) * 55.0));
            view->arrangeScene()->setSeatId(id, seat);
        }
        placed += here;
        pages.append(view);
    }
    return pages;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> sizes;
    int rounds = 3;
    QByteArray only;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--rounds" && i + 1 < argc)
            rounds = std::max(1, atoi(argv[++i]));
        else if (QByteArray(argv[i]) == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (atoi(argv[i]) > 0)
            sizes.append(atoi(argv[i]));
    }
    if (sizes.isEmpty())
        sizes = {1000, 3999, 8000};
    const int largest = *std::max_element(sizes.begin(), sizes.end());

    QTemporaryDir dir;
    KelTest::initGlobals(dir);
    MeetingTest::resetMeetingState();
    MainWindow window;
    g_pMainWindow = &window;
    window.loadInstallProject();
    window.loadMeetingProject();
    window.show();
    g_pUserMgr->switchMode(USER_EDIT);

    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    QDir().mkpath(pictures);
    writePictures(pictures, largest);
    const QString copies = dir.filePath(QStringLiteral("copies"));

    // Every question gets its first answer (closing messages: OK; pictures
    // that match nobody: added), every warning is counted.
    int warnings = 0;
    Prompts::setBoxHandler([&warnings](const Prompts::Box& box) {
        if (box.icon == QMessageBox::Warning || box.icon == QMessageBox::Critical)
            ++warnings;
        return 0;
    });
    QStringList chosen;
    Prompts::setFileHandler([&chosen](const Prompts::FileQuestion&) { return chosen; });

    std::printf("member photos: 300 x 400 JPEGs of %lld bytes on average; %d rounds, program and baseline taking "
                "turns\n",
                [&] {
                    qint64 bytes = 0;
                    for (int i = 1; i <= largest; ++i)
                        bytes += QFileInfo(pictures + QLatin1Char('/') + memberName(i) + ".jpg").size();
                    return bytes / largest;
                }(),
                rounds);

    for (int size : qAsConst(sizes)) {
        QStringList sources;
        for (int i = 1; i <= size; ++i)
            sources.append(pictures + QLatin1Char('/') + memberName(i) + QStringLiteral(".jpg"));

        // "Import Excel" of a sheet naming the pictures in its folder.
        if (only.isEmpty() || only == "excel") {
            const QString book = dir.filePath(QStringLiteral("members-%1.xlsx").arg(size));
            auto sheet = Workbook::create(Workbook::Xlsx);
            const QStringList header{"Name", "Position", "Seat Number", "Picture Name"};
            for (int c = 0; c < header.size(); ++c)
                sheet->setText(0, 0, c, header.at(c));
            for (int i = 1; i <= size; ++i) {
                sheet->setText(0, i, 0, memberName(i));
                sheet->setText(0, i, 1, QStringLiteral("Delegate"));
                if (i <= 3999)
                    sheet->setNumber(0, i, 2, i);
                sheet->setText(0, i, 3, memberName(i) + QStringLiteral(".jpg"));
            }
            QString error;
            if (!sheet->save(book, &error)) {
                std::fprintf(stderr, "workbook not written: %s\n", qPrintable(error));
                return 1;
            }
            Figures f;
            for (int round = 0; round < rounds; ++round) {
                // Emptying the list leaves its photo files: each round starts
                // from an empty photo folder.
                g_pMemberMgr->clear();
                MeetingTest::emptyPhotoFolder();
                chosen = QStringList{book};
                const Timed t = timeStep([&] {
                    auto* dialog = new CDlgExcelIn(&window);
                    dialog->m_pFolderEdit->setText(pictures);
                    dialog->sl_Append();
                    dialog->close();
                });
                QApplication::processEvents();
                f.program.push_back(t.ms);
                f.pauses.push_back(t.longestPauseMs);
                f.members = int(g_pMemberMgr->m_listMembers.size());
                f.photos = photoFiles();
                f.baseline.push_back(copyFiles(sources, copies, true));
                f.unsynced.push_back(copyFiles(sources, copies, false));
            }
            print("Import Excel, Add Import with a picture folder", size, f, rounds);
        }

        // "Bind Person" with a picture path on every row.
        if (only.isEmpty() || only == "bind") {
            const QList<CArrangeView*> pages = seatPages(size);
            CTwtPersonInfo table;
            table.loadSeats(pages);
            for (int r = 0; r < table.rowCount(); ++r) {
                table.item(r, 2)->setText(memberName(r + 1));
                table.item(r, 3)->setText(QStringLiteral("Delegate"));
                table.item(r, 6)->setText(sources.at(r));
            }
            // Each seat item binds the first row of its seat id.
            QStringList bound;
            for (CArrangeView* page : pages)
                for (QGraphicsItem* item : page->arrangeScene()->items())
                    if (auto* seat = dynamic_cast<CArrangeSeat*>(item))
                        bound.append(sources.at(seat->m_nSeatId - 1));
            Figures f;
            for (int round = 0; round < rounds; ++round) {
                // Emptying the list leaves its photo files: each round starts
                // from an empty photo folder.
                g_pMemberMgr->clear();
                MeetingTest::emptyPhotoFolder();
                const Timed t = timeStep([&] { table.bindAll(pages); });
                QApplication::processEvents();
                f.program.push_back(t.ms);
                f.pauses.push_back(t.longestPauseMs);
                f.members = int(g_pMemberMgr->m_listMembers.size());
                f.photos = photoFiles();
                f.baseline.push_back(copyFiles(bound, copies, true));
                f.unsynced.push_back(copyFiles(bound, copies, false));
            }
            g_pMemberMgr->clear();
            qDeleteAll(pages);
            print("Bind Person, a picture path on every row", size, f, rounds);
        }

        // "Import Personal Picture": one picture per listed member.
        if (only.isEmpty() || only == "pictures") {
            Figures f;
            for (int round = 0; round < rounds; ++round) {
                // Emptying the list leaves its photo files: each round starts
                // from an empty photo folder.
                g_pMemberMgr->clear();
                MeetingTest::emptyPhotoFolder();
                for (int i = 1; i <= size; ++i)
                    g_pMemberMgr->createMember()->m_strName = memberName(i);
                chosen = sources;
                QList<CMember*> added;
                QList<CMember*> attached;
                const Timed t = timeStep([&] { g_pMemberMgr->importPhotos(added, &attached); });
                QApplication::processEvents();
                f.program.push_back(t.ms);
                f.pauses.push_back(t.longestPauseMs);
                f.members = int(attached.size());
                f.photos = photoFiles();
                f.baseline.push_back(copyFiles(sources, copies, true));
                f.unsynced.push_back(copyFiles(sources, copies, false));
            }
            print("Import Personal Picture, each picture to its member", size, f, rounds);
        }
        g_pMemberMgr->clear();
    }
    if (warnings > 0)
        std::printf("warnings shown: %d\n", warnings);
    g_pMainWindow = nullptr;
    return 0;
}
