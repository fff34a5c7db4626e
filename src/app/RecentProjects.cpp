/*
 * Keeps the recent list and the per-folder records in an INI file that is read afresh on each
 * call, with no copy held in memory. Package names are made absolute before they are stored, so
 * plain string comparison finds repeats.
 */
#include "app/RecentProjects.h"

#include "app/Globals.h"
#include "platform/files/IniFile.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kListKey = QStringLiteral("recent/files");
const QString kLayoutKey = QStringLiteral("current/layout");
const QString kMeetingKey = QStringLiteral("current/meeting");
const QString kLayoutInStepKey = QStringLiteral("current/layoutInStep");
const QString kMeetingInStepKey = QStringLiteral("current/meetingInStep");

QString absolute(const QString& package)
{
    // Qt leaves absoluteFilePath() undefined for an empty path, and setCurrent needs empty to stay
    // empty.
    return package.isEmpty() ? QString() : QFileInfo(package).absoluteFilePath();
}

}

namespace RecentProjects {

QString defaultFile()
{
    return g_strConfigDir + QStringLiteral("RecentProjects.ini");
}

QStringList files(const QString& iniFile)
{
    QStringList list = QSettings(iniFile, QSettings::IniFormat).value(kListKey).toStringList();
    list.removeAll(QString());
    // The first of two equal entries stays, so A, B, A becomes A, B.
    list.removeDuplicates();
    return list.mid(0, kMost);
}

bool add(const QString& package, const QString& iniFile)
{
    const QString path = absolute(package);
    // Nothing to add counts as success, so forgetting the current package through setCurrent can
    // return true.
    if (path.isEmpty())
        return true;
    QStringList list = files(iniFile);
    list.removeAll(path);
    list.prepend(path);
    // A ninth package makes nine entries and the oldest drops off; adding a listed one again only
    // moves it.
    return IniFile::write(iniFile, {{kListKey, list.mid(0, kMost)}});
}

QString current(bool layout, const QString& iniFile)
{
    return QSettings(iniFile, QSettings::IniFormat).value(layout ? kLayoutKey : kMeetingKey).toString();
}

bool setCurrent(bool layout, const QString& package, const QString& iniFile)
{
    const QString path = absolute(package);
    if (!IniFile::write(iniFile, {{layout ? kLayoutKey : kMeetingKey, path}}))
        return false;
    // If this fails, the current package is already recorded.
    return add(path, iniFile);
}

QString inStep(bool layout, const QString& iniFile)
{
    return QSettings(iniFile, QSettings::IniFormat).value(layout ? kLayoutInStepKey : kMeetingInStepKey).toString();
}

bool setInStep(bool layout, const QString& database, const QString& iniFile)
{
    return IniFile::write(iniFile, {{layout ? kLayoutInStepKey : kMeetingInStepKey, database}});
}

}
