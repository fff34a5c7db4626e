// Start-up with stored names of hostile length: a project whose pages and
// member carry a name of 10 characters, 1 MiB and 8 MiB is loaded into the
// main window as kel starts it, then the window is shown and its events run.
// Prints the time before the event loop and the time of the first events;
// the long names must not cost more than a second over the short ones.

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/ArrangeTypes.h"
#include "scene/CDatabaseProject.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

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

struct Figures {
    double loadMs;
    double eventsMs;
};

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
    double base = 0;
    for (const auto& c : cases) {
        writeProject(QString(c.length, QLatin1Char('N')));
        const Figures f = startOnce();
        const double total = f.loadMs + f.eventsMs;
        if (c.length == 10)
            base = total;
        std::printf("page and member names of %-13s: %8.1f ms before the event loop, %8.1f ms of first events, "
                    "%+8.1f ms over the short names\n",
                    c.label, f.loadMs, f.eventsMs, total - base);
    }
    return 0;
}
