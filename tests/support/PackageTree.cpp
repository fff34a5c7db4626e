/*
 * Builds packages by hand and moves whole folder trees between the disk and a map of paths and
 * bytes. The map is sorted by path, so the same files give the same package bytes whatever order
 * they were added in.
 */
#include "support/PackageTree.h"

#include "support/FileTree.h"
#include "support/ProjectFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtEndian>

namespace KelTest {

namespace {

// The byte order does not depend on the machine: 258 becomes 02 01 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, reinterpret_cast<uchar*>(b.data()));
    return b;
}

}

QByteArray packageRecord(const QString& name, const QByteArray& bytes)
{
    // The size written is that of the UTF-8 bytes, not of the characters, so the conversion comes
    // first. Name "a/b" with content "xy" gives 4 + 3 + 4 + 2 = 13 bytes.
    const QByteArray utf8 = QString(name).replace(QLatin1Char('/'), QLatin1Char('\\')).toUtf8();
    return le32(quint32(utf8.size())) + utf8 + le32(quint32(bytes.size())) + bytes;
}

QByteArray packageOf(const FileMap& files)
{
    QByteArray bytes;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        bytes += packageRecord(it.key(), it.value());
    return bytes;
}

bool writeTree(const QString& root, const FileMap& files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        // The first failure ends the work and leaves the files already written in place.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !writeFileBytes(path, it.value()))
            return false;
    }
    return true;
}

FileMap filesIn(const QString& root)
{
    FileMap files;
    for (const QString& rel : filesBelow(root))
        files.insert(rel, fileBytes(root + QLatin1Char('/') + rel));
    return files;
}

QStringList foldersIn(const QString& root)
{
    QStringList folders;
    QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // Cuts off the root and one slash, so root must not end in a slash: "/t" turns "/t/a/b" into
    // "a/b".
    while (it.hasNext())
        folders.append(it.next().mid(root.size() + 1));
    folders.sort();
    return folders;
}

QStringList openingLeftovers(const QString& program)
{
    // Both patterns begin with a dot, so QDir::Hidden is needed to find them on Unix.
    return QDir(program).entryList({QStringLiteral(".kel-open-*"), QStringLiteral(".kel-old-*")},
                                   QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}
