#ifndef KEL_PLATFORM_FILES_PATHLOOK_H
#define KEL_PLATFORM_FILES_PATHLOOK_H

#include <QString>

// Looks at and moves a path itself, never what a link there points to.
namespace PathLook {

// Whether anything is at the path, a link that leads nowhere included: one
// look at the disk.
bool isThere(const QString& path);
// Renames the entry itself (a link as the link), replacing a file or an
// empty folder at the target as the system's rename does.
bool renameItself(const QString& from, const QString& to);

} // namespace PathLook

#endif
