#ifndef KEL_PLATFORM_WIDGETS_PATHWRAP_H
#define KEL_PLATFORM_WIDGETS_PATHWRAP_H

#include <QString>

// A folder path as a wrapping label should break it: only right after one of
// its inner slashes, or before it as a whole. Left alone, a label also
// breaks after the leading slash ("/" at a line's end, "usr/share/kel" on
// the next) and after a hyphen inside a name, and never before the path. The
// marks added are invisible: a word joiner where no break may fall, a zero
// width space where one may.
QString pathBreakingAtSlashes(const QString& path);

#endif
