#include "scene/PictureFiles.h"

#include "scene/ArrangeTypes.h"
#include "scene/SceneGlobals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPictureFiles, "kel.scene.pictures", QtWarningMsg)

namespace PictureFiles {

QString pictureSuffix(const QString& path)
{
    unsigned char head[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        file.read(reinterpret_cast<char*>(head), sizeof head);
        file.close();
        static const unsigned char png[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
        if (std::equal(head, head + 8, png))
            return QStringLiteral(".png");
        if (head[0] == 0xFF && head[1] == 0xD8)
            return QStringLiteral(".jpg");
        if (head[0] == 0x42 && head[1] == 0x4D)
            return QStringLiteral(".bmp");
        if (head[0] == 0x47 && head[1] == 0x49 && head[2] == 0x46)
            return QStringLiteral(".gif");
    }
    // Only the file name is looked at: a "." in a folder name must not turn
    // the folder path into a "suffix" that would lead a copy out of its folder.
    const QString name = fileName(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString fileName(const QString& path)
{
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

QString baseName(const QString& path)
{
    const QString name = fileName(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString freeCopyPath(const QString& folder, const QString& base, const QString& suffix)
{
    // A name made only of a suffix would give a hidden file the operator
    // never finds again.
    const QString stem = base.isEmpty() ? QStringLiteral("picture") : base;
    QString candidate = folder + stem + suffix;
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = folder + stem + QLatin1Char('(') + QString::number(n) + QLatin1Char(')') + suffix;
    return candidate;
}

QString copyPictureInto(const QString& sourcePath, const QString& folder)
{
    const QString target = freeCopyPath(folder, baseName(sourcePath), pictureSuffix(sourcePath));
    if (!QFile::copy(sourcePath, target)) {
        qCWarning(lcPictureFiles) << "cannot copy picture" << sourcePath << "to" << target;
        return target;
    }
    // Copies of embedded pictures come out read-only; the operator's copy
    // must stay an ordinary file that packages and clean-ups can replace.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return target;
}

QString currentImageFolder()
{
    if (currentWorkMode() == USER_PROJECT)
        return g_strInstallImageDir;
    return g_strImageDir;
}

QString normalisedPath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

static bool isInside(const QString& canonicalFile, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return false;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return canonicalFile.startsWith(root);
}

bool isAllowedPicturePath(const QString& path)
{
    if (path.startsWith(QLatin1String(":/")))
        return true;
    const QString p = normalisedPath(path);
    if (p.isEmpty() || QDir::isRelativePath(p))
        return false;
    // A file that does not exist is not shown anyway; the canonical path of
    // an existing one has every link and ".." resolved.
    const QString canonical = QFileInfo(p).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    return isInside(canonical, g_strProjectDir) || isInside(canonical, g_strInstallDir);
}

}
