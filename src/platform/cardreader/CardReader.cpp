/*
 * Answers card reader calls from an image file on disk. IC_InitComm reads the ini file, works out
 * the image path and returns a handle, an index into a path list shared by the whole process,
 * which the other calls turn back into the path. No file stays open between calls, so each read or
 * write sees the image as it is then. setCardReaderFolders has to run before IC_InitComm for the
 * program's folders to count.
 */
#include "platform/cardreader/CardReader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

// Image paths handed out, indexed by handle; the same image keeps its handle
// so that opening the reader for every card command never grows the list.
QStringList& openedImages()
{
    static QStringList images;
    return images;
}

// An empty path marks a bad handle. The negative results of IC_InitComm end here too, so using one
// as a handle is refused.
QString imageOf(int handle)
{
    const QStringList& images = openedImages();
    if (handle < 0 || handle >= images.size())
        return QString();
    return images.at(handle);
}

struct Folders
{
    std::function<QString()> config;
    std::function<QString()> data;
};

Folders& folders()
{
    static Folders f;
    return f;
}

QString folderOf(const std::function<QString()>& source)
{
    // Calling an empty std::function would throw, so an unset source gives an empty folder.
    return source ? source() : QString();
}

bool inCard(int offset, int length)
{
    // Subtracting avoids the overflow that offset + length could run into. At offset 8190 a length
    // of 2 fits and 3 does not.
    return offset >= 0 && length >= 0 && offset <= kCardSize && length <= kCardSize - offset;
}

} // namespace

void setCardReaderFolders(std::function<QString()> configFolder, std::function<QString()> dataFolder)
{
    folders().config = std::move(configFolder);
    folders().data = std::move(dataFolder);
}

QString cardReaderIniPath()
{
    return folderOf(folders().config) + QStringLiteral("CardReader.ini");
}

int IC_InitComm(int port)
{
    Q_UNUSED(port);
    const QString ini = cardReaderIniPath();
    if (!QFileInfo::exists(ini))
        return -1;
    QSettings settings(ini, QSettings::IniFormat);
    QString image = settings.value(QStringLiteral("config/ImageFile")).toString().trimmed();
    if (image.isEmpty())
        return -1;
    image = QDir::fromNativeSeparators(image);
    if (QDir::isRelativePath(image))
        image = folderOf(folders().data) + image;
    // Only the folder has to exist: a missing image still gets a handle, and IC_Status then
    // reports no card.
    if (!QFileInfo(QFileInfo(image).absolutePath()).isDir())
        return -2;
    QStringList& images = openedImages();
    int handle = int(images.indexOf(image));
    if (handle < 0) {
        images.append(image);
        handle = int(images.size()) - 1;
    }
    return handle;
}

qint16 IC_Status(int handle)
{
    const QString image = imageOf(handle);
    if (image.isEmpty())
        return -1;
    const QFileInfo info(image);
    // exists() follows links, so a dangling link goes on to -2 instead of counting as no card.
    if (!info.exists() && !info.isSymLink())
        return 1;
    QFile file(image);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return -2;
    return 0;
}

qint16 IC_Check_24C64(int handle)
{
    const QString image = imageOf(handle);
    if (image.isEmpty())
        return -1;
    const QFileInfo info(image);
    return (info.isFile() && info.size() == kCardSize) ? 0 : -1;
}

qint16 IC_Read(int handle, int offset, int length, unsigned char* buffer)
{
    const QString image = imageOf(handle);
    if (image.isEmpty() || !buffer || !inCard(offset, length))
        return -1;
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly) || file.size() != kCardSize || !file.seek(offset))
        return -2;
    if (file.read(reinterpret_cast<char*>(buffer), length) != length)
        return -3;
    return 0;
}

qint16 IC_Write(int handle, int offset, int length, const unsigned char* data)
{
    const QString image = imageOf(handle);
    if (image.isEmpty() || (!data && length > 0) || !inCard(offset, length))
        return -1;
    // Writing never creates an image: a missing file is a missing card.
    if (!QFileInfo(image).isFile())
        return -2;
    QFile file(image);
    // A read-only image is a write-protected card, also for a privileged user.
    if (!(file.permissions() & QFileDevice::WriteOwner))
        return -2;
    // ReadWrite keeps the bytes outside the range; WriteOnly alone would empty the image on
    // opening.
    if (!file.open(QIODevice::ReadWrite) || file.size() != kCardSize || !file.seek(offset))
        return -2;
    if (length > 0 && file.write(reinterpret_cast<const char*>(data), length) != length)
        return -3;
    // QFile buffers, so a failed write may show only at the flush.
    if (!file.flush())
        return -3;
    return 0;
}

qint16 IC_DevBeep(int handle, int duration)
{
    Q_UNUSED(duration);
    if (imageOf(handle).isEmpty())
        return -1;
    QApplication::beep();
    return 0;
}
