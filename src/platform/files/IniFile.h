#ifndef KEL_PLATFORM_FILES_INIFILE_H
#define KEL_PLATFORM_FILES_INIFILE_H

#include <QString>
#include <QVariantMap>

// The ini files the program rewrites ("HostInfor.ini", the language ini,
// the window's state). QSettings still makes their text, so they read as
// they always did, but not in their place: it writes through QSaveFile,
// whose commit can pass a file cut short on a full disk. The text is made in
// a private temporary folder, read back under another name, and only then
// written over the file through SafeFileWriter.
namespace IniFile {

// Sets the values (keys as QSettings takes them, "/config/HostIP") over
// what the file holds, its other keys kept, and replaces the file whole.
// False with the reason when it could not; the file is then as it was.
bool write(const QString& path, const QVariantMap& values, QString* error = nullptr);

}

#endif
