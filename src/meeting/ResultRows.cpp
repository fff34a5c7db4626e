#include "meeting/ResultRows.h"

#include <QSqlQuery>

#include <algorithm>

namespace ResultRows {

bool insert(QSqlQuery* query, const QString& table, const QStringList& columns, const QVariantList& values,
            qint64* rowCounter)
{
    QStringList cols = columns;
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    if (rowCounter) {
        cols.prepend(QStringLiteral("rowid"));
        marks.append(QStringLiteral("?"));
    }
    query->prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                       .arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    if (rowCounter)
        query->addBindValue((*rowCounter)++);
    for (const QVariant& v : values)
        query->addBindValue(v);
    return query->exec();
}

qint64 firstFreeRowId(QSqlQuery* query, const QStringList& tables)
{
    qint64 highest = 0;
    for (const QString& table : tables) {
        if (query->exec(QStringLiteral("SELECT max(rowid) FROM %1").arg(table)) && query->next())
            highest = std::max(highest, query->value(0).toLongLong());
    }
    return highest + 1;
}

bool rowsInterleaved(QSqlQuery* query, const QString& resultTable, const QString& detailTable)
{
    if (!query->exec(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid IN (SELECT rowid FROM %2)")
                         .arg(detailTable, resultTable))
        || !query->next())
        return false;
    return query->value(0).toLongLong() == 0;
}

QList<QList<int>> splitDetailRows(const QList<qint64>& groupRowIds, const QList<qint64>& allResultRowIds,
                                  const QList<qint64>& detailRowIds)
{
    QList<QList<int>> parts;
    int assigned = 0;
    for (qint64 own : groupRowIds) {
        // The record's rows lie between its own result row and the next
        // result row of any time text.
        qint64 next = -1;
        for (qint64 r : allResultRowIds) {
            if (r > own && (next < 0 || r < next))
                next = r;
        }
        QList<int> mine;
        for (int i = 0; i < detailRowIds.size(); ++i) {
            const qint64 d = detailRowIds[i];
            if (d > own && (next < 0 || d < next))
                mine.append(i);
        }
        assigned += mine.size();
        parts.append(mine);
    }
    if (assigned != detailRowIds.size())
        return {};
    return parts;
}

}
