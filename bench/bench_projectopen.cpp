// Opening the program on a full hall: a program folder whose scene layout
// and meeting project both hold a page of 3999 seats, with 3999 members
// bound to them (each with a JPEG photo), their name cards and a sign-in and
// a vote result. Timed from starting the process to the page painted in the
// shown window, the start-up steps being those of the program's main. The
// program paints its scene-layout page before it reads the meeting project;
// how long until that is read too (and the host link opening) is printed
// beside it.
//
// Baseline, in the same run and taking turns with it: a bare Qt program
// that shows an empty QMainWindow maximised, timed from start to its first
// paint. All run as fresh processes of this benchmark, so all pay for
// starting a process and Qt alike. For scale, the program opening a program
// folder without any project: its own window.
//
// Both are timed on the display the benchmark runs on (the X display named
// by DISPLAY, e.g. under xvfb-run), where the operator opens the program,
// and on Qt's offscreen platform. The goal is judged on the display: there
// the bare window also pays for connecting to it and for a window of its
// own, as every program does. Offscreen, the bare window pays for almost
// nothing but starting the process, so its ratio is printed for scale. With
// no display, only the offscreen figures are printed.
//
//   bench_projectopen                      (rounds: -rounds N, default 7)
//   bench_projectopen --make-folder DIR    writes the program folder and ends
//   bench_projectopen --program DIR        one opening of it (for a profiler)
//   bench_projectopen --program-ready DIR  the same, ending once the meeting is read

#include "support/KelTestSupport.h"

#include "MeetingHall.h"

#include "app/CMem_OneProject.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/MyProxyStyle.h"
#include "app/Startup.h"
#include "host/CHost.h"
#include "host/CUnitDataOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSeats = 3999;

// Ends the process right after the watched widget's next paint: what the
// operator sees is there; tearing the program down is not part of opening.
class PaintedExit : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                std::fflush(stdout);
                std::_Exit(0);
            });
        return QObject::eventFilter(watched, event);
    }
};

int runBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.showMaximized();
    PaintedExit painted;
    window.installEventFilter(&painted);
    window.update();
    return app.exec();
}

// The steps of the program's main, on the given program folder. Ends at the
// page's first paint, or once the meeting is read when `untilReady`.
int runProgram(int argc, char** argv, const QString& programDir, bool untilReady)
{
    const FontConfigurationWarmUp fontConfiguration;
    QApplication app(argc, argv);
    const StartupWarmUp warmUp(fontConfiguration);
    QApplication::setStyle(new MyProxyStyle);
    prepareProgramStart(programDir);
    const QList<CArrangeView*> installPages = MainWindow::readInstallPages();
    MainWindow::setDockContentsLater(true);
    MainWindow window;
    g_pMainWindow = &window;
    window.openAtStart(installPages, [untilReady] {
        if (untilReady) {
            std::fflush(stdout);
            std::_Exit(0);
        }
    });
    PaintedExit painted;
    QWidget* page = currentView() ? currentView()->viewport() : static_cast<QWidget*>(&window);
    // Installed last, so it sees the paint first: the exit is queued ahead
    // of the steps that follow the first paint.
    if (!untilReady)
        page->installEventFilter(&painted);
    page->update();
    return app.exec();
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

// The program folder: scene layout, meeting project, photos, seat icons and
// a host settings file naming a loopback address.
bool makeProgramFolder(QTemporaryDir& dir)
{
    KelTest::initGlobals(dir);
    KelTest::writeLoopbackHostIni(dir.path(), KelTest::loopbackAddress(234));
    copyFolder(QStringLiteral(KEL_BIN_DIR "/SeatTemplate"), dir.path() + QStringLiteral("/SeatTemplate"));
    copyFolder(QStringLiteral(KEL_BIN_DIR "/Language"), dir.path() + QStringLiteral("/Language"));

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
    return stored;
}

double timedRun(const QString& platform, const QStringList& arguments, bool* ok)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    const bool finished = child.waitForFinished(120000);
    const double ms = t.nsecsElapsed() / 1e6;
    *ok = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // A child runs on the platform its parent chose for it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && qstrcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--program") == 0)
        return runProgram(argc, argv, QString::fromLocal8Bit(argv[2]), false);
    if (argc >= 3 && qstrcmp(argv[1], "--program-ready") == 0)
        return runProgram(argc, argv, QString::fromLocal8Bit(argv[2]), true);

    if (argc >= 3 && qstrcmp(argv[1], "--make-folder") == 0) {
        QApplication app(argc, argv);
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        QTemporaryDir dir(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/kel-XXXXXX"));
        dir.setAutoRemove(false);
        if (!makeProgramFolder(dir))
            return 1;
        std::printf("%s\n", qPrintable(dir.path()));
        return 0;
    }

    int rounds = 7;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));

    // Read before this process makes its own application on the offscreen
    // platform.
    QStringList platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms.append(QStringLiteral("xcb"));
    platforms.append(QStringLiteral("offscreen"));
    qputenv("QT_QPA_PLATFORM", "offscreen");

    struct Figures {
        std::vector<double> program, bare, windowOnly, ready;
    };
    QList<Figures> figures;
    {
        QApplication app(argc, argv);
        QTemporaryDir dir;
        dir.setAutoRemove(false);
        if (!makeProgramFolder(dir)) {
            std::fprintf(stderr, "the program folder could not be written\n");
            return 1;
        }
        const QString folder = dir.path();
        bool ok = true;
        // The same program folder without the scene layout, the project and
        // the photos.
        QTemporaryDir emptyDir;
        const QString empty = emptyDir.path();
        copyFolder(folder + QStringLiteral("/SeatTemplate"), empty + QStringLiteral("/SeatTemplate"));
        copyFolder(folder + QStringLiteral("/Language"), empty + QStringLiteral("/Language"));
        QFile::copy(folder + QStringLiteral("/HostInfor.ini"), empty + QStringLiteral("/HostInfor.ini"));
        for (const QString& platform : qAsConst(platforms)) {
            Figures f;
            // One of each first: the files are in the page cache for all.
            timedRun(platform, {QStringLiteral("--bare")}, &ok);
            timedRun(platform, {QStringLiteral("--program"), folder}, &ok);
            timedRun(platform, {QStringLiteral("--program"), empty}, &ok);
            timedRun(platform, {QStringLiteral("--program-ready"), folder}, &ok);
            for (int round = 0; round < rounds && ok; ++round) {
                bool good = true;
                f.bare.push_back(timedRun(platform, {QStringLiteral("--bare")}, &good));
                ok = ok && good;
                f.program.push_back(timedRun(platform, {QStringLiteral("--program"), folder}, &good));
                ok = ok && good;
                f.windowOnly.push_back(timedRun(platform, {QStringLiteral("--program"), empty}, &good));
                ok = ok && good;
                f.ready.push_back(timedRun(platform, {QStringLiteral("--program-ready"), folder}, &good));
                ok = ok && good;
            }
            if (!ok) {
                std::fprintf(stderr, "a child did not open and paint on the %s platform\n", qPrintable(platform));
                break;
            }
            figures.append(f);
        }
        QDir(folder).removeRecursively();
        if (!ok)
            return 1;
    }
    std::printf("open: program folder with a scene layout and a meeting project of %d seats each, %d members with "
                "photos, name cards, a sign-in and a vote result\n",
                kSeats, kSeats);
    for (int i = 0; i < figures.size(); ++i) {
        const Figures& f = figures.at(i);
        const bool display = platforms.at(i) != QLatin1String("offscreen");
        std::printf("  %s (%s platform):\n", display ? "on the display" : "offscreen, for scale",
                    qPrintable(platforms.at(i)));
        std::printf("    program, start to the page painted in the shown window: median %.1f ms (best %.1f) over %d "
                    "runs\n",
                    median(f.program), *std::min_element(f.program.begin(), f.program.end()), rounds);
        std::printf("    baseline, a bare QMainWindow shown maximised, start to first paint: median %.1f ms (best "
                    "%.1f)\n",
                    median(f.bare), *std::min_element(f.bare.begin(), f.bare.end()));
        std::printf("    ratio %.2f%s\n", median(f.program) / median(f.bare), display ? " (goal <= 2.5)" : "");
        std::printf("    for scale, the program on a folder without a project, start to its window painted: median "
                    "%.1f ms; the hall adds %.1f ms\n",
                    median(f.windowOnly), median(f.program) - median(f.windowOnly));
        std::printf("    for scale, the program until the meeting project is read too and the host link opening: "
                    "median %.1f ms\n",
                    median(f.ready));
    }
    if (platforms.size() == 1)
        std::printf("  (no display: run under a display, e.g. xvfb-run, for the figure the goal is judged on)\n");
    return 0;
}
