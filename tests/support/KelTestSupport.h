#ifndef KEL_TESTS_KELTESTSUPPORT_H
#define KEL_TESTS_KELTESTSUPPORT_H

#include <QString>

class QTemporaryDir;

namespace KelTest {

// Creates the globals once and points the data folders at a fresh temporary
// program folder, so a test never touches the build tree.
void initGlobals(QTemporaryDir& programDir);

// A loopback address of the form 127.x.y.n for a test's peers. The middle
// octets come from the build folder, so two checkouts running the same tests
// at once never share an address (the host port is fixed at 10166).
QString loopbackAddress(int n);

// Writes a HostInfor.ini into the folder naming a loopback host address.
void writeLoopbackHostIni(const QString& folder, const QString& address);

}

#endif
