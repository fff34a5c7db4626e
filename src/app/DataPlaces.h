#ifndef KEL_APP_DATAPLACES_H
#define KEL_APP_DATAPLACES_H

#include <QString>

#include <functional>

// Where the program finds the data it ships and keeps the operator's work.
//
// The shipped data (seat icons, translations, templates, manuals) lies in
// share/kel beside the program's bin folder once installed, or beside the
// program itself in a build or a working folder made by scripts/kel.sh. A
// program in a folder of its own (a build, a working folder, a prefix the
// user made) keeps the operator's work there too, as it always did, when the
// folder can be written. An install that serves every user of the computer
// (in /usr, /usr/local or /opt/<name>, or marked so by the install) never works
// inside its data, whoever runs it, root included; neither does one that
// cannot be written. The working folders and databases then go to the
// user's data folder and the ini files to the user's config folder; on the
// first start there, the shipped defaults of those (a site's
// "HostInfor.ini", a starting scene layout) are copied in.
struct DataPlaces
{
    QString shared; // shipped, read-only data
    QString data;   // the operator's working folders and databases
    QString config; // the ini files
    // data and config are the user's folders, not the shipped one.
    bool inUserFolders = false;
    // The install serves every user: its data is not the place for anyone's
    // work, even where it could be written.
    bool forEveryUser = false;
    // The user's folders were made (and seeded) by this start.
    bool firstStart = false;
    // False when not even the user's folders can be written: nothing the
    // operator does can be kept.
    bool writable = true;

    // All three in one folder, as a build or a working folder has them.
    static DataPlaces flat(const QString& folder);
};

// Finds the places for a program in programDir; makes and seeds the user's
// folders when it has to use them. The paths given and returned end
// without a separator or with one, as given.
DataPlaces settleDataPlaces(const QString& programDir, const QString& userDataDir,
                            const QString& userConfigDir);
// The same for the running program and the user's standard folders.
DataPlaces settleDataPlaces();
// Where the running program's places are, as settleDataPlaces() finds them,
// but making and seeding nothing: for the answers given on the terminal.
DataPlaces findDataPlaces();

// The file an install that serves every user carries in its shipped data
// (written by "cmake --install" into a system prefix, and so into the
// package).
extern const char* const kEveryUserInstallMarker;

// Whether an install prefix (the folder holding bin/ and share/) is one of
// the system's: /usr, /usr/local or a package's folder /opt/<name>. The path
// is taken as given; callers pass it with its links resolved.
bool isSystemPrefix(const QString& prefix);

// Whether a file can be made in the folder. The permission bits do not tell
// (root writes anyway), so it is tried.
bool canWriteFolder(const QString& folder);

// Tests that run as root declare a folder read-only through this; an empty
// probe restores the real test. Returns the previous probe.
using FolderWriteProbe = std::function<bool(const QString& folder)>;
FolderWriteProbe setFolderWriteProbe(FolderWriteProbe probe);

#endif
