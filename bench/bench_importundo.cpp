// Undo and redo of an "Import Excel" step over a full hall: 8005 members,
// each with a photo file (300 x 400 JPEG), the first 3999 on the seats of a
// main seat page shown in meeting edit, the meeting saved. The step is made as the operator
// makes it, through the import dialog's own buttons, its questions answered
// through the prompts seam, with a sheet of 1000, 3999 or 8000 rows naming
// listed members, each with a picture in the dialog's picture folder:
//   - "Add Import" answered "Add Anyway": as many new members with photos;
//   - "Recover Import" answered "Yes": the 8005 members replaced by the rows.
// Each step is undone and redone from the page's history, round by round.
//
// Timed: the undo or redo until the member list is as the side asks, and the
// longest single turn of the window's event loop meanwhile and until the
// views have laid out the change.
//
// Baseline, taking turns with it: as many names set into a QStringListModel
// shown in a list view of the member browser's size, and taken out again,
// in one call each: the turn Qt alone takes to lay out one change of that
// many rows.
//
// Usage: bench_importundo [size ...] [--rounds n] [--quick]   (--quick: 3999 only, 2 rounds)

#include "LongestTurn.h"
#include "WindowSteps.h"
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "members/CDlgExcelIn.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberIcons.h"
#include "members/PhotoFolder.h"
#include "platform/prompts/Prompts.h"
#include "platform/workbook/Workbook.h"
#include "scene/CArrangeScene.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace WindowSteps;

namespace {

constexpr int kHall = 8005;

QString memberName(int i)
{
    return QStringLiteral("Member %1").arg(i, 4, 10, QLatin1Char('0'));
}

int listed()
{
    return int(g_pMemberMgr->m_listMembers.size());
}

// The hall: members 1 .. kHall with a photo each, the first 3999 seated.
void fillHall()
{
    g_pMemberMgr->clear();
    MeetingTest::emptyPhotoFolder();
    QStringList photos;
    for (int i = 1; i <= kHall; ++i)
        photos.append(QStringLiteral("h%1.jpg").arg(i));
    writePhotos(g_strPhotoDir, photos);
    PhotoFolder::instance().rescan();
    for (int i = 1; i <= kHall; ++i) {
        CMember* m = g_pMemberMgr->createMember();
        m->m_strName = memberName(i);
        m->m_strCareer = QStringLiteral("Delegate");
        m->m_strPhotoName = QStringLiteral("h%1.JPG").arg(i);
        if (i <= 3999)
            g_pMemberMgr->linkMember(i, m);
    }
}

bool writeSheet(const QString& book, int rows)
{
    auto sheet = Workbook::create(Workbook::Xlsx);
    const QStringList header{"Name", "Position", "Seat Number", "Picture Name"};
    for (int c = 0; c < header.size(); ++c)
        sheet->setText(0, 0, c, header.at(c));
    for (int i = 1; i <= rows; ++i) {
        sheet->setText(0, i, 0, memberName(i));
        sheet->setText(0, i, 1, QStringLiteral("Chair"));
        if (i <= 3999)
            sheet->setNumber(0, i, 2, i);
        sheet->setText(0, i, 3, memberName(i) + QStringLiteral(".jpg"));
    }
    QString error;
    if (!sheet->save(book, &error)) {
        std::fprintf(stderr, "workbook not written: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

struct Series
{
    std::vector<double> undoTurn, undoMs, redoTurn, redoMs;
};

struct Baseline
{
    std::vector<double> set, clear;
};

void baselineRound(int size, Baseline& b)
{
    QDialog dialog;
    dialog.setFixedSize(560, 505);
    QListView list(&dialog);
    list.setFixedSize(540, 455);
    MemberIcons::setUpList(&list);
    QStringListModel names;
    list.setModel(&names);
    dialog.show();
    QCoreApplication::processEvents();
    QStringList rows;
    for (int i = 1; i <= size; ++i)
        rows.append(memberName(i));
    b.set.push_back(timeStep([&] { names.setStringList(rows); }, 100).longestPauseMs);
    b.clear.push_back(timeStep([&] { names.setStringList({}); }, 100).longestPauseMs);
}

// Undo and redo of the step at the top of the page's history, each timed
// until the list holds what its side holds.
void undoRedoRounds(CArrangeScene* page, int before, int after, int rounds, Series& s, Baseline& b, int size)
{
    for (int round = 0; round < rounds; ++round) {
        StepTimes t = timeUntil([&] { page->m_history.undo(); }, [&] { return listed() == before; }, 100, 60000);
        s.undoTurn.push_back(t.longestMs);
        s.undoMs.push_back(t.wholeMs);
        if (!t.done)
            std::fprintf(stderr, "the undo left %d members, not %d\n", listed(), before);
        t = timeUntil([&] { page->m_history.redo(); }, [&] { return listed() == after; }, 100, 60000);
        s.redoTurn.push_back(t.longestMs);
        s.redoMs.push_back(t.wholeMs);
        if (!t.done)
            std::fprintf(stderr, "the redo left %d members, not %d\n", listed(), after);
        baselineRound(size, b);
    }
}

void print(const char* step, int size, const Series& s, const Baseline& b)
{
    const double base = std::max(median(b.set), median(b.clear));
    std::printf("  %s\n", step);
    std::printf("    undo: longest turn median %7.1f ms (goal <= 50), whole %8.1f ms, %.3f ms per row; ratio to the "
                "baseline's turn %.1f\n",
                median(s.undoTurn), median(s.undoMs), median(s.undoMs) / size, median(s.undoTurn) / std::max(0.1, base));
    std::printf("    redo: longest turn median %7.1f ms (goal <= 50), whole %8.1f ms, %.3f ms per row; ratio to the "
                "baseline's turn %.1f\n",
                median(s.redoTurn), median(s.redoMs), median(s.redoMs) / size, median(s.redoTurn) / std::max(0.1, base));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const WindowSteps::Runs runs = WindowSteps::parseRuns(argc, argv, 3, 3999, 2);
    const QList<int> sizes = runs.sizes;
    const int rounds = runs.rounds;
    const int largest = *std::max_element(sizes.begin(), sizes.end());

    QTemporaryDir dir;
    KelTest::initGlobals(dir);
    MeetingTest::resetMeetingState();
    std::unique_ptr<MainWindow> window;
    QList<int> seats;
    for (int id = 1; id <= 3999; ++id)
        seats.append(id);
    CArrangeScene* page = MeetingTest::openMeetingEditWithSeats(window, seats);
    if (!page) {
        std::fprintf(stderr, "no meeting page\n");
        return 1;
    }

    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    {
        QStringList names;
        for (int i = 1; i <= largest; ++i)
            names.append(memberName(i) + QStringLiteral(".jpg"));
        writePhotos(pictures, names);
    }

    QStringList chosen;
    Prompts::setFileHandler([&chosen](const Prompts::FileQuestion&) { return chosen; });
    // The rows that name listed members are added anyway, the replace
    // question is answered Yes, closing messages OK; warnings are counted.
    int warnings = 0;
    Prompts::setBoxHandler([&warnings](const Prompts::Box& box) {
        for (int i = 0; i < box.buttons.size(); ++i)
            if (box.buttons.at(i).text == QLatin1String("Add Anyway"))
                return i;
        if (box.icon == QMessageBox::Warning || box.icon == QMessageBox::Critical) {
            ++warnings;
            std::fprintf(stderr, "warned: %s: %s %s\n", qPrintable(box.title), qPrintable(box.text),
                         qPrintable(box.informativeText));
        }
        return 0;
    });

    std::printf("undo and redo of Import Excel over %d members with photos (the first 3999 seated), each row with "
                "a 300 x 400 JPEG picture; %d rounds, program and baseline taking turns\n",
                kHall, rounds);
    for (int size : qAsConst(sizes)) {
        const QString book = dir.filePath(QStringLiteral("rows-%1.xlsx").arg(size));
        if (!writeSheet(book, size))
            return 1;
        fillHall();
        page->m_history.clear();
        // The hall as the operator's meeting is: saved, so the photo folder's
        // journal starts from it.
        if (!window->meetingProject()->save()) {
            std::fprintf(stderr, "the hall was not saved\n");
            return 1;
        }
        const auto import = [&](bool replace) {
            chosen = QStringList{book};
            QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(window.get());
            dialog->m_pFolderEdit->setText(pictures);
            (replace ? dialog->m_pRecoverButton : dialog->m_pAddButton)->click();
            dialog->close();
            while (!dialog.isNull())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        };
        std::printf("%d rows over %d members:\n", size, kHall);
        Baseline b;

        import(false);
        if (listed() != kHall + size) {
            std::fprintf(stderr, "Add Anyway made %d members, not %d\n", listed(), kHall + size);
            return 1;
        }
        Series add;
        undoRedoRounds(page, kHall, kHall + size, rounds, add, b, size);
        print("Add Import, Add Anyway of the rows as new members:", size, add, b);
        page->m_history.undo();

        import(true);
        if (listed() != size) {
            std::fprintf(stderr, "Recover Import left %d members, not %d\n", listed(), size);
            return 1;
        }
        Series recover;
        undoRedoRounds(page, kHall, size, rounds, recover, b, size);
        print("Recover Import, the rows in place of the list:", size, recover, b);
        page->m_history.undo();
        std::printf("  baseline: %d names set into a QStringListModel in a shown list view: longest turn %.1f ms; "
                    "taken out: %.1f ms\n",
                    size, median(b.set), median(b.clear));
        std::fflush(stdout);
        page->m_history.clear();
    }
    if (warnings > 0)
        std::printf("warnings shown: %d\n", warnings);
    g_pMemberMgr->clear();
    PhotoFolder::instance().waitForRemovals();
    g_pMainWindow = nullptr;
    window.reset();
    return 0;
}
