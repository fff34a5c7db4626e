// Start-up with stored names of hostile length: a project whose pages and
// member carry a name of 10 characters, 1 MiB and 8 MiB is loaded into the
// main window as kel starts it, then the window is shown and its events run.
// After one untimed start, each case starts kRounds times, the cases taking
// turns in a rotating order; prints the median time before the event loop
// and of the first events. The long names must not cost more than a second
// over the short ones, the baseline measured beside them.

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/ArrangeTypes.h"
#include "scene/CDatabaseProject.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

void writeProject(const QString& name)
{
    QFile::remove(g_strProjectDir + QStringLiteral("project.db"));
    CDatabaseProject db(g_strProjectDir + QStringLiteral("project.db"));
    const int kinds[] = {PAGE_MAIN, PAGE_SIGN, PAGE_VOTE};
    int id = 2;
    for (int kind : kinds) {
        db.exec(QStringLiteral("INSERT INTO CArrangeScene VALUES (?, ?, 0, 0, 150, '4294967295', '', 0, ?)"),
                {id, name, kind});
        db.exec(QStringLiteral("INSERT INTO CArrangeSeat VALUES (?, 1, 10, 10, 60, 80, 0, ?)"), {100 + id, id});
        ++id;
    }
    db.exec(QStringLiteral("INSERT INTO CMember VALUES (1, ?, 'career', '', 1, '')"), {name});
    db.commit();
}

constexpr int kRounds = 5;

struct Figures {
    double loadMs;
    double eventsMs;
};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

Figures startOnce()
{
    QElapsedTimer timer;
    timer.start();
    Figures f{};
    {
        MainWindow window;
        g_pMainWindow = &window;
        window.show();
        window.loadInstallProject();
        window.loadMeetingProject();
        f.loadMs = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        // The first rounds of the event loop lay out and paint the window.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        f.eventsMs = double(timer.nsecsElapsed()) / 1e6;
        g_pMainWindow = nullptr;
    }
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir programDir;
    createGlobalObjects();
    createDataFolders(programDir.path());

    const struct {
        const char* label;
        int length;
    } cases[] = {{"10 characters", 10}, {"1 MiB", 1 << 20}, {"8 MiB", 8 << 20}};
    constexpr int kCases = int(sizeof cases / sizeof cases[0]);
    // Warm-up: the first start pays for fonts, styles and the database driver.
    writeProject(QString(10, QLatin1Char('N')));
    startOnce();
    QList<double> load[kCases], events[kCases], total[kCases];
    for (int round = 0; round < kRounds; ++round) {
        for (int k = 0; k < kCases; ++k) {
            const int i = (round + k) % kCases;
            writeProject(QString(cases[i].length, QLatin1Char('N')));
            const Figures f = startOnce();
            load[i].append(f.loadMs);
            events[i].append(f.eventsMs);
            total[i].append(f.loadMs + f.eventsMs);
        }
    }
    const double base = median(total[0]);
    for (int i = 0; i < kCases; ++i) {
        std::printf("page and member names of %-13s: %8.1f ms before the event loop, %8.1f ms of first events, "
                    "%+8.1f ms over the short names (medians of %d starts)\n",
                    cases[i].label, median(load[i]), median(events[i]), median(total[i]) - base, kRounds);
    }
    return 0;
}
