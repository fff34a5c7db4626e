#include "app/CIni_LanguageSetting.h"

#include "app/Globals.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

CIni_LanguageSetting::CIni_LanguageSetting(const QString& path)
    : m_strPath(path)
{
}

void CIni_LanguageSetting::readLanguage()
{
    QSettings ini(m_strPath, QSettings::IniFormat);
    const int value = ini.value(QStringLiteral("/config/Language"), 0).toInt();
    g_nLanguage = value == 1 ? 1 : 0;
}

void CIni_LanguageSetting::writeKey(int key, int value)
{
    if (key != 0)
        return;
    QSettings ini(m_strPath, QSettings::IniFormat);
    ini.setValue(QStringLiteral("/config/Language"), value);
    ini.sync();
}

void applyLanguageFolders(int language)
{
    const char* suffix = language == 1 ? "_EN/" : "_CN/";
    g_strProjectTempDir = g_strAppDir + QStringLiteral("projectTemp/projectTemp") + QLatin1String(suffix);
    g_strSceneTempDir = g_strAppDir + QStringLiteral("sceneTemp/sceneTemp") + QLatin1String(suffix);
}

void loadLanguage()
{
    CIni_LanguageSetting setting(g_strLanguageDir + QStringLiteral("KelSoftConfigure.ini"));
    setting.readLanguage();
    applyLanguageFolders(g_nLanguage);
    const QString file = g_nLanguage == 1 ? QStringLiteral("Kel_zh_EN.qm") : QStringLiteral("Kel_zh_CN.qm");
    if (g_pTranslator && g_pTranslator->load(file, g_strLanguageDir))
        QCoreApplication::installTranslator(g_pTranslator);
}
