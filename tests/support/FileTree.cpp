/*
 * Lists a folder tree and switches write permission on it, for tests that compare or lock whole
 * folders.
 */
#include "FileTree.h"

#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

namespace KelTest {

QStringList filesBelow(const QString& root)
{
    QStringList files;
    // The cut at root.size() + 1 also drops the slash: below /tmp/a, /tmp/a/b/c becomes b/c. The
    // root must be given without a trailing slash, or the first letter is lost.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next().mid(root.size() + 1));
    files.sort();
    return files;
}

void setTreeWritable(const QString& root, bool writable)
{
    // The walk is finished before any mode changes, and the root itself is included.
    QStringList paths{root};
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    for (const QString& p : paths) {
        struct stat st;
        const QByteArray path = QFile::encodeName(p);
        // lstat() looks at the link itself, while chmod() would follow it and change a target that
        // may lie outside the tree.
        if (lstat(path.constData(), &st) != 0 || S_ISLNK(st.st_mode))
            continue;
        // Not a full round trip: 0664 becomes 0444 when locked and 0644 when unlocked, as only the
        // owner gets the bit back.
        const mode_t mode = writable ? (st.st_mode | S_IWUSR) : (st.st_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH));
        chmod(path.constData(), mode);
    }
}

}
