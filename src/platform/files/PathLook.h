#ifndef KEL_PLATFORM_FILES_PATHLOOK_H
#define KEL_PLATFORM_FILES_PATHLOOK_H

#include <QString>

// Looks at a path itself, never at what a link there points to.
namespace PathLook {

// Whether anything is at the path, a link that leads nowhere included: one
// look at the disk.
bool isThere(const QString& path);

} // namespace PathLook

#endif
