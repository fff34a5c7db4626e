#include "app/Startup.h"

#include "app/CIni_LanguageSetting.h"
#include "app/CZipFileMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/RecentProjects.h"
#include "host/CHost.h"
#include "platform/files/SafeFileWriter.h"
#include "platform/prompts/Prompts.h"
#include "scene/CFindData.h"
#include "scene/CArrangePDF.h"
#include "scene/UnreadableDatabase.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QTranslator>

#include <dlfcn.h>

#include <mutex>
#include <utility>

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

FontConfigurationWarmUp::FontConfigurationWarmUp()
{
    // Qt's GUI library is linked with the system's font configuration
    // library, so it is loaded already; looked up rather than linked, as the
    // program uses nothing else of it. A reader after this one finds it
    // read; one at the same time would read it all again (see wait()).
    using ReadConfiguration = int (*)();
    const auto readConfiguration = reinterpret_cast<ReadConfiguration>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (readConfiguration)
        m_read = std::async(std::launch::async, [readConfiguration] { readConfiguration(); }).share();
}

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    wait();
}

void FontConfigurationWarmUp::wait() const
{
    if (m_read.valid())
        m_read.wait();
}

StartupWarmUp::StartupWarmUp(const FontConfigurationWarmUp& fontConfiguration)
{
    // Before the thread looks anything up: what "宋体" stands for is found
    // through these.
    installFontSubstitutes();
    m_thread = std::thread([&fontConfiguration] {
        // A picture read without its format named, as the style's icons are.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG");
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        QImageReader(&buffer).format();
        fontConfiguration.wait();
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

namespace {

// The data folders, made where missing.
DataPlaces prepareDataFolders(const QString& appDir)
{
    DataPlaces places = DataPlaces::flat(appDir);
    if (appDir.isEmpty())
        places = createDataFolders();
    else
        createDataFolders(places);
    return places;
}

// Everything else prepareApplication() does; needs the global objects.
void prepareSettings()
{
    installFontSubstitutes();
    // Each chooser starts where the last of its kind was answered.
    Prompts::setFolderMemoryFile(g_strConfigDir + QStringLiteral("Folders.ini"));
    loadLanguage();
    // The captions follow the language just read.
    CFindData::initTypeNames();
    applyStartupPresets();
    g_pHost->loadSettings();
}

} // namespace

DataPlaces prepareApplication(const QString& appDir)
{
    const DataPlaces places = prepareDataFolders(appDir);
    prepareSettings();
    return places;
}

DataPlaces prepareProgramStart(const QString& appDir)
{
    const DataPlaces places = appDir.isEmpty() ? settleDataPlaces() : DataPlaces::flat(appDir);
    prepareProgramStart(places);
    return places;
}

std::unique_ptr<QTranslator> loadMessageLanguage(const DataPlaces& places)
{
    CIni_LanguageSetting setting(QDir(places.config).filePath(QStringLiteral("Language/KelSoftConfigure.ini")));
    setting.readLanguage();
    loadQtTranslation(g_nLanguage);
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(languageFileName(g_nLanguage), QDir(places.shared).filePath(QStringLiteral("Language"))))
        QCoreApplication::installTranslator(translator.get());
    return translator;
}

void clearUnfinishedWrites()
{
    // The program's own folders: settings, the working folders and what is
    // below them.
    for (const QString& folder : {g_strAppDir, g_strConfigDir, g_strLanguageDir})
        SafeFileWriter::clearLeftovers(folder);
    for (const QString& folder : {g_strProjectDir, g_strInstallDir, g_strAppDir + QStringLiteral("temp")})
        SafeFileWriter::clearLeftovers(folder, QString(), true);
    // The packages the program knows of lie in the operator's folders: only
    // what a write of one of them left beside it.
    QStringList packages = RecentProjects::files();
    packages << RecentProjects::current(true) << RecentProjects::current(false);
    packages.removeDuplicates();
    for (const QString& package : qAsConst(packages)) {
        if (package.isEmpty())
            continue;
        const QFileInfo info(package);
        SafeFileWriter::clearLeftovers(info.absolutePath(), info.fileName());
    }
}

namespace {

// What settleInterruptedOpens() has for the operator, until the window is
// there to tell it.
QList<CZipFileMgr::InterruptedOpen>& settledOpens()
{
    static QList<CZipFileMgr::InterruptedOpen> opens;
    return opens;
}

} // namespace

void settleInterruptedOpens()
{
    settledOpens() += CZipFileMgr::settleInterruptedOpens(
        {g_strProjectDir, g_strInstallDir, g_strAppDir + QStringLiteral("temp")});
}

void prepareProgramStart(const DataPlaces& places)
{
    createDataFolders(places);
    // Before anything reads the working folders, the checks ahead included.
    settleInterruptedOpens();
    clearUnfinishedWrites();
    checkProjectFilesAhead();
    createGlobalObjects();
    prepareSettings();
}

void finishStartup()
{
    writePdfConverterConfig();
    // The folders the start's settling removes beside the working ones have
    // had the window's build and the meeting's load to go; nothing of them
    // outlasts the start.
    CZipFileMgr::waitForSettledRemovals();
    // What the start settled of an opening cut short: news where the folder
    // is whole, a failure where files were left aside.
    using Open = CZipFileMgr::InterruptedOpen;
    const QString title = QCoreApplication::translate("CZipFileMgr", "Open cut short");
    QStringList news;
    const QList<Open> opens = std::exchange(settledOpens(), {});
    for (const Open& open : opens) {
        if (open.text.isEmpty())
            continue;
        if (open.outcome == Open::PutBack || open.outcome == Open::Opened)
            news << open.text;
        else
            reportError(title, open.text);
    }
    if (!news.isEmpty())
        reportInformation(title, news.join(QStringLiteral("\n\n")));
}
