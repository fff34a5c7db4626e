#include "KelTestSupport.h"
#include "PromptAnswers.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/SelectionMenus.h"
#include "tools/CToolCusor.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QTemporaryDir>

namespace KelTest {

void initGlobals(QTemporaryDir& programDir)
{
    createGlobalObjects();
    createDataFolders(programDir.path());
    answerPromptsByDefault();
    // Selection menus are modal too: unless a test runs them itself, they
    // close at once with nothing chosen.
    setSelectionMenuRunner([](QMenu*) {});
    // The first number of "Assign ID" is kept as it was.
    CToolCusor::setStartNumberAsker([](QWidget*, int, int) { return std::optional<int>(); });
}

QString loopbackAddress(int n)
{
    const QByteArray hash = QCryptographicHash::hash(QByteArrayLiteral(KEL_BIN_DIR),
                                                     QCryptographicHash::Sha1);
    const int a = 1 + quint8(hash.at(0)) % 250;
    const int b = quint8(hash.at(1)) % 250;
    return QStringLiteral("127.%1.%2.%3").arg(a).arg(b).arg(n);
}

void writeLoopbackHostIni(const QString& folder, const QString& address)
{
    QSettings ini(folder + QStringLiteral("/HostInfor.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("/config/HostIP"), address);
    ini.setValue(QStringLiteral("/config/HostBackupIP"), address);
    ini.sync();
}

}
