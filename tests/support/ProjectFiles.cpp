#include "ProjectFiles.h"
#include "TestHelpers.h"

#include <QFile>
#include <QSqlDatabase>

namespace KelTest {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QList<QVariantList> rowsOfFile(const QString& path, const QString& sql)
{
    const QString name = QStringLiteral("test-file-reader");
    QList<QVariantList> out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open())
            out = rows(db, sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

}
