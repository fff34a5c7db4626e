/*
 * Takes photo names and paths apart as plain text and leaves the one lookup that needs the folder
 * to PhotoFolder.
 */
#include "members/MemberPhotos.h"

#include "members/PhotoFolder.h"

namespace MemberPhotos {

bool isPlainPhotoName(const QString& name)
{
    // A NUL character is refused too, since system calls that take C strings would end the name
    // there.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString findPhotoFile(const QString& name)
{
    return PhotoFolder::instance().find(name);
}

QString baseName(const QString& path)
{
    const int cut = int(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))));
    const QString file = path.mid(cut + 1);
    const int dot = int(file.lastIndexOf(QLatin1Char('.')));
    return dot < 0 ? QString() : file.left(dot);
}

QString storedBase(const QString& path)
{
    const QString base = baseName(path);
    // baseName is empty both for "photo" and for ".jpg"; either is then returned whole.
    if (!base.isEmpty())
        return base;
    return path.mid(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
}

}
