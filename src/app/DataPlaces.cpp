#include "app/DataPlaces.h"

#include "platform/Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryFile>

Q_LOGGING_CATEGORY(lcDataPlaces, "kel.app.places")

namespace {

FolderWriteProbe& folderWriteProbe()
{
    static FolderWriteProbe probe;
    return probe;
}

// What a first start in the user's folders takes over from the shipped
// data, when the shipped data has it: the settings files, and the working
// folders of the scene layout and the meeting project.
const char* const kSeedSettings[] = {"HostInfor.ini", "CardReader.ini"};
const char* const kSeedFolders[] = {"InstallerData", "Project"};

// Copies what the target lacks; what it has stays as it is.
void copyMissing(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    if (source.isFile()) {
        if (QFileInfo::exists(to))
            return;
        if (!QFile::copy(from, to)) {
            qCWarning(lcDataPlaces) << "cannot copy" << from << "to" << to;
            return;
        }
        // A copy of a read-only file is read-only; the operator's copy must
        // take changes.
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
        return;
    }
    if (!source.isDir())
        return;
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        copyMissing(it.filePath(), to + QLatin1Char('/') + it.fileName());
    }
}

void seed(const DataPlaces& places)
{
    for (const char* name : kSeedSettings)
        copyMissing(places.shared + QLatin1Char('/') + QLatin1String(name),
                    places.config + QLatin1Char('/') + QLatin1String(name));
    for (const char* name : kSeedFolders)
        copyMissing(places.shared + QLatin1Char('/') + QLatin1String(name),
                    places.data + QLatin1Char('/') + QLatin1String(name));
}

} // namespace

const char* const kEveryUserInstallMarker = "installed-for-every-user";

bool isSystemPrefix(const QString& prefix)
{
    const QString clean = QDir::cleanPath(prefix);
    if (clean == QLatin1String("/usr") || clean == QLatin1String("/usr/local"))
        return true;
    // A package's own folder, /opt/<name>; deeper down lie the folders
    // people make there, a checkout with its working folder among them.
    return clean.startsWith(QLatin1String("/opt/")) && clean.count(QLatin1Char('/')) == 2;
}

DataPlaces DataPlaces::flat(const QString& folder)
{
    DataPlaces places;
    places.shared = folder;
    places.data = folder;
    places.config = folder;
    return places;
}

bool canWriteFolder(const QString& folder)
{
    if (folderWriteProbe())
        return folderWriteProbe()(folder);
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kel-write-test-XXXXXX")));
    return probe.open();
}

FolderWriteProbe setFolderWriteProbe(FolderWriteProbe probe)
{
    FolderWriteProbe previous = folderWriteProbe();
    folderWriteProbe() = std::move(probe);
    return previous;
}

namespace {

// Where the shared data lies, and whether the program works beside it (a
// folder of its own it may write) or in the user's folders.
DataPlaces sharedPlaces(const QString& programDir, bool* beside)
{
    const QString installed = QDir::cleanPath(QDir(programDir).filePath(kelSharedDataFromProgram()));
    const bool isInstalled = QFileInfo(installed).isDir();
    const QString shared = isInstalled ? installed : programDir;
    // The prefix with its links resolved, as the program's own folder is.
    const QString prefix = QFileInfo(QDir(programDir).filePath(QStringLiteral(".."))).canonicalFilePath();
    const bool forEveryUser = (isInstalled && isSystemPrefix(prefix))
        || QFileInfo::exists(QDir(shared).filePath(QLatin1String(kEveryUserInstallMarker)));
    *beside = !forEveryUser && canWriteFolder(shared);
    if (*beside)
        return DataPlaces::flat(shared);
    DataPlaces places;
    places.shared = shared;
    places.forEveryUser = forEveryUser;
    places.inUserFolders = true;
    return places;
}

}

DataPlaces settleDataPlaces(const QString& programDir, const QString& userDataDir, const QString& userConfigDir)
{
    bool beside = false;
    DataPlaces places = sharedPlaces(programDir, &beside);
    if (beside)
        return places;
    places.data = userDataDir;
    places.config = userConfigDir;
    places.firstStart = !QFileInfo::exists(userDataDir);
    QDir().mkpath(userDataDir);
    QDir().mkpath(userConfigDir);
    places.writable = canWriteFolder(userDataDir) && canWriteFolder(userConfigDir);
    if (!places.writable) {
        qCWarning(lcDataPlaces) << "neither" << places.shared << "nor" << userDataDir << "and" << userConfigDir
                                << "can be written";
        return places;
    }
    if (places.firstStart)
        seed(places);
    return places;
}

DataPlaces findDataPlaces()
{
    bool beside = false;
    DataPlaces places = sharedPlaces(QCoreApplication::applicationDirPath(), &beside);
    if (beside)
        return places;
    places.data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    places.config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return places;
}

DataPlaces settleDataPlaces()
{
    return settleDataPlaces(QCoreApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}
