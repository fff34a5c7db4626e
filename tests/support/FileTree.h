#ifndef KEL_TESTS_FILETREE_H
#define KEL_TESTS_FILETREE_H

#include <QString>
#include <QStringList>

namespace KelTest {

// Every file below the folder (hidden ones too), as paths relative to it,
// sorted: a tree's listing to compare before and after.
QStringList filesBelow(const QString& root);

// Gives the owner write permission on the folder and everything below it,
// or takes write permission from everyone. Links are left alone.
void setTreeWritable(const QString& root, bool writable);

}

#endif
