// The meeting's load after a kill left the photo folder's journal: a hall of
// 8000 members, each with a photo file (300 x 400 JPEG), the first 3999 on
// the seats of one main seat page, saved to "project.db". A program killed
// with 1000, 3999 or 8000 of those photos set aside (its journal names every
// move, the files lie in the folder set aside) leaves the folder to the next
// start, whose load puts them back.
//
// Each load runs in a fresh process of its own, as a start does (this
// benchmark started again with --load): the main window shown in meeting
// edit with the scene layout loaded, then the meeting's load timed, with the
// longest single turn of the window's event loop meanwhile and until the
// views have laid out the pages. The kill is a process of its own too (with
// --set-aside): the photos set aside through the photo folder, then SIGKILL.
//
// Baseline, taking turns with it: the clean load of the same hall in the
// same way, nothing set aside, plus the same number of photo files renamed
// back into the photo folder by plain code on a thread of its own (the
// least a playback of the journal moves).
//
// Usage: bench_loadafterkill [aside ...] [--rounds n] [--quick]   (--quick: 8000 only, 3 rounds)

#include "WindowSteps.h"
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "members/PhotoFolder.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

using namespace WindowSteps;

namespace {

constexpr int kHall = 8000;

void useFolder(const QString& programDir)
{
    createGlobalObjects();
    createDataFolders(programDir);
    KelTest::answerPromptsByDefault();
}

// --load DIR: one start's load of the meeting; prints its figures.
int loadOnce(const QString& programDir)
{
    useFolder(programDir);
    MainWindow window;
    g_pMainWindow = &window;
    window.loadInstallProject();
    window.show();
    g_pUserMgr->switchMode(USER_EDIT);
    QCoreApplication::processEvents();
    // Until the hall's members are listed, should the load go on after its
    // call returns.
    const StepTimes t = timeUntil([&] { window.loadMeetingProject(); },
                                  [] { return g_pMemberMgr->m_listMembers.size() >= kHall; }, 100, 60000);
    const int members = int(g_pMemberMgr->m_listMembers.size());
    PhotoFolder::instance().waitForRemovals();
    const int photos = int(QDir(g_strPhotoDir).entryList(QDir::Files).size());
    std::printf("loaded %.3f %.3f %d %d\n", t.wholeMs, t.longestMs, members, photos);
    std::fflush(stdout);
    g_pMainWindow = nullptr;
    return 0;
}

// --set-aside DIR N: the first N photos set aside, then killed.
int setAsideAndDie(const QString& programDir, int count)
{
    useFolder(programDir);
    QStringList names;
    for (int id = 1; id <= count; ++id)
        names.append(QStringLiteral("p%1.jpg").arg(id));
    const QList<PhotoFolder::Ticket> tickets = PhotoFolder::instance().setAside(names);
    const int aside = int(std::count_if(tickets.cbegin(), tickets.cend(), [](PhotoFolder::Ticket t) { return t != 0; }));
    std::printf("aside %d\n", aside);
    std::fflush(stdout);
    ::kill(::getpid(), SIGKILL);
    return 1;
}

struct Load
{
    double ms = 0;
    double turn = 0;
    int members = 0;
    int photos = 0;
};

// The last line of the child's output that starts with the word.
QList<QByteArray> lineOf(const QByteArray& out, const QByteArray& word)
{
    const QList<QByteArray> lines = out.split('\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QList<QByteArray> words = it->trimmed().split(' ');
        if (words.value(0) == word)
            return words;
    }
    return {};
}

bool runChild(const QStringList& arguments, QByteArray* out)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(300000)) {
        child.kill();
        child.waitForFinished();
        return false;
    }
    *out = child.readAllStandardOutput();
    return true;
}

bool load(const QString& programDir, Load* l)
{
    QByteArray out;
    if (!runChild({QStringLiteral("--load"), programDir}, &out))
        return false;
    const QList<QByteArray> words = lineOf(out, "loaded");
    if (words.size() != 5)
        return false;
    l->ms = words.at(1).toDouble();
    l->turn = words.at(2).toDouble();
    l->members = words.at(3).toInt();
    l->photos = words.at(4).toInt();
    return true;
}

int setAside(const QString& programDir, int count)
{
    QByteArray out;
    runChild({QStringLiteral("--set-aside"), programDir, QString::number(count)}, &out);
    const QList<QByteArray> words = lineOf(out, "aside");
    return words.size() == 2 ? words.at(1).toInt() : -1;
}

// The first count photos renamed from one folder into another by plain
// code on a thread of its own; the ms it took, -1 when a rename failed.
double renameOnThread(const QString& from, const QString& to, int count)
{
    std::vector<QByteArray> sources, targets;
    for (int id = 1; id <= count; ++id) {
        const QString name = QStringLiteral("p%1.jpg").arg(id);
        sources.push_back(QFile::encodeName(from + name));
        targets.push_back(QFile::encodeName(to + name));
    }
    bool failed = false;
    QElapsedTimer clock;
    clock.start();
    std::thread mover([&] {
        for (size_t i = 0; i < sources.size(); ++i)
            failed = ::rename(sources[i].constData(), targets[i].constData()) != 0 || failed;
    });
    mover.join();
    const double ms = clock.nsecsElapsed() / 1e6;
    return failed ? -1 : ms;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc >= 3 && QByteArray(argv[1]) == "--load")
        return loadOnce(QString::fromLocal8Bit(argv[2]));
    if (argc >= 4 && QByteArray(argv[1]) == "--set-aside")
        return setAsideAndDie(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));

    const WindowSteps::Runs runs = WindowSteps::parseRuns(argc, argv, 5, 8000, 3);
    QList<int> sizes = runs.sizes;
    const int rounds = runs.rounds;
    for (int& size : sizes)
        size = std::min(kHall, size);

    QTemporaryDir dir;
    const QString programDir = QDir(dir.path()).absolutePath();
    {
        useFolder(programDir);
        if (!writeMeetingHall(kHall, QStringLiteral("Member "), QStringLiteral("p"))) {
            std::fprintf(stderr, "the hall was not written\n");
            return 1;
        }
    }
    std::printf("load after a kill: a meeting of %d members with a 300 x 400 JPEG photo each (%d files in the "
                "photo folder), each load in a fresh process; %d rounds, clean load and load after a kill taking "
                "turns\n",
                kHall, int(QDir(g_strPhotoDir).entryList(QDir::Files).size()), rounds);
    // One clean load first: every file is in the page cache for all.
    Load first;
    if (!load(programDir, &first) || first.members != kHall) {
        std::fprintf(stderr, "the clean load did not load the hall (%d members)\n", first.members);
        return 1;
    }
    for (int size : qAsConst(sizes)) {
        std::vector<double> clean, cleanTurn, killed, killedTurn, renames, baseline;
        const QString scratch = programDir + QStringLiteral("/renamed/");
        QDir().mkpath(scratch);
        int aside = 0;
        bool whole = true;
        for (int round = 0; round < rounds; ++round) {
            Load l;
            if (!load(programDir, &l)) {
                std::fprintf(stderr, "a clean load failed\n");
                return 1;
            }
            clean.push_back(l.ms);
            cleanTurn.push_back(l.turn);
            if (l.members != kHall || l.photos != kHall)
                std::fprintf(stderr, "a clean load listed %d members with %d photo files\n", l.members, l.photos);
            aside = setAside(programDir, size);
            if (aside != size)
                std::fprintf(stderr, "the killed program set %d photos aside, not %d\n", aside, size);
            if (!load(programDir, &l)) {
                std::fprintf(stderr, "a load after a kill failed\n");
                return 1;
            }
            killed.push_back(l.ms);
            killedTurn.push_back(l.turn);
            whole = whole && l.members == kHall && l.photos == kHall;
            // The same number of files out of the folder and back in by
            // plain renames; only the way back is timed.
            if (renameOnThread(g_strPhotoDir, scratch, size) < 0) {
                std::fprintf(stderr, "the plain renames out of the photo folder failed\n");
                return 1;
            }
            const double back = renameOnThread(scratch, g_strPhotoDir, size);
            if (back < 0) {
                std::fprintf(stderr, "the plain renames into the photo folder failed\n");
                return 1;
            }
            renames.push_back(back);
            baseline.push_back(clean.back() + back);
        }
        const double k = median(killed);
        const double c = median(clean);
        const double b = median(baseline);
        std::printf("journal of %d photos set aside by a killed program:\n", size);
        std::printf("  load after the kill: median %7.1f ms, the window's longest turn median %.1f ms (goal <= 100); "
                    "%.1f ms over the clean load, %.3f ms per photo set aside%s\n",
                    k, median(killedTurn), k - c, (k - c) / size,
                    whole ? "" : "; NOT every photo came back");
        std::printf("  clean load of the same hall: median %7.1f ms, the window's longest turn median %.1f ms\n", c,
                    median(cleanTurn));
        std::printf("  baseline, the clean load plus %d files renamed by plain code on a thread: median %7.1f ms "
                    "(the renames alone %.1f ms, %.3f ms per file)\n",
                    size, b, median(renames), median(renames) / size);
        std::printf("  ratio %.2f to the baseline (goal <= 3), %.2f to the clean load\n", k / std::max(0.1, b),
                    k / std::max(0.1, c));
        std::fflush(stdout);
    }
    return 0;
}
