/*
 * Asks the system directly through lstat and rename, which act on a link itself, with names first
 * put into the file system's encoding.
 */
#include "platform/files/PathLook.h"

#include <QFile>

#include <cstdio>

#include <sys/stat.h>

namespace PathLook {

bool isThere(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool renameItself(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace PathLook
