#include "app/Globals.h"
#include "app/MainWindow.h"
#include "app/MyProxyStyle.h"
#include "app/Startup.h"
#include "host/CHost.h"
#include "scene/CArrangeView.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new MyProxyStyle);
    createGlobalObjects();
    prepareApplication();

    int result = 0;
    {
        MainWindow window;
        g_pMainWindow = &window;
        window.showMaximized();
        window.loadInstallProject();
        window.loadMeetingProject();
        if (CArrangeView* view = currentView())
            view->updatePropertyPanel();
        g_pHost->connectHost();
        finishStartup();
        result = app.exec();
    }
    return result;
}
