#ifndef KEL_MEMBERS_PHOTOSTASH_H
#define KEL_MEMBERS_PHOTOSTASH_H

#include <QString>

#include <memory>

class QTemporaryDir;

// Photo files taken out of the photo folder and kept, byte for byte, until
// they are put back or the stash goes (with every file still in it). The
// files are moved, not copied: a hall's photos go aside at once. The stash
// is a hidden folder beside the working folders, outside what a package
// holds, and it is made only when the first file goes into it. Each side is
// a folder of its own, so a file of one name can be kept on both.
class PhotoStash
{
public:
    PhotoStash();
    ~PhotoStash();
    PhotoStash(const PhotoStash&) = delete;
    PhotoStash& operator=(const PhotoStash&) = delete;

    // Moves the photo folder's file of exactly that name into the side.
    // False when there is no such file or it could not be moved.
    bool takeOut(int side, const QString& fileName);
    // Moves the side's file of that name back into the photo folder; a file
    // of that name there is never overwritten. False when it did not go back.
    bool putBack(int side, const QString& fileName);
    // Where the side keeps the file of that name (whether or not it is there).
    QString keptPath(int side, const QString& fileName) const;
    // The stash's folder; empty until a file went into it.
    QString folder() const;

private:
    QString sideFolder(int side) const;
    bool ensureFolder();

    std::unique_ptr<QTemporaryDir> m_pDir;
};

#endif
