// Opening the program on a full hall: a program folder whose scene layout
// and meeting project both hold a page of 3999 seats, with 3999 members
// bound to them (each with a JPEG photo), their name cards and a sign-in and
// a vote result. The program is the kel the build made, copied into that
// folder and started there as the operator starts it, unmodified: with
// KEL_STARTUP_MARKS set it writes when its first page has been painted and
// when, its start-up steps done, it answers the operator, and the window's
// longest turn of its event loop between the two (the meeting is read in
// parts then, the window answering between them).
//
// Baseline, taking turns with it in the same run: a bare Qt Widgets program
// of its own (bench_bare_window, linked with Qt Widgets alone) that shows an
// empty QMainWindow maximised and writes the same two lines by the same
// means. Both are timed as whole processes, from just before this benchmark
// starts them to each line, on the system's monotonic clock; after its lines
// kel is ended at once (what it does on closing is not part of opening).
// For scale, kel on a folder without any project: its own window.
//
// Timed on the display the benchmark runs on (the X display named by
// DISPLAY, e.g. under xvfb-run), where the aims are judged: there the bare
// program also pays for connecting to the display and for a window of its
// own, as every program does. Then on Qt's offscreen platform, for scale:
// there the bare program pays for almost nothing but starting a process.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_projectopen   (rounds: -rounds N, default 7)
//   bench_projectopen --make-folder DIR    writes the program folder, kel in it, and ends

#include "support/KelTestSupport.h"

#include "MeetingHall.h"

#include "app/CMem_OneProject.h"
#include "app/Globals.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSeats = 3999;

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

// What the program needs beside it to start as it ships: itself, the seat
// icons, the translations and a host settings file naming a loopback
// address.
bool addProgram(const QString& folder, const QString& host)
{
    copyFolder(QStringLiteral(KEL_BIN_DIR "/SeatTemplate"), folder + QStringLiteral("/SeatTemplate"));
    copyFolder(QStringLiteral(KEL_BIN_DIR "/Language"), folder + QStringLiteral("/Language"));
    KelTest::writeLoopbackHostIni(folder, host);
    const QString program = folder + QStringLiteral("/kel");
    QFile::remove(program);
    return QFile::copy(QStringLiteral(KEL_PROGRAM), program)
        && QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The program folder: scene layout, meeting project and photos, the program.
bool makeProgramFolder(QTemporaryDir& dir, const QString& host)
{
    KelTest::initGlobals(dir);
    QImage photo(300, 400, QImage::Format_RGB32);
    CArrangeView* view = makeMeetingHall(kSeats, [&photo](const QString& path, int id) {
        photo.fill(QColor::fromHsv((id * 37) % 360, 60 + id % 150, 100 + id % 150));
        photo.save(path, "JPG");
    });
    CArrangeScene* scene = view->arrangeScene();

    bool stored = true;
    {
        CDatabaseProject install(g_strInstallDir + QStringLiteral("Install.db"));
        install.clearTables();
        install.saveSceneRow(scene);
        install.saveSceneItems(scene);
        stored = install.commit() && stored;
    }
    {
        CMem_OneProject project;
        project.m_pageList.append(view);
        CDatabaseProject db(g_strProjectDir + QStringLiteral("project.db"));
        project.saveTo(db);
        stored = db.commit() && stored;
    }
    return stored && addProgram(dir.path(), host);
}

// Only a loopback host may be named: the program connects to it at start.
bool namesLoopbackHost(const QString& folder)
{
    QSettings ini(folder + QStringLiteral("/HostInfor.ini"), QSettings::IniFormat);
    for (const char* key : {"/config/HostIP", "/config/HostBackupIP"}) {
        if (!ini.value(QLatin1String(key)).toString().startsWith(QLatin1String("127.")))
            return false;
    }
    return true;
}

struct Moments {
    double painted = 0;
    double answering = 0;
    // The window's longest turn between its first paint and its answer, as
    // the program measured it (the bare program does not).
    double longestTurn = 0;
};

// One start of the program, timed from just before it is started to the
// lines it writes; ended once it has written both.
bool timedRun(const QString& program, const QString& platform, Moments* moments)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("KEL_STARTUP_MARKS"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setWorkingDirectory(QFileInfo(program).absolutePath());
    const qint64 start = monotonicNs();
    child.start(program, {});
    qint64 painted = 0;
    qint64 answering = 0;
    qint64 longestTurn = 0;
    QByteArray pending;
    while (answering == 0 && child.waitForReadyRead(120000)) {
        pending += child.readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QList<QByteArray> words = pending.left(end).split(' ');
            pending.remove(0, end + 1);
            if (words.size() != 3 || words[0] != "kel-mark")
                continue;
            if (words[1] == "painted")
                painted = words[2].toLongLong();
            else if (words[1] == "longest-turn")
                longestTurn = words[2].toLongLong();
            else if (words[1] == "answering")
                answering = words[2].toLongLong();
        }
    }
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(30000);
    }
    // A clean start for the next run: what the killed program left.
    QFile::remove(QFileInfo(program).absolutePath() + QStringLiteral("/kel.lock"));
    if (painted == 0 || answering == 0)
        return false;
    moments->painted = (painted - start) / 1e6;
    moments->answering = (answering - start) / 1e6;
    moments->longestTurn = longestTurn / 1e6;
    return true;
}

struct Series {
    std::vector<double> painted, answering, longestTurn;
    void add(const Moments& m)
    {
        painted.push_back(m.painted);
        answering.push_back(m.answering);
        longestTurn.push_back(m.longestTurn);
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double best(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}

double worst(const std::vector<double>& v)
{
    return *std::max_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--make-folder") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        QTemporaryDir dir(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/kel-XXXXXX"));
        dir.setAutoRemove(false);
        if (!makeProgramFolder(dir, KelTest::loopbackAddress(234)))
            return 1;
        std::printf("%s/kel\n", qPrintable(dir.path()));
        return 0;
    }

    int rounds = 7;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));

    // Read before this process makes its own application offscreen.
    QStringList platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms.append(QStringLiteral("xcb"));
    platforms.append(QStringLiteral("offscreen"));
    qputenv("QT_QPA_PLATFORM", "offscreen");

    struct Figures {
        Series program, bare, windowOnly;
    };
    QList<Figures> figures;
    {
        QApplication app(argc, argv);
        const QString host = KelTest::loopbackAddress(234);
        QTemporaryDir dir;
        if (!makeProgramFolder(dir, host)) {
            std::fprintf(stderr, "the program folder could not be written\n");
            return 1;
        }
        // The program on a folder without the scene layout, the project and
        // the photos.
        QTemporaryDir emptyDir;
        if (!addProgram(emptyDir.path(), host) || !namesLoopbackHost(dir.path())
            || !namesLoopbackHost(emptyDir.path())) {
            std::fprintf(stderr, "the program folders could not be written with a loopback host\n");
            return 1;
        }
        const QString program = dir.path() + QStringLiteral("/kel");
        const QString programAlone = emptyDir.path() + QStringLiteral("/kel");
        const QString bare = QStringLiteral(KEL_BARE_WINDOW);
        bool ok = true;
        for (const QString& platform : qAsConst(platforms)) {
            Figures f;
            Moments m;
            // One of each first: every file is in the page cache for all.
            for (const QString& p : {bare, program, programAlone})
                ok = timedRun(p, platform, &m) && ok;
            for (int round = 0; round < rounds && ok; ++round) {
                ok = timedRun(bare, platform, &m) && ok;
                f.bare.add(m);
                ok = timedRun(program, platform, &m) && ok;
                f.program.add(m);
                ok = timedRun(programAlone, platform, &m) && ok;
                f.windowOnly.add(m);
            }
            if (!ok) {
                std::fprintf(stderr, "a program did not paint and answer on the %s platform\n",
                             qPrintable(platform));
                return 1;
            }
            figures.append(f);
        }
    }
    std::printf("open: kel on a program folder with a scene layout and a meeting project of %d seats each, %d "
                "members with photos, name cards, a sign-in and a vote result; %d runs of each, taking turns\n",
                kSeats, kSeats, rounds);
    for (int i = 0; i < figures.size(); ++i) {
        const Figures& f = figures.at(i);
        const bool display = platforms.at(i) != QLatin1String("offscreen");
        std::printf("  %s (%s platform):\n", display ? "on the display" : "offscreen, for scale",
                    qPrintable(platforms.at(i)));
        std::printf("    kel, start to its first page painted:      median %6.1f ms (best %.1f)\n",
                    median(f.program.painted), best(f.program.painted));
        std::printf("    kel, start until it answers the operator:  median %6.1f ms (best %.1f)\n",
                    median(f.program.answering), best(f.program.answering));
        std::printf("    kel, its window's longest turn between the first paint and answering: median %.1f ms "
                    "(best %.1f, worst %.1f)%s; on a folder without a project: median %.1f ms\n",
                    median(f.program.longestTurn), best(f.program.longestTurn), worst(f.program.longestTurn),
                    display ? " (aim <= 40)" : "", median(f.windowOnly.longestTurn));
        std::printf("    baseline, bare Qt Widgets program, a QMainWindow shown maximised: painted median %.1f ms "
                    "(best %.1f), answering median %.1f ms\n",
                    median(f.bare.painted), best(f.bare.painted), median(f.bare.answering));
        std::printf("    ratio painted %.2f%s, answering %.2f%s\n",
                    median(f.program.painted) / median(f.bare.painted), display ? " (aim <= 2.5)" : "",
                    median(f.program.answering) / median(f.bare.answering), display ? " (aim <= 3)" : "");
        std::printf("    for scale, kel on a folder without a project: painted median %.1f ms, answering median "
                    "%.1f ms; the hall adds %.1f ms to the paint and %.1f ms to the answer\n",
                    median(f.windowOnly.painted), median(f.windowOnly.answering),
                    median(f.program.painted) - median(f.windowOnly.painted),
                    median(f.program.answering) - median(f.windowOnly.answering));
    }
    if (platforms.size() == 1)
        std::printf("  (no display: run under a display, e.g. xvfb-run, for the figures the aims are judged on)\n");
    return 0;
}
