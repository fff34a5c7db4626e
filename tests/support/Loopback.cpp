/*
 * Derives loopback addresses from the build folder's path and writes them into a host settings
 * file.
 */
#include "Loopback.h"

#include <QCryptographicHash>
#include <QSettings>

namespace KelTest {

QString loopbackAddress(int n)
{
    const QByteArray hash = QCryptographicHash::hash(QByteArrayLiteral(KEL_BIN_DIR),
                                                     QCryptographicHash::Sha1);
    // The cast keeps bytes above 127 from turning negative. The second octet lies in 1 to 250 (255
    // gives 6) and the third in 0 to 249; n is used unchecked.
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
