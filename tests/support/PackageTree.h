#ifndef KEL_TESTS_PACKAGETREE_H
#define KEL_TESTS_PACKAGETREE_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace KelTest {

// The files of a folder: "/"-joined path below it, bytes.
using FileMap = QMap<QString, QByteArray>;

// One record of a package as the format lays it out, built apart from the
// program's writer: the name with backslashes, its size, the bytes.
QByteArray packageRecord(const QString& name, const QByteArray& bytes);
// A whole package of the files, one record after the other.
QByteArray packageOf(const FileMap& files);

// Writes the files below the folder, making the folders they need.
bool writeTree(const QString& root, const FileMap& files);
// Every file below the folder, hidden ones too, with its bytes.
FileMap filesIn(const QString& root);
// Every folder below the folder, hidden ones too, sorted.
QStringList foldersIn(const QString& root);
// What the program folder holds of an opening beside the working folders.
QStringList openingLeftovers(const QString& program);

}

#endif
