#include "app/Startup.h"

#include "app/CIni_LanguageSetting.h"
#include "app/Globals.h"
#include "host/CHost.h"
#include "scene/CArrangePDF.h"

#include <QApplication>

void prepareApplication(const QString& appDir)
{
    if (appDir.isEmpty())
        createDataFolders();
    else
        createDataFolders(appDir);
    loadLanguage();
    applyStartupPresets();
    g_pHost->loadSettings();
}

void finishStartup()
{
    writePdfConverterConfig();
}
