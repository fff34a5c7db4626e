#include "app/Startup.h"

#include "app/CIni_LanguageSetting.h"
#include "app/Globals.h"
#include "host/CHost.h"
#include "scene/CFindData.h"
#include "scene/CArrangePDF.h"
#include "scene/UnreadableDatabase.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

namespace {

// Items store and show the family "宋体"; map it to the CJK fonts installed
// here so Chinese text renders. Qt takes the first substitute it finds.
void installFontSubstitutes()
{
    const QStringList cjk = {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                             QStringLiteral("Droid Sans Fallback")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), cjk);
}

}

FontWarmUp::FontWarmUp()
{
    // Before the thread looks anything up: what "宋体" stands for is found
    // through these.
    installFontSubstitutes();
    m_thread = std::thread([] {
        QFontDatabase::families();
        QFontMetrics(QGuiApplication::font()).height();
        // The family the seats' numbers and names are written in.
        QFont seatFont;
        seatFont.setFamily(QStringLiteral("宋体"));
        seatFont.setPointSize(10);
        QFontMetrics(seatFont).height();
    });
}

FontWarmUp::~FontWarmUp()
{
    m_thread.join();
}

void checkProjectFilesAhead()
{
    UnreadableDatabase::checkAhead(
        {g_strInstallDir + QStringLiteral("Install.db"), g_strProjectDir + QStringLiteral("project.db")});
}

void finishProjectChecks()
{
    UnreadableDatabase::finishChecksAhead();
}

DataPlaces prepareApplication(const QString& appDir)
{
    installFontSubstitutes();
    DataPlaces places = DataPlaces::flat(appDir);
    if (appDir.isEmpty())
        places = createDataFolders();
    else
        createDataFolders(places);
    loadLanguage();
    // The captions follow the language just read.
    CFindData::initTypeNames();
    applyStartupPresets();
    g_pHost->loadSettings();
    return places;
}

void finishStartup()
{
    writePdfConverterConfig();
}
