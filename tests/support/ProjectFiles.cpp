/*
 * Reads and writes plain files and SQLite databases directly, so a test can prepare or check them
 * without the code it tests. Each SQL helper uses a connection under a fixed name and removes it
 * before returning, which frees the name for the next call.
 */
#include "ProjectFiles.h"
#include "TestHelpers.h"

#include <QFile>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace KelTest {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A caller cannot tell a missing file from an empty one by this result.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A write that takes fewer bytes than given counts as failed.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QList<QVariantList> rowsOfFile(const QString& path, const QString& sql)
{
    const QString name = QStringLiteral("test-file-reader");
    QList<QVariantList> out;
    {
        // The inner block destroys the handle before removeDatabase(), which warns when the
        // connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open())
            out = rows(db, sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

bool execOnFile(const QString& path, const QStringList& statements)
{
    const QString name = QStringLiteral("test-file-writer");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        // The statements after a failing one still run; the failure only turns the result false.
        for (const QString& sql : statements) {
            if (!q.exec(sql)) {
                qWarning() << sql << q.lastError().text();
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

}
