#ifndef KEL_TESTS_LOOPBACK_H
#define KEL_TESTS_LOOPBACK_H

#include <QString>

namespace KelTest {

// A loopback address of the form 127.x.y.n for a test's peers. The middle
// octets come from the build folder, so two checkouts running the same tests
// at once never share an address (the host port is fixed at 10166).
QString loopbackAddress(int n);

// Writes a HostInfor.ini into the folder naming a loopback host address.
void writeLoopbackHostIni(const QString& folder, const QString& address);

}

#endif
