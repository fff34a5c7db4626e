#ifndef KEL_TESTS_DEVICETESTSUPPORT_H
#define KEL_TESTS_DEVICETESTSUPPORT_H

#include <QString>

class QTemporaryDir;

namespace KelTest {

// For the devices' tests linked with the devices alone: the host floor's
// objects (initHost), the tool manager, the name-plate link bound to the
// test's own loopback address (the program's binds every address; none is
// made without an address), and the device items and their commands
// registered as the program registers them. Made once; a later call changes
// nothing.
void initDevices(QTemporaryDir& programDir, const QString& plateLinkAddress = QString());

}

#endif
