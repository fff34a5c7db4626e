#ifndef KEL_SCENE_PICTUREFILES_H
#define KEL_SCENE_PICTUREFILES_H

#include <QString>

// File rules shared by every item that shows a picture file: how a copy is
// named and where a stored picture path may point.
namespace PictureFiles {

// The suffix (with its ".") that fits the file's first bytes: ".png", ".jpg",
// ".bmp" or ".gif"; for anything else (SVG drawings included) the suffix of
// the file's own name as written, or "" when the name has none.
QString pictureSuffix(const QString& path);

// The file name without its folder (either separator) and its base name (the
// file name cut before its last ".").
QString fileName(const QString& path);
QString baseName(const QString& path);

// folder + base + suffix, or with "(n)" before the suffix for the first n
// from 1 that names no existing file. folder ends with "/".
QString freeCopyPath(const QString& folder, const QString& base, const QString& suffix);

// Copies the picture into the folder under its base name and content suffix
// and returns the copy's path. A failed copy still returns the path, which
// then names no file and paints as an empty picture.
QString copyPictureInto(const QString& sourcePath, const QString& folder);

// Where a picture chosen or copied now lands: the scene layout's image
// folder while the scene layout is edited, the meeting's otherwise.
QString currentImageFolder();

// Whether a stored picture path may be shown: an embedded resource, or a
// file that resolves (links and ".." followed) inside the meeting project's
// or the scene layout's data folders. Project files come from packages that
// may have travelled; a path elsewhere is never opened.
bool isAllowedPicturePath(const QString& path);

// Backslashes as stored in older projects become "/".
QString normalisedPath(const QString& path);

}

#endif
