#ifndef KEL_TESTS_FUZZ_FUZZSUPPORT_H
#define KEL_TESTS_FUZZ_FUZZSUPPORT_H

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace Fuzz {

// The application (offscreen), the globals (for a target that links the
// whole program) and a program folder of its own that lives as long as the
// process; reports go nowhere.
void startApplication();
QString programFolder();

}

#endif
