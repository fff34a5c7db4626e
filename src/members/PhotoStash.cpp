/*
 * Moves photo files between the photo folder and a temporary folder with one subfolder per side.
 * Taking a file out creates the temporary folder on first need, while putting one back requires
 * that it already exists. Both directions check the name and the source first, then share one move
 * helper that refuses an occupied target. The global folder paths are joined directly to names, so
 * they must end with a slash.
 */
#include "members/PhotoStash.h"

#include "scene/SceneGlobals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

Q_LOGGING_CATEGORY(lcPhotoStash, "kel.members.photos")

namespace {

// A rename within the folder tree; across file systems a copy, which keeps
// the bytes as they are, and the original goes only once the copy is whole.
bool moveFile(const QString& from, const QString& to)
{
    // exists() follows links and reports false for one that leads nowhere, hence the second test.
    // Such a link still occupies the name.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    if (QFile::rename(from, to))
        return true;
    if (!QFile::copy(from, to))
        return false;
    // If the sizes differ or the original cannot be removed, the copy is deleted, so the file does
    // not end up in both places.
    if (QFileInfo(from).size() != QFileInfo(to).size() || !QFile::remove(from)) {
        QFile::remove(to);
        return false;
    }
    return true;
}

bool plainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

}

PhotoStash::PhotoStash() = default;

// Defined here because QTemporaryDir is only declared in the header, and unique_ptr needs the full
// type to delete it.
PhotoStash::~PhotoStash() = default;

bool PhotoStash::ensureFolder()
{
    // A failed creation is remembered as well: m_pDir stays set but invalid, and later calls
    // return false without trying again.
    if (m_pDir)
        return m_pDir->isValid();
    // Beside the working folders, so that a move is a rename.
    QString parent = g_strAppDir.isEmpty() ? QDir::tempPath() + QLatin1Char('/') : g_strAppDir;
    m_pDir = std::make_unique<QTemporaryDir>(parent + QStringLiteral(".kel-photos-XXXXXX"));
    if (!m_pDir->isValid()) {
        qCWarning(lcPhotoStash) << "no folder to keep photos in:" << m_pDir->errorString();
        return false;
    }
    return QDir().mkpath(sideFolder(0)) && QDir().mkpath(sideFolder(1));
}

QString PhotoStash::folder() const
{
    return m_pDir && m_pDir->isValid() ? m_pDir->path() : QString();
}

QString PhotoStash::sideFolder(int side) const
{
    return folder() + (side == 0 ? QStringLiteral("/before/") : QStringLiteral("/after/"));
}

QString PhotoStash::keptPath(int side, const QString& fileName) const
{
    // Without this test, a stash with no folder would yield a path at the root, such as
    // "/before/a.jpg".
    if (folder().isEmpty())
        return QString();
    return sideFolder(side) + fileName;
}

bool PhotoStash::takeOut(int side, const QString& fileName)
{
    if (!plainName(fileName) || g_strPhotoDir.isEmpty())
        return false;
    const QString from = g_strPhotoDir + fileName;
    if (!QFileInfo::exists(from) && !QFileInfo(from).isSymLink())
        return false;
    if (!ensureFolder())
        return false;
    if (!moveFile(from, keptPath(side, fileName))) {
        qCWarning(lcPhotoStash) << "could not set aside" << from;
        return false;
    }
    return true;
}

bool PhotoStash::putBack(int side, const QString& fileName)
{
    if (!plainName(fileName) || folder().isEmpty() || g_strPhotoDir.isEmpty())
        return false;
    const QString from = keptPath(side, fileName);
    if (!QFileInfo::exists(from) && !QFileInfo(from).isSymLink())
        return false;
    // When the name is in use again in the photo folder the move is refused, and the kept file
    // stays in the stash.
    if (!moveFile(from, g_strPhotoDir + fileName)) {
        qCWarning(lcPhotoStash) << "could not put back" << fileName;
        return false;
    }
    return true;
}
