#include "KelTestSupport.h"

#include "app/Globals.h"

#include <QSettings>
#include <QTemporaryDir>

namespace KelTest {

void initGlobals(QTemporaryDir& programDir)
{
    createGlobalObjects();
    createDataFolders(programDir.path());
}

void writeLoopbackHostIni(const QString& folder, const QString& address)
{
    QSettings ini(folder + QStringLiteral("/HostInfor.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("/config/HostIP"), address);
    ini.setValue(QStringLiteral("/config/HostBackupIP"), address);
    ini.sync();
}

}
