#ifndef KEL_APP_CINI_LANGUAGESETTING_H
#define KEL_APP_CINI_LANGUAGESETTING_H

#include <QString>

// The language ini, "KelSoftConfigure.ini": key "/config/Language", 0 Chinese, 1 English.
class CIni_LanguageSetting
{
public:
    explicit CIni_LanguageSetting(const QString& path);

    void readLanguage();
    void writeKey(int key, int value);

private:
    QString m_strPath;
};

// Reads the language, points the template folders at it and installs the
// matching translation when its file loads.
void loadLanguage();

// Points the two template folders at the "_CN" or "_EN" folders of a language.
void applyLanguageFolders(int language);

#endif
