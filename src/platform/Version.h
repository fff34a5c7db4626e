#ifndef KEL_PLATFORM_VERSION_H
#define KEL_PLATFORM_VERSION_H

#include <QString>

// The program's one version, set in the build (CMake's project version), as
// shown on the command line, in the window title and in the About box.
QString kelVersion();

// The version as the title and the About box show it: "V" and the number.
QString kelVersionText();

// Where an installed program finds its shipped data, relative to the folder
// the program lies in ("../share/kel" for <prefix>/bin and <prefix>/share).
QString kelSharedDataFromProgram();

#endif
