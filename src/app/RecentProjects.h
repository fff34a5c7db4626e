#ifndef KEL_APP_RECENTPROJECTS_H
#define KEL_APP_RECENTPROJECTS_H

#include <QString>
#include <QStringList>

// The project packages the operator opened or saved last, newest first, and
// the package each working folder ("InstallerData", "Project") last came
// from or went to, which the window's title names. Kept in
// "RecentProjects.ini" of the config folder, so they outlast the program.
namespace RecentProjects {

// How many the list keeps.
constexpr int kMost = 8;

// g_strConfigDir + "RecentProjects.ini".
QString defaultFile();

// The list, newest first; files that are gone since are still listed.
QStringList files(const QString& iniFile = defaultFile());
// Puts the package at the head of the list (once, by its absolute path) and
// keeps the first kMost; false when the file could not be written (the list
// is then as it was).
bool add(const QString& package, const QString& iniFile = defaultFile());

// The package the layout's (layout true) or the meeting's working folder
// holds; empty when it was never opened or saved as one.
QString current(bool layout, const QString& iniFile = defaultFile());
// Records it (an empty name forgets it), and adds a named one to the list.
bool setCurrent(bool layout, const QString& package, const QString& iniFile = defaultFile());

// What the working database was (its size and time) when it and the
// current package last held the same: the package opened into the folder,
// or the folder packed into it. Empty when not recorded.
QString inStep(bool layout, const QString& iniFile = defaultFile());
bool setInStep(bool layout, const QString& database, const QString& iniFile = defaultFile());

}

#endif
