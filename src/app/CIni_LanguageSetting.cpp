#include "app/CIni_LanguageSetting.h"

#include "app/Globals.h"
#include "platform/files/IniFile.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace {
const QString kLanguageKey = QStringLiteral("/config/Language");
}

CIni_LanguageSetting::CIni_LanguageSetting(const QString& path)
    : m_strPath(path)
    , m_pSettings(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
}

CIni_LanguageSetting::~CIni_LanguageSetting() = default;

void CIni_LanguageSetting::readLanguage()
{
    readLanguage(QLocale::system());
}

void CIni_LanguageSetting::readLanguage(const QLocale& systemLocale)
{
    if (!m_pSettings->contains(kLanguageKey)) {
        g_nLanguage = languageOfLocale(systemLocale);
        return;
    }
    // Anything stored but 1 (text, 2, -1) means Chinese. It is kept as 0
    // rather than as read, because code elsewhere that draws
    // language-dependent pictures asks for 0 and must agree with the
    // translation and the template folders chosen here.
    bool ok = false;
    const int value = m_pSettings->value(kLanguageKey, 0).toInt(&ok);
    g_nLanguage = ok && value == 1 ? 1 : 0;
}

int languageOfLocale(const QLocale& locale)
{
    // The interface languages, not the number format: LANGUAGE and
    // LC_MESSAGES speak for the menus.
    const QString first = locale.uiLanguages().value(0);
    return first.startsWith(QLatin1String("zh"), Qt::CaseInsensitive) ? 0 : 1;
}

bool CIni_LanguageSetting::writeKey(int key, const QVariant& value, QString* error)
{
    if (key != 0)
        return true;
    return IniFile::write(m_strPath, {{kLanguageKey, value}}, error);
}

void applyLanguageFolders(int language)
{
    const char* suffix = language == 1 ? "_EN/" : "_CN/";
    g_strProjectTempDir = g_strSharedDir + QStringLiteral("projectTemp/projectTemp") + QLatin1String(suffix);
    g_strSceneTempDir = g_strSharedDir + QStringLiteral("sceneTemp/sceneTemp") + QLatin1String(suffix);
}

QString languageFileName(int language)
{
    return language == 1 ? QStringLiteral("Kel_zh_EN.qm") : QStringLiteral("Kel_zh_CN.qm");
}

QTranslator* qtTranslator()
{
    // Lives as long as the program's own translator.
    static QTranslator* translator = new QTranslator;
    return translator;
}

bool loadQtTranslation(int language)
{
    QTranslator* translator = qtTranslator();
    QCoreApplication::removeTranslator(translator);
    if (language == 1)
        return true;
    // Qt's own texts (file, font and colour choosers, the edit boxes' menus,
    // the standard buttons) as the system ships them.
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator);
    return true;
}

bool loadTranslator(int language)
{
    if (!g_pTranslator)
        return false;
    // Installed before the program's, so the program's own texts win where
    // both translate the same one.
    loadQtTranslation(language);
    if (!g_pTranslator->load(languageFileName(language), g_strSharedDir + QStringLiteral("Language/")))
        return false;
    // Installed once: a second install would list the same translator twice.
    QCoreApplication::removeTranslator(g_pTranslator);
    QCoreApplication::installTranslator(g_pTranslator);
    return true;
}

void loadLanguage()
{
    CIni_LanguageSetting setting(g_strLanguageDir + QStringLiteral("KelSoftConfigure.ini"));
    setting.readLanguage();
    applyLanguageFolders(g_nLanguage);
    loadTranslator(g_nLanguage);
    applyLanguageFont(g_nLanguage);
}

QString simplifiedChineseFamily()
{
    return QStringLiteral("Noto Sans CJK SC");
}

void applyLanguageFont(int language)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // The font the platform gave the program, before any language changed it.
    static const QFont platformFont = QApplication::font();
    QFont font = platformFont;
    if (language != 1) {
        // Characters the first face lacks are looked up in the next one
        // before the system's own choice, which follows the system's
        // locale: on an English or Japanese PC that gives the Japanese forms
        // of the Han characters the Chinese texts share with Japanese.
        // The face the platform's family stands for comes first by its own
        // name: a name the font database does not hold ("Sans Serif") would
        // be passed over, and the Latin texts would take the Chinese face.
        const QString face = QFontInfo(platformFont).family();
        font.setFamilies(face == simplifiedChineseFamily() ? QStringList{face}
                                                           : QStringList{face, simplifiedChineseFamily()});
    }
    // Every widget without a font of its own follows, the open ones too.
    QApplication::setFont(font);
}
