#ifndef KEL_TESTS_HOSTTESTSUPPORT_H
#define KEL_TESTS_HOSTTESTSUPPORT_H

class QTemporaryDir;

namespace KelTest {

// For the host's tests linked with the host alone: the objects the program
// makes for the host floor (the host link, which connects only when a test
// connects it, and the unit tables), wired to each other as the program
// wires them, the host's context-menu commands, and the data folders of a
// fresh program folder (initScene). Made once; a later call changes nothing.
void initHost(QTemporaryDir& programDir);

}

#endif
