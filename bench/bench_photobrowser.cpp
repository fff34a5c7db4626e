// The member browser of a full hall: 3999 members, each with a 300 x 400
// JPEG photo of their own (the size the photo import writes for a scan of
// that size).
//
// Prints the time from opening the dialog to its first screen painted with
// every photo in view, and the longest the event loop is held while the
// operator scrolls through all the members a wheel step at a time. For
// scale, beside it in the same run: decoding every photo at the icon size
// with QImageReader, which is what opening the dialog used to cost at least.
//
// Memory: the process's resident size at its highest while the list is
// scrolled through, above what it was before the dialog opened. Baseline,
// taking turns with it: the same list of 3999 rows (names and the
// placeholder icon, no photos) in a list view set up as the dialog's, shown
// at its size and scrolled through the same way. The difference is what the
// photos cost.
//
// Stalls: with the browser shown over a meeting page, at 1000, 3999 and 8000
// members, the longest single turn of the window's event loop (a zero timer
// on the window's thread, the turns after the step included until the view
// has laid itself out) while: "Import" brings that many pictures (300 x 400
// JPEGs) in as new members; the import is undone and redone; all members are
// deleted from the browser; the undone deletion and the undone import leave
// the history. Baseline beside it in the same run, taking turns: the same
// number of names set into a QStringListModel shown in a list view set up as
// the dialog's, and taken out again, in one call each: the turn Qt alone
// takes to lay out one change of that many rows.
//
// Usage: bench_photobrowser [--stalls-only] [--rounds n] [size ...]

#include "LongestTurn.h"
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "members/CDlgBrowsePhoto.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CMyListWidget.h"
#include "members/MemberIconLoader.h"
#include "members/MemberIcons.h"
#include "platform/prompts/Prompts.h"
#include "scene/CArrangeScene.h"
#include "tools/CAction_Size.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMembers = 3999;
constexpr int kRounds = 3;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool inViewDone(QListView* list)
{
    const QRect view = list->viewport()->rect();
    const qint64 placeholder = MemberIconLoader::placeholder().cacheKey();
    bool any = false;
    QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QRect r = list->visualRect(index);
        if (!r.intersects(view))
            continue;
        any = true;
        if (index.data(Qt::DecorationRole).value<QIcon>().cacheKey() == placeholder)
            return false;
    }
    return any;
}

// Opening to the first screen painted with its photos.
double firstScreen(int* decodes)
{
    QElapsedTimer t;
    t.start();
    CDlgBrowsePhoto dialog;
    dialog.show();
    QListView* list = dialog.m_pListWidget;
    while (!inViewDone(list))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    list->viewport()->repaint();
    const double ms = t.nsecsElapsed() / 1e6;
    *decodes = dialog.m_pIconLoader->decodesStarted();
    return ms;
}

// The process's resident size now, in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// The resident size before a list is made, with what was freed given back.
qint64 settledResidentBytes()
{
    QCoreApplication::processEvents();
    malloc_trim(0);
    return residentBytes();
}

struct ScrollFigures {
    double longestTurnMs = 0;
    double longestStepMs = 0;
    int steps = 0;
    int decodes = 0;
    double totalMs = 0;
    qint64 peakGrowth = 0; // bytes above the size before the list was made
    int mostIcons = 0;     // photos held at once
};

// Wheel steps every 16 ms from top to bottom; a zero timer measures every
// turn of the event loop meanwhile.
void scrollList(QListView* list, ScrollFigures& f, qint64 before, const std::function<int()>& iconsHeld)
{
    QScrollBar* bar = list->verticalScrollBar();

    QElapsedTimer clock;
    clock.start();
    qint64 lastTurn = clock.nsecsElapsed();
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        f.longestTurnMs = std::max(f.longestTurnMs, (now - lastTurn) / 1e6);
        lastTurn = now;
    });
    QEventLoop loop;
    QTimer wheel;
    wheel.setInterval(16);
    QObject::connect(&wheel, &QTimer::timeout, [&] {
        if (bar->value() >= bar->maximum()) {
            loop.quit();
            return;
        }
        QElapsedTimer step;
        step.start();
        bar->setValue(bar->value() + bar->singleStep() * 3);
        list->viewport()->repaint();
        f.longestStepMs = std::max(f.longestStepMs, step.nsecsElapsed() / 1e6);
        ++f.steps;
        f.peakGrowth = std::max(f.peakGrowth, residentBytes() - before);
        f.mostIcons = std::max(f.mostIcons, iconsHeld());
    });
    turns.start();
    wheel.start();
    lastTurn = clock.nsecsElapsed();
    loop.exec();
    f.totalMs = clock.nsecsElapsed() / 1e6;
    f.peakGrowth = std::max(f.peakGrowth, residentBytes() - before);
}

ScrollFigures scrollThrough()
{
    ScrollFigures f;
    const qint64 before = settledResidentBytes();
    CDlgBrowsePhoto dialog;
    dialog.show();
    QListView* list = dialog.m_pListWidget;
    while (!inViewDone(list))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    MemberIconLoader* loader = dialog.m_pIconLoader;
    scrollList(list, f, before, [loader] { return loader->iconsHeld(); });
    f.decodes = loader->decodesStarted();
    return f;
}

// A list view of the member browser's make and size, in a dialog of its size.
void likeTheDialog(QDialog& dialog, QListView& list)
{
    dialog.setFixedSize(560, 505);
    list.setFixedSize(540, 455);
    MemberIcons::setUpList(&list);
}

// The baseline: the same rows without photos, in a list of the dialog's
// make and size.
ScrollFigures scrollPlainList()
{
    ScrollFigures f;
    const qint64 before = settledResidentBytes();
    QDialog dialog;
    CMyListWidget list(&dialog);
    likeTheDialog(dialog, list);
    QStandardItemModel rows;
    for (int i = 0; i < g_pMemberMgr->m_listMembers.size(); ++i) {
        auto* item = new QStandardItem(MemberIconLoader::placeholder(), g_pMemberMgr->memberAt(i)->m_strName);
        item->setSizeHint(QSize(90, 140));
        rows.appendRow(item);
    }
    list.setModel(&rows);
    dialog.show();
    QCoreApplication::processEvents();
    scrollList(&list, f, before, [] { return 0; });
    return f;
}

// The longest turn of the event loop while step runs and until the loop has
// gone idle after it.
double longestTurn(const std::function<void()>& step, double* stepMs = nullptr)
{
    const Timed t = timeStep(step, 100);
    if (stepMs)
        *stepMs = t.ms;
    return t.longestPauseMs;
}

// Pictures that become members: a colour, an oval and the number.
QStringList writePictures(const QString& folder, int count)
{
    QDir().mkpath(folder);
    QStringList paths;
    QImage picture(300, 400, QImage::Format_RGB32);
    for (int i = 1; i <= count; ++i) {
        const QString path = folder + QStringLiteral("/P%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        if (!QFile::exists(path)) {
            picture.fill(QColor::fromHsv((i * 37) % 360, 60 + i % 150, 100 + i % 150));
            QPainter p(&picture);
            p.setBrush(QColor::fromHsv((i * 91) % 360, 120, 200));
            p.drawEllipse(QRect(60 + i % 40, 60, 180, 240));
            p.end();
            picture.save(path, "JPG");
        }
        paths.append(path);
    }
    return paths;
}

struct Stalls
{
    std::vector<double> import, undo, redo, deleteAll, leave, baseSet, baseClear;
    std::vector<double> importMs, undoMs, redoMs, deleteMs;
};

// One round of the operator's steps at one size.
void stallRound(CArrangeScene* page, const QStringList& pictures, Stalls& s)
{
    g_pMemberMgr->clear();
    page->m_history.clear();
    MeetingTest::emptyPhotoFolder();
    QStringList chosen = pictures;
    const Prompts::FileHandler files =
        Prompts::setFileHandler([&chosen](const Prompts::FileQuestion&) { return chosen; });
    // Pictures that match nobody are added; the deletion is answered yes.
    const Prompts::BoxHandler boxes = Prompts::setBoxHandler([](const Prompts::Box&) { return 0; });
    {
        CDlgBrowsePhoto browser;
        browser.show();
        QCoreApplication::processEvents();
        double ms = 0;
        s.import.push_back(longestTurn([&] { browser.sl_load(); }, &ms));
        s.importMs.push_back(ms);
    }
    if (g_pMemberMgr->m_listMembers.size() != pictures.size())
        std::fprintf(stderr, "the import made %d members\n", int(g_pMemberMgr->m_listMembers.size()));
    double ms = 0;
    s.undo.push_back(longestTurn([&] { page->m_history.undo(); }, &ms));
    s.undoMs.push_back(ms);
    s.redo.push_back(longestTurn([&] { page->m_history.redo(); }, &ms));
    s.redoMs.push_back(ms);
    {
        CDlgBrowsePhoto browser;
        browser.show();
        QCoreApplication::processEvents();
        browser.m_pListWidget->selectAll();
        s.deleteAll.push_back(longestTurn([&] { browser.sl_delete(); }, &ms));
        s.deleteMs.push_back(ms);
    }
    if (!g_pMemberMgr->m_listMembers.isEmpty())
        std::fprintf(stderr, "%d members left after deleting all\n", int(g_pMemberMgr->m_listMembers.size()));
    // Both steps undone, then cut off by a new one.
    page->m_history.undo();
    page->m_history.undo();
    s.leave.push_back(longestTurn([] { new CAction_Size({}, {}); }));
    Prompts::setFileHandler(files);
    Prompts::setBoxHandler(boxes);

    // The baseline: one change of that many rows in a bare list view.
    QDialog dialog;
    QListView list(&dialog);
    likeTheDialog(dialog, list);
    QStringListModel names;
    list.setModel(&names);
    dialog.show();
    QCoreApplication::processEvents();
    QStringList rows;
    for (int i = 0; i < pictures.size(); ++i)
        rows.append(QStringLiteral("P%1").arg(i + 1, 4, 10, QLatin1Char('0')));
    s.baseSet.push_back(longestTurn([&] { names.setStringList(rows); }));
    s.baseClear.push_back(longestTurn([&] { names.setStringList({}); }));
}

void printStalls(int size, const Stalls& s, int rounds)
{
    const double base = std::max(median(s.baseSet), median(s.baseClear));
    std::printf("stalls at %d members with photos (median of %d rounds; goal <= 100 ms, undo and redo <= 50 ms):\n",
                size, rounds);
    const auto line = [&](const char* what, const std::vector<double>& turn, const std::vector<double>* whole) {
        std::printf("  %-44s longest turn %7.1f ms", what, median(turn));
        if (whole)
            std::printf(", whole step %8.1f ms, %.3f ms per member", median(*whole), median(*whole) / size);
        std::printf("; ratio to the baseline %.1f\n", median(turn) / std::max(0.1, base));
    };
    line("Import of the pictures as new members:", s.import, &s.importMs);
    line("Undo of the import:", s.undo, &s.undoMs);
    line("Redo of the import:", s.redo, &s.redoMs);
    line("Delete of all members from the browser:", s.deleteAll, &s.deleteMs);
    line("The undone deletion and import leave:", s.leave, nullptr);
    std::printf("  baseline: %d names set into a QStringListModel in a shown list view: longest turn %.1f ms; "
                "taken out: %.1f ms\n",
                size, median(s.baseSet), median(s.baseClear));
    std::fflush(stdout);
}

// Opening the browser of a full hall and scrolling through it.
void browserFigures()
{
    QImage photo(300, 400, QImage::Format_RGB32);
    QStringList paths;
    for (int i = 1; i <= kMembers; ++i) {
        photo.fill(QColor::fromHsv((i * 37) % 360, 60 + i % 150, 100 + i % 150));
        const QString name = QStringLiteral("m%1.jpg").arg(i);
        photo.save(g_strPhotoDir + name, "JPG");
        paths.append(g_strPhotoDir + name);
        CMember* m = g_pMemberMgr->createMember();
        m->m_strName = QStringLiteral("Member %1").arg(i);
        m->m_strPhotoName = QStringLiteral("m%1.JPG").arg(i);
    }

    std::vector<double> opens, decodeAll;
    int decodes = 0;
    for (int round = 0; round < kRounds; ++round) {
        opens.push_back(firstScreen(&decodes));
        QElapsedTimer t;
        t.start();
        int decoded = 0;
        for (const QString& path : qAsConst(paths))
            decoded += MemberIcons::decodeIcon(path).isNull() ? 0 : 1;
        decodeAll.push_back(t.nsecsElapsed() / 1e6);
        if (decoded != kMembers)
            std::fprintf(stderr, "decoded %d photos\n", decoded);
    }
    std::printf("member browser: %d members with a 300x400 JPEG each\n", kMembers);
    std::printf("  first screen painted with its photos: median %.1f ms over %d rounds (goal <= 300), %d photos "
                "decoded for it\n",
                median(opens), kRounds, decodes);
    std::printf("  for scale: every photo decoded at icon size with QImageReader: median %.1f ms\n",
                median(decodeAll));

    std::vector<double> turns, steps, grown, plainGrown;
    ScrollFigures f;
    int mostIcons = 0;
    for (int round = 0; round < kRounds; ++round) {
        const ScrollFigures plain = scrollPlainList();
        plainGrown.push_back(plain.peakGrowth / 1048576.0);
        f = scrollThrough();
        turns.push_back(f.longestTurnMs);
        steps.push_back(f.longestStepMs);
        grown.push_back(f.peakGrowth / 1048576.0);
        mostIcons = std::max(mostIcons, f.mostIcons);
    }
    std::printf("  scrolling top to bottom, %d wheel steps of 3 rows every 16 ms, %d photos decoded on the way "
                "(%.0f ms):\n",
                f.steps, f.decodes, f.totalMs);
    std::printf("    longest turn of the event loop: median %.1f ms (goal <= 50); longest wheel step with its "
                "repaint: median %.1f ms\n",
                median(turns), median(steps));
    std::printf("  memory while scrolling through the list: the resident size grows by %.1f MB at most (median "
                "of %d rounds), %d photos held at once at most\n",
                median(grown), kRounds, mostIcons);
    std::printf("  baseline: the same %d items without photos, scrolled the same way: grows by %.1f MB\n",
                kMembers, median(plainGrown));
    std::printf("  the photos' share over the list shown: %.1f MB (goal <= 50), ratio %.2f\n",
                median(grown) - median(plainGrown), median(grown) / std::max(0.1, median(plainGrown)));
    g_pMemberMgr->clear();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool stallsOnly = false;
    int rounds = kRounds;
    QList<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--stalls-only")
            stallsOnly = true;
        else if (QByteArray(argv[i]) == "--rounds" && i + 1 < argc)
            rounds = std::max(1, atoi(argv[++i]));
        else if (atoi(argv[i]) > 0)
            sizes.append(atoi(argv[i]));
    }
    if (sizes.isEmpty())
        sizes = {1000, 3999, 8000};
    QTemporaryDir dir;
    // A shown window with a page, whose history takes the steps.
    KelTest::EditingWindow window(dir);
    if (!stallsOnly)
        browserFigures();
    {
        const int largest = *std::max_element(sizes.begin(), sizes.end());
        const QStringList all = writePictures(dir.filePath(QStringLiteral("pictures")), largest);
        for (int size : qAsConst(sizes)) {
            Stalls s;
            for (int round = 0; round < rounds; ++round)
                stallRound(window.scene(), all.mid(0, size), s);
            printStalls(size, s, rounds);
        }
    }
    g_pMemberMgr->clear();
    return 0;
}
