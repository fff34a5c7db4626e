#ifndef KEL_MEMBERS_MEMBERPHOTOS_H
#define KEL_MEMBERS_MEMBERPHOTOS_H

#include <QString>

class QImage;

// Member photos are files of the photo folder named by a plain file name.
// Imported photos are written ".jpg" while members record ".JPG", so every
// lookup of a photo by name goes through findPhotoFile, which ignores case.
namespace MemberPhotos {

// A name that stays inside the photo folder: not empty, no "/" or "\", not
// "." or "..".
bool isPlainPhotoName(const QString& name);
// The path of the photo folder's file with that name (the exact name first,
// then ignoring case); empty when there is none or the name is not plain.
QString findPhotoFile(const QString& name);
// Removes the named photo file; a link is removed, never followed.
bool removePhotoFile(const QString& name);
// The file name of a path (after the last "/" or "\"), cut before its last
// "."; empty when the name has no ".".
QString baseName(const QString& path);
// The photo folder path for a new JPEG of that base name: base + ".jpg", or
// base + "(n).jpg" with the first free n, in which case base gets "(n)" too.
QString freeTarget(QString& base);
// Loads a picture the way the import does (format from the content).
bool loadPicture(const QString& path, QImage& image);
// Copies a picture into the photo folder as a JPEG under a free name made
// from its file name; base is that name without ".jpg" (the member records
// base + ".JPG"). False when the file is no picture or cannot be written.
bool copyPicture(const QString& path, QString* base);
// The second half of copyPicture, for a picture already loaded from path.
bool storePicture(const QImage& picture, const QString& path, QString* base);

}

#endif
