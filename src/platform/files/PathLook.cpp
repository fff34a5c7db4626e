#include "platform/files/PathLook.h"

#include <QFile>

#include <sys/stat.h>

namespace PathLook {

bool isThere(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace PathLook
