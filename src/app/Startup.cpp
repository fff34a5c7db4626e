#include "app/Startup.h"

#include "app/CIni_LanguageSetting.h"
#include "app/Globals.h"
#include "host/CHost.h"
#include "scene/CFindData.h"
#include "scene/CArrangePDF.h"
#include "scene/UnreadableDatabase.h"

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>

#include <mutex>

namespace {

// Items store and show the family "宋体"; map it to the CJK fonts installed
// here so Chinese text renders. Qt takes the first substitute it finds.
// Once only: the start-up thread may be looking fonts up when the steps
// before the window ask again, and Qt's list of substitutes has no lock.
void installFontSubstitutes()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        const QStringList cjk = {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                                 QStringLiteral("Droid Sans Fallback")};
        QFont::insertSubstitutions(QStringLiteral("宋体"), cjk);
    });
}

}

StartupWarmUp::StartupWarmUp()
{
    // Before the thread looks anything up: what "宋体" stands for is found
    // through these.
    installFontSubstitutes();
    m_thread = std::thread([] {
        // A picture read without its format named, as the style's icons are.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG");
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        QImageReader(&buffer).format();
        QFontDatabase::families();
        QFontMetrics(QGuiApplication::font()).height();
        // The family the seats' numbers and names are written in.
        QFont seatFont;
        seatFont.setFamily(QStringLiteral("宋体"));
        seatFont.setPointSize(10);
        QFontMetrics(seatFont).height();
    });
}

StartupWarmUp::~StartupWarmUp()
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
