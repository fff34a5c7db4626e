#ifndef KEL_MEMBERS_MEMBERPHOTOS_H
#define KEL_MEMBERS_MEMBERPHOTOS_H

#include <QString>

// Member photos are files of the photo folder named by a plain file name.
// Imported photos are written ".jpg" while members record ".JPG", so every
// lookup of a photo by name goes through findPhotoFile, which ignores case.
// The files themselves go through PhotoFolder alone.
namespace MemberPhotos {

// A name that stays inside the photo folder: not empty, no "/" or "\", not
// "." or "..".
bool isPlainPhotoName(const QString& name);
// The path of the photo folder's file with that name (the exact name first,
// then ignoring case); empty when there is none or the name is not plain.
// Looked up in the folder's index, never by listing the folder.
QString findPhotoFile(const QString& name);
// The file name of a path (after the last "/" or "\"), cut before its last
// "."; empty when the name has no ".".
QString baseName(const QString& path);
// The name a picture copied in by the member imports is given: baseName,
// or the whole file name when it has no ".".
QString storedBase(const QString& path);

}

#endif
