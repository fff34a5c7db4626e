#ifndef KEL_APP_CINI_LANGUAGESETTING_H
#define KEL_APP_CINI_LANGUAGESETTING_H

#include <QLocale>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;
class QTranslator;

// The language ini, "KelSoftConfigure.ini": key "/config/Language", 0 Chinese, 1 English.
class CIni_LanguageSetting
{
public:
    explicit CIni_LanguageSetting(const QString& path);
    ~CIni_LanguageSetting();

    // Nothing stored yet (a first start): the system's language decides,
    // Chinese for a Chinese locale and English for any other.
    void readLanguage();
    void readLanguage(const QLocale& systemLocale);
    // Key 0 is the language; no other key is stored. The file is rewritten
    // whole at once; false with the reason when it could not be (it then
    // holds what it held).
    bool writeKey(int key, const QVariant& value, QString* error = nullptr);

private:
    QString m_strPath;
    std::unique_ptr<QSettings> m_pSettings;
};

// Reads the language, points the template folders at it and installs the
// matching translation when its file loads.
void loadLanguage();

// The language a first start takes from the system's locale: 0 Chinese for
// a Chinese locale (zh*), 1 English otherwise.
int languageOfLocale(const QLocale& locale);

// Points the two template folders at the "_CN" or "_EN" folders of a language.
void applyLanguageFolders(int language);

// The translation file of a language: "Kel_zh_EN.qm" for 1, "Kel_zh_CN.qm" otherwise.
QString languageFileName(int language);

// Loads the translation file of a language from the shipped data into the
// one translator and installs it when the load succeeded. A failed load leaves
// the translator empty, so the interface shows the source texts.
bool loadTranslator(int language);

// The window's font for a language: for Chinese the platform's font with the
// Simplified Chinese face behind it, so the Chinese texts take their
// Simplified forms whatever the system's locale; for English the platform's
// font as it was. Needs the GUI application; without one it does nothing.
void applyLanguageFont(int language);
QString simplifiedChineseFamily();

// Qt's own translation (qtbase_zh_CN from Qt's translations folder) for
// Chinese, installed beside the program's; removed for English. False when
// Chinese is asked for and the file is not there.
bool loadQtTranslation(int language);
QTranslator* qtTranslator();

#endif
