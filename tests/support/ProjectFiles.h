#ifndef KEL_TESTS_PROJECTFILES_H
#define KEL_TESTS_PROJECTFILES_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace KelTest {

// A file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// Replaces the file's content with the bytes.
bool writeFileBytes(const QString& path, const QByteArray& bytes);
// The rows of one statement on an SQLite file, read through a connection of
// the test's own that is closed again afterwards.
QList<QVariantList> rowsOfFile(const QString& path, const QString& sql);
// Runs statements on an SQLite file the same way, outside the code tested;
// false (with a warning naming the statement) when one fails.
bool execOnFile(const QString& path, const QStringList& statements);

}

#endif
