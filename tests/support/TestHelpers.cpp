/*
 * Small tools for byte strings, SQL results, project tables and item clicks. The database helpers
 * work on the connection the caller passes in and log a failed statement as a warning instead of
 * failing the test. Tables are made by way of a throwaway project file: the program writes it, a
 * second connection reads its catalogue, and the statements found there run on the caller's
 * database.
 */
#include "TestHelpers.h"

#include "scene/CArrangeItem.h"
#include "scene/CDatabaseProject.h"

#include <QPointF>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace KelTest {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QList<QVariantList> rows(QSqlDatabase& db, const QString& sql)
{
    QList<QVariantList> out;
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        // The caller gets the same empty list for a failure as for no rows; only this warning
        // tells them apart.
        qWarning() << sql << q.lastError().text();
        return out;
    }
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.record().count(); ++i)
            row.append(q.value(i));
        out.append(row);
    }
    return out;
}

void createProjectTables(QSqlDatabase& db, const QStringList& tables)
{
    // The program writes a fresh project file; its statements are read back
    // from that file's catalogue.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schema.db"));
    {
        CDatabaseProject project(path);
        project.commit();
    }
    QList<QPair<QString, QString>> statements;
    {
        const QString connection = QStringLiteral("kelTestSchema");
        {
            QSqlDatabase schema = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            schema.setDatabaseName(path);
            if (schema.open()) {
                QSqlQuery q(schema);
                q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table'"));
                while (q.next())
                    statements.append({q.value(0).toString(), q.value(1).toString()});
            }
            schema.close();
        }
        // The handle and the query have gone out of scope by now; Qt warns about a connection
        // removed while still in use.
        QSqlDatabase::removeDatabase(connection);
    }
    // In one transaction (unless the caller holds one): each statement of
    // its own would be a commit, and a commit waits for the disk.
    const bool own = db.transaction();
    QSqlQuery q(db);
    for (const auto& s : qAsConst(statements)) {
        if (!tables.isEmpty() && !tables.contains(s.first))
            continue;
        QString sql = s.second;
        // The optional group matches both forms, so the clause is not doubled: "CREATE TABLE t
        // (a)" becomes "CREATE TABLE IF NOT EXISTS t (a)", and a table already there stays as it
        // is.
        sql.replace(QRegularExpression(QStringLiteral("^CREATE TABLE (IF NOT EXISTS )?")),
                    QStringLiteral("CREATE TABLE IF NOT EXISTS "));
        if (!q.exec(sql))
            qWarning() << sql << q.lastError().text();
    }
    // SQLite refuses a transaction inside an open one, so own is false then and the commit is left
    // to the caller.
    if (own && !db.commit())
        qWarning() << "project tables not made:" << db.lastError().text();
}

void click(CArrangeItem* item)
{
    item->pressAt(QPointF());
    item->clickAt(QPointF());
    item->releaseAt(QPointF());
}

}
