#include "members/MemberPhotos.h"

#include "app/Globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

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
    const QStringList entries =
        QDir(g_strPhotoDir).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return g_strPhotoDir + entry;
    }
    return QString();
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

QString freeTarget(QString& base)
{
    QString candidate = base + QStringLiteral(".jpg");
    if (findPhotoFile(candidate).isEmpty())
        return g_strPhotoDir + candidate;
    for (int n = 1;; ++n) {
        const QString numbered = base + QStringLiteral("(%1)").arg(n);
        candidate = numbered + QStringLiteral(".jpg");
        if (findPhotoFile(candidate).isEmpty()) {
            base = numbered;
            return g_strPhotoDir + candidate;
        }
    }
}

bool loadPicture(const QString& path, QImage& image)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    image = reader.read();
    return !image.isNull();
}

}
