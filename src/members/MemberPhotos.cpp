#include "members/MemberPhotos.h"

#include "members/PhotoFolderIndex.h"
#include "scene/SceneGlobals.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>

namespace MemberPhotos {

bool isPlainPhotoName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

static bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The photo folder's names by their case-folded form, read again whenever
// the folder changes: seats and tooltips ask for every missing photo on
// every repaint, and a hall has thousands of them.
static const QHash<QString, QString>& folderEntries()
{
    static QString folder;
    static QDateTime stamp;
    static bool settled = false;
    static QHash<QString, QString> entries;
    const QDateTime modified = QFileInfo(g_strPhotoDir).lastModified();
    // A folder time is coarse: a change in the same clock tick as the listing
    // keeps the time. So a listing is trusted only when the folder had been
    // quiet for a second before it was read.
    if (folder != g_strPhotoDir || stamp != modified || !settled || !modified.isValid()) {
        folder = g_strPhotoDir;
        stamp = modified;
        settled = modified.isValid() && modified.msecsTo(QDateTime::currentDateTime()) > 1000;
        entries.clear();
        const QStringList names =
            QDir(g_strPhotoDir).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& n : names)
            entries.insert(n.toCaseFolded(), n);
    }
    return entries;
}

QString findPhotoFile(const QString& name)
{
    if (!isPlainPhotoName(name) || g_strPhotoDir.isEmpty())
        return QString();
    const QString exact = g_strPhotoDir + name;
    if (present(exact))
        return exact;
    // The usual case of a differing name: ".JPG" recorded, ".jpg" written.
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    if (dot >= 0) {
        for (const QString& suffix : {name.mid(dot).toLower(), name.mid(dot).toUpper()}) {
            const QString other = g_strPhotoDir + name.left(dot) + suffix;
            if (present(other))
                return other;
        }
    }
    const QString entry = folderEntries().value(name.toCaseFolded());
    return entry.isEmpty() ? QString() : g_strPhotoDir + entry;
}

bool removePhotoFile(const QString& name)
{
    const QString path = findPhotoFile(name);
    if (path.isEmpty())
        return false;
    // QFile::remove unlinks a symbolic link itself, never the file it names.
    return QFile::remove(path);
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
    if (!base.isEmpty())
        return base;
    return path.mid(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
}

QString freeTarget(QString& base)
{
    PhotoFolderIndex index = PhotoFolderIndex::read(g_strPhotoDir);
    return g_strPhotoDir + index.takeFreeName(base);
}

}
