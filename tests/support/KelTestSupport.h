#ifndef KEL_TESTS_KELTESTSUPPORT_H
#define KEL_TESTS_KELTESTSUPPORT_H

#include "Loopback.h"

#include <QString>

class QTemporaryDir;

namespace KelTest {

// Creates the globals once and points the data folders at a fresh temporary
// program folder, so a test never touches the build tree.
void initGlobals(QTemporaryDir& programDir);

}

#endif
