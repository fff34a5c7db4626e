#include "app/CommandLine.h"
#include "app/DataPlaces.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/MyProxyStyle.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "app/StartupMarks.h"
#include "scene/CArrangeView.h"
#include "platform/Version.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("kel"));
    QCoreApplication::setApplicationVersion(kelVersion());

    // Help, the version and a wrong command line are answered before any
    // window exists: they need no display and start no host link.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineRequest request = readCommandLine(arguments);
    if (request.action != CommandLineRequest::Start)
        return answerOnTerminal(arguments);

    const FontConfigurationWarmUp fontConfiguration;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("kel"));
    // One program per working folder: a later start hands its file to the
    // one at work there and ends before it reads or writes anything.
    const DataPlaces places = settleDataPlaces();
    SingleInstance instance;
    std::unique_ptr<QTranslator> messageLanguage;
    switch (instance.claim(places.data, request.file,
                           [&places, &messageLanguage] { messageLanguage = loadMessageLanguage(places); })) {
    case SingleInstance::HandedOver:
        return 0;
    case SingleInstance::Refused:
        return 1;
    case SingleInstance::First:
        break;
    }
    const StartupWarmUp warmUp(fontConfiguration);
    QApplication::setStyle(new MyProxyStyle);
    prepareProgramStart(places);
    // Read before the window is built: meanwhile the fonts the window's text
    // needs are being looked up on another thread.
    const QList<CArrangeView*> installPages = MainWindow::readInstallPages();

    int result = 0;
    {
        // Scene layout, where the program starts, shows neither dock.
        MainWindow::setDockContentsLater(true);
        MainWindow window;
        g_pMainWindow = &window;
        instance.deliverTo(&window);
        // The operator sees the scene layout while the meeting is read; then
        // where the work is kept, when that is news, and the project asked
        // for on the command line.
        window.openAtStart(installPages, [&window, places, file = request.file] {
            window.tellDataPlaces(places);
            if (!file.isEmpty())
                window.openPackageFile(file);
            StartupMarks::answering();
        });
        StartupMarks::watchFirstPaint(currentView() ? currentView()->viewport() : static_cast<QWidget*>(&window));
        result = app.exec();
    }
    finishProjectChecks();
    return result;
}
